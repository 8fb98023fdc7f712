// The words that fill, sort and use the player's pack.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class ItemCommands final : public CommandFamily {
public:
    ItemCommands(Stage& stage, CommandTable& table);

private:
    Routine Attach(const ScriptLine& line);
    Routine Drop(const ScriptLine& line);
    Routine Clear(const ScriptLine& line);
    Routine SetCondition(const ScriptLine& line);
    void Craft(const ScriptLine& line);
    void Study(const ScriptLine& line);
    void OpenScreen(const ScriptLine& line);
};

}  // namespace OstrelKethra::Client
