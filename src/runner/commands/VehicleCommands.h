// The words that bring out vehicles, get the player in and out, drive, and pose the vehicle camera and wheels.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class VehicleCommands final : public CommandFamily {
public:
    VehicleCommands(Stage& stage, CommandTable& table);

private:
    void Enter(const ScriptLine& line);
    void FirstPerson(const ScriptLine& line);
    void Drive(const ScriptLine& line);
};

}  // namespace OstrelKethra::Client
