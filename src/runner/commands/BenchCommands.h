// The words that measure frames and memory.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class BenchCommands final : public CommandFamily {
public:
    BenchCommands(Stage& stage, CommandTable& table);

    void Update() override;

private:
    Routine Fps(const ScriptLine& line);
    Routine Bench(const ScriptLine& line);
    std::string ResourceStats() const;
    std::string Conditions() const;

    // Seconds per frame, blended by Update. It starts at zero and takes several frames to climb to
    // the real value, so early readings show a higher rate.
    float _smoothFrameTime = 0.0f;
};

}  // namespace OstrelKethra::Client
