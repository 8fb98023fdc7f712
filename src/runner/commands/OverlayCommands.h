// The words that put the in-world overlay into a state for a picture: a door in the nearest doorway, the keypad on the
// nearest door, and a hit taken from a direction.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class OverlayCommands final : public CommandFamily {
public:
    OverlayCommands(Stage& stage, CommandTable& table);

private:
    Routine FitDoor();
    void OpenKeypad(const ScriptLine& line);
    void Hurt(const ScriptLine& line);
};

}  // namespace OstrelKethra::Client
