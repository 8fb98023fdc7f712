// The words that read the game sound's diagnostics and record what it plays.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class AudioCommands final : public CommandFamily {
public:
    AudioCommands(Stage& stage, CommandTable& table);

    // Waits for the recordings still running, and fails each one that left no file.
    Routine Finish() override;

private:
    void Record(const ScriptLine& line);

    std::vector<std::pair<std::string, std::string>> _recordings;  // Name and path.
};

}  // namespace OstrelKethra::Client
