// The "tech" word: opens, frames, zooms, picks and hovers the tech tree for a picture, and asks for unlocks.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class TechCommands final : public CommandFamily {
public:
    TechCommands(Stage& stage, CommandTable& table);

private:
    void Tech(const ScriptLine& line);
    // A node by "node ID", by the item it teaches or by the piece it allows; -1 when there is none.
    int Node(const ScriptLine& line, int index) const;
};

}  // namespace OstrelKethra::Client
