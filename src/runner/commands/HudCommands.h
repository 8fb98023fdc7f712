// The words that set up the touch interface for a picture: the layout editor, the interface preferences, the
// settings screen, a stand-in gyroscope, the microphone latch, a held touch button and the sprint lock.
#pragma once

#include "runner/script/CommandTable.h"

namespace OstrelKethra::Client {

struct ControlButton;

class HudCommands final : public CommandFamily {
public:
    HudCommands(Stage& stage, CommandTable& table);

private:
    void HudEdit(const ScriptLine& line);
    void HudPref(const ScriptLine& line);
    void GyroSim(const ScriptLine& line);
    void ShowSettings(const ScriptLine& line);
    void Hold(const ScriptLine& line);
    void SprintLock(const ScriptLine& line);

    ControlButton* _heldShow = nullptr;  // The button that "hold" keeps pressed.
};

}  // namespace OstrelKethra::Client
