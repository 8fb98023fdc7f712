// The words that bring out vehicles and get the player in and out of them.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class VehicleCommands final : public CommandFamily {
public:
    VehicleCommands(Stage& stage, CommandTable& table);

private:
    void Enter(const ScriptLine& line);
};

}  // namespace OstrelKethra::Client
