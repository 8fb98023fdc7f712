// "rounds N": leaves the world and enters it again N times, counting what is left behind after each visit.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class RoundCommands final : public CommandFamily {
public:
    RoundCommands(Stage& stage, CommandTable& table);

private:
    Routine Rounds(const ScriptLine& line);
};

}  // namespace OstrelKethra::Client
