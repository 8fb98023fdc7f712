// The words that hold the first-person gun and arms still for a picture, tune their motion, and draw an item.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class FirstPersonCommands final : public CommandFamily {
public:
    FirstPersonCommands(Stage& stage, CommandTable& table);

private:
    void Tilt(const ScriptLine& line);
    void Tune(const ScriptLine& line);
    void DrawItem(const ScriptLine& line);
    void DrawLog(const ScriptLine& line);
    void MagLog(const ScriptLine& line);
};

}  // namespace OstrelKethra::Client
