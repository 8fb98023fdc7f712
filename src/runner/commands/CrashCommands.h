// The words that test crashes: frame-rate caps, a teleport to open ground, a scripted drive that rams a target,
// pictures in the frames of a ram's impact, admin spawns, the hitch probe that watches the frames around each impact,
// and the switches of the crash effects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/system/Screenshot.h"
#include "runner/checks/CrashProbe.h"
#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

class CrashCommands final : public CommandFamily {
public:
    CrashCommands(Stage& stage, CommandTable& table);

    void Update() override;

private:
    Routine GoToOpenGround(const ScriptLine& line);
    Routine Ram(std::string what, float speed, float seconds);
    void PlanImpactShots(const ScriptLine& line);
    Routine TakeImpactShot(int framesAfterHit);
    void SaveImpactShots();
    void FaceAhead() const;
    void Hitch(const ScriptLine& line);
    static void CrashFx(const ScriptLine& line);

    std::unique_ptr<CrashProbe> _probe;  // Made by the first run; it stays for the rest of the script.
    Subscription _lines;

    // Pictures the next ram takes in these frames after its impact, frame 0 being the impact's own.
    std::string _impactName;
    std::vector<int> _impactFrames;
    // Written once the drive is over, so that saving them does not stretch the frames that follow the impact.
    std::vector<std::pair<std::string, Screenshot>> _impactShots;
};

}  // namespace OstrelKethra::Client
