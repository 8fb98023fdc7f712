// "opt", which changes one render option, and "census", which counts what is drawn.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class RenderCommands final : public CommandFamily {
public:
    RenderCommands(Stage& stage, CommandTable& table);

private:
    void Opt(const ScriptLine& line);
    void Hide(std::string_view prefix, bool hidden);
    void Census(const ScriptLine& line);
};

}  // namespace OstrelKethra::Client
