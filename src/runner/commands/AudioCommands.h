// The words that read the game sound's diagnostics and record what it plays.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class AudioCommands final : public CommandFamily {
public:
    AudioCommands(Stage& stage, CommandTable& table);
};

}  // namespace OstrelKethra::Client
