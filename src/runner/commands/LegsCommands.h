// The words that set up and watch the third-person body in motion: a fixed stick input, look turns and sweeps,
// places to stand, the pose corrections one by one, and the leg and swimming checks.
#pragma once

#include <string_view>

#include "platform/math/Vector3.h"
#include "runner/checks/HoldWatch.h"
#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class LegsCommands final : public CommandFamily {
public:
    LegsCommands(Stage& stage, CommandTable& table);

    // Switches one of the avatar's procedural pose corrections, or all of them for "all".
    static void Toggle(std::string_view name, bool on);

private:
    void AddPlaceWords(CommandTable& table);
    void SetMove(const ScriptLine& line) const;
    void FaceSea(const ScriptLine& line) const;
    void NearSea(const ScriptLine& line) const;
    Routine Sweep(float yaw, float seconds, float pitch) const;
    Routine Spin(float rate, float seconds) const;

    Vector3 _clear, _home;
    HoldWatch::Cue _watch;
};

}  // namespace OstrelKethra::Client
