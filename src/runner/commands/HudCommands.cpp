/*
 * Puts the touch controls, the settings screen and the voice button into a chosen state without a
 * finger on the screen. The words write straight into the Hud, the root's Controls and the static
 * Settings. Only "hold" remembers something between lines: _heldShow points at the button it
 * pressed, inside Controls.Buttons, so that the next "hold" can let it go. That pointer is good
 * only while the buttons stay where they are in memory.
 */
#include "runner/commands/HudCommands.h"

#include "app/GameRoot.h"
#include "audio/voice/VoiceChat.h"
#include "platform/scene/Time.h"
#include "platform/system/Screen.h"
#include "runner/stage/Stage.h"
#include "screens/Hud.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ReferenceHeight = 720.0f;  // Thumb offsets are given for a screen this high.
constexpr float KnobReach = 0.3f;          // Of the button's width.
constexpr float ChargeSeconds = 0.4f, LockSeconds = 0.6f;

}  // namespace

HudCommands::HudCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("hudedit", this, &HudCommands::HudEdit);
    table.Add("hudpref", this, &HudCommands::HudPref);
    table.Add("hudreset", [](const ScriptLine&) { Settings::Hud = HudPrefs(); });
    table.Add("gyrosim", this, &HudCommands::GyroSim);
    table.Add("settings", this, &HudCommands::ShowSettings);
    table.Add("micon", [this](const ScriptLine& line) {
        if (VoiceChat* voice = _stage.Hud().Voice) voice->ForceLatch(line.Is(1, "1"));
    });
    table.Add("hold", this, &HudCommands::Hold);
    table.Add("sprintlock", this, &HudCommands::SprintLock);
}

void HudCommands::HudEdit(const ScriptLine& line) {
    Hud& hud = _stage.Hud();
    if (line.Is(1, "off")) return hud.EndHudEdit(false);
    const std::string& group = line.Word(1);
    // Any word but "car" and "copter" opens the on-foot group.
    hud.StartHudEdit(group == "car"      ? EditGroupKind::Car
                     : group == "copter" ? EditGroupKind::Copter
                                         : EditGroupKind::Foot);
    _stage.Root.Paused = false;
    hud.SettingsOpen = false;
    Controls& controls = _stage.Root.Controls;
    // Cleared before the search, so a missing or unknown id leaves no button selected.
    controls.Selected = nullptr;
    if (!line.Has(2)) return;
    for (ControlButton& button : controls.Buttons) {
        if (button.Id == line.Word(2)) controls.Selected = &button;
    }
}

void HudCommands::HudPref(const ScriptLine& line) {
    // The line's words are added behind the current preferences and the whole is parsed again, so
    // those the line does not name are kept.
    Settings::Hud = HudPrefs::Parse(Settings::Hud.Serialize() + ";" + line.Rest(1));
}

void HudCommands::GyroSim(const ScriptLine& line) {
    if (line.Is(1, "off")) {
        _stage.Root.Controls.GyroSim.reset();
        return;
    }
    // The stand-in gives the rates about the two axes that turn the view; a third word is read and not used.
    if (line.Has(3)) (void)line.Number(3);
    _stage.Root.Controls.GyroSim = Vector2{line.Number(1), line.Number(2)};
}

void HudCommands::ShowSettings(const ScriptLine& line) {
    if (line.Is(1, "off")) {
        _stage.Root.Paused = false;
        _stage.Hud().SettingsOpen = false;
        return;
    }
    _stage.Hud().ShowSettings(line.Integer(1), line.Integer(2, 0));
}

void HudCommands::Hold(const ScriptLine& line) {
    // The button from the line before is let go first and its knob centred. "off" does no more
    // than this.
    if (_heldShow) {
        _heldShow->Held = false;
        _heldShow->Knob = {};
        _heldShow = nullptr;
    }
    if (line.Is(1, "off")) return;
    // The shorter side counts, so turning the screen does not change the scale. At 1080 it is 1.5:
    // on a button 200 wide, an offset of 30 becomes 45, while 60 becomes 90 and is cut to the
    // reach of 60.
    const float scale = static_cast<float>(Min(Screen::Width(), Screen::Height())) / ReferenceHeight;
    for (ControlButton& button : _stage.Root.Controls.Buttons) {
        if (button.Id != line.Word(1)) continue;
        _heldShow = &button;
        button.Held = true;
        if (!line.Has(3)) continue;
        // At least 1, so a button without a width still has a positive reach.
        const float reach = Max(1.0f, KnobReach * button.Rect.Width);
        button.Knob = Vector2::ClampLength(Vector2{line.Number(2), line.Number(3)} * scale, reach);
    }
}

void HudCommands::SprintLock(const ScriptLine& line) {
    Controls& controls = _stage.Root.Controls;
    controls.SprintLock.Blocked = false;
    const std::string& word = line.Word(1);
    if (word == "0") {
        controls.SprintLock.Cancel();
        controls.KeySprint.Cancel();
    } else if (word == "auto") {
        // Acts as a press of the auto-run key, stamped with unscaled time.
        controls.KeySprint.Step({.AutoRunPressed = true}, Time::UnscaledNow());
    } else {
        controls.SprintLock.FingerDown();
        if (word == "charge" && line.Has(2)) {
            const float share = line.Number(2);
            // The finger is not lifted, so the lock stays partly charged. A share of 0.5 gives 0.2
            // s; the limits are 0.02 s and 0.38 s, just short of the full 0.4.
            controls.SprintLock.Stick(0.0f, 2.0f, share < 0.05f ? 0.02f : Min(share, 0.95f) * ChargeSeconds);
        } else {
            // Held for longer than the full charge and then lifted, so the lock is left on with no
            // finger down.
            controls.SprintLock.Stick(0.0f, 2.0f, LockSeconds);
            controls.SprintLock.FingerUp();
        }
    }
}

}  // namespace OstrelKethra::Client
