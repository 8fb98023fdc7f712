// The words that turn the player's own view towards something.
#pragma once

#include "runner/script/CommandTable.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Client {

class LookCommands final : public CommandFamily {
public:
    LookCommands(Stage& stage, CommandTable& table);

private:
    void LookAtNode(const ScriptLine& line);
    void LookLoot(const ScriptLine& line);
    Routine LookStruct(const ScriptLine& line);
    void AimAtBot(const ScriptLine& line);
    void LookAndReport(const Structure& structure, float height);
};

}  // namespace OstrelKethra::Client
