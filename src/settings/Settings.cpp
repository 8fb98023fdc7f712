/*
 * Moves the player's preferences between the store and the global variables. Load fills the
 * variables and Save writes them back under the same keys. Neither touches the display: the video
 * choices take effect only through ApplyVideo, which gives phones fixed values whatever the player
 * chose.
 */
#include "settings/Settings.h"

#include "platform/render/QualitySettings.h"
#include "platform/system/Application.h"
#include "platform/system/Device.h"
#include "platform/system/Preferences.h"

namespace OstrelKethra::Client::Settings {
namespace {

constexpr std::string_view OlderOpenMicKey = "ostrel.voice.openMic";
constexpr int PhoneFrameRate = 60;

bool LoadFlag(std::string_view key, bool standard) {
    return Preferences::GetInt(key, standard) != 0;
}

// The older microphone key counts only while no HUD preferences are stored. Save always writes
// them, so after the first save that key is no longer read.
HudPrefs LoadHud() {
    if (Preferences::Has(HudKey)) return HudPrefs::Parse(Preferences::GetString(HudKey));
    HudPrefs first;
    if (LoadFlag(OlderOpenMicKey, false)) first.Mic = MicMode::Open;
    return first;
}

}  // namespace

bool IsMobile() {
    return Device::IsMobile();
}
bool TouchMode() {
    return IsMobile() || ShowTouchButtons;
}

void Load() {
    // The store may hold a number outside today's limits: a mouse sensitivity of 20 comes back as
    // 8.
    MouseSensitivity = Clamp(Preferences::GetFloat(MouseKey, DefaultMouse), MinMouse, MaxMouse);
    TouchSensitivity = Clamp(Preferences::GetFloat(TouchKey, DefaultTouch), MinTouch, MaxTouch);
    ShowTouchButtons = LoadFlag(ButtonsKey, false);
    VSync = LoadFlag(VSyncKey, true);
    Grass = LoadFlag(GrassKey, true);
    MasterVolume = Clamp01(Preferences::GetFloat(MasterKey, 1.0f));
    EffectsVolume = Clamp01(Preferences::GetFloat(EffectsKey, 1.0f));
    SoundMarks = LoadFlag(MarksKey, true);
    Hud = LoadHud();
}

void Save() {
    Preferences::SetFloat(MouseKey, MouseSensitivity);
    Preferences::SetFloat(TouchKey, TouchSensitivity);
    Preferences::SetInt(ButtonsKey, ShowTouchButtons);
    Preferences::SetInt(VSyncKey, VSync);
    Preferences::SetInt(GrassKey, Grass);
    Preferences::SetFloat(MasterKey, MasterVolume);
    Preferences::SetFloat(EffectsKey, EffectsVolume);
    Preferences::SetInt(MarksKey, SoundMarks);
    Preferences::SetString(HudKey, Hud.Serialize());
    // All values have been handed to the store by now, so nothing is left to save until the next
    // change.
    Dirty = false;
    Preferences::Flush();
}

void ApplyVideo() {
    const int level = IsMobile() ? 0 : QualitySettings::HighestLevel();
    if (level != QualitySettings::Level()) QualitySettings::SetLevel(level);
    // A phone ignores the VSync choice and is held to 60 frames a second. Elsewhere no frame cap
    // is set, so with VSync off nothing here limits the rate.
    Application::SetVSync(VSync && !IsMobile());
    Application::SetTargetFrameRate(IsMobile() ? PhoneFrameRate : Application::UnlimitedFrameRate);
}

}  // namespace OstrelKethra::Client::Settings
