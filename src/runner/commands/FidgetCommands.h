// The "fidget" word: lists the idle fidgets, forces one to play (held still at a share when one is given), lets them
// come by themselves during the run, or stops them.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class FidgetCommands final : public CommandFamily {
public:
    FidgetCommands(Stage& stage, CommandTable& table);

private:
    void Fidget(const ScriptLine& line);
};

}  // namespace OstrelKethra::Client
