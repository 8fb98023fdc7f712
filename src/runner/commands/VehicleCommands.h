// The words that bring out vehicles, get the player in and out, drive, wait for the vehicle to come to rest, and pose
// the vehicle camera and wheels.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class VehicleCommands final : public CommandFamily {
public:
    VehicleCommands(Stage& stage, CommandTable& table);

private:
    Routine Enter(const ScriptLine& line);
    void FirstPerson(const ScriptLine& line);
    void Drive(const ScriptLine& line);
    Routine Settle(const ScriptLine& line);
    // Whether the vehicle that the player sits in stands still, and a copter on its skids.
    bool AtRest() const;
};

}  // namespace OstrelKethra::Client
