// The words that test crashes: frame-rate caps, a teleport to open ground, a scripted drive that rams a target,
// admin spawns, the hitch probe that watches the frames around each impact, and the switches of the crash effects.
#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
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
    void FaceAhead() const;
    void Hitch(const ScriptLine& line);
    static void CrashFx(const ScriptLine& line);

    std::unique_ptr<CrashProbe> _probe;  // Made by the first run; it stays for the rest of the script.
    Subscription _lines;
};

}  // namespace OstrelKethra::Client
