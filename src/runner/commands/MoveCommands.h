// The words that move the player.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

// Handlers that return a Routine can go on over many frames, while SetWalking acts at once and
// leaves its state in force until something changes it again.
class MoveCommands final : public CommandFamily {
public:
    MoveCommands(Stage& stage, CommandTable& table);

private:
    void SetWalking(bool walking, bool sprinting);
    Routine Forward(const ScriptLine& line);
    Routine GoToRock(const ScriptLine& line);
    Routine WalkToNode(const ScriptLine& line);
    Routine WalkToVehicle(const ScriptLine& line);
    Routine WalkToBot(const ScriptLine& line);
};

}  // namespace OstrelKethra::Client
