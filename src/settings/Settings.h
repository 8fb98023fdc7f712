// The player's persisted preferences. Whoever changes one sets Dirty, and the root saves them.
#pragma once

#include <string_view>

#include "settings/HudPrefs.h"

namespace OstrelKethra::Client::Settings {

inline constexpr std::string_view MouseKey = "ostrel.mouseSens";
inline constexpr std::string_view TouchKey = "ostrel.touchSens";
inline constexpr std::string_view ButtonsKey = "ostrel.touchButtons";
inline constexpr std::string_view VSyncKey = "ostrel.vsync";
inline constexpr std::string_view GrassKey = "ostrel.grass";
inline constexpr std::string_view MasterKey = "ostrel.volMaster";
inline constexpr std::string_view EffectsKey = "ostrel.volEffects";
inline constexpr std::string_view MarksKey = "ostrel.soundMarks";
inline constexpr std::string_view HudKey = "ostrel.hud";

inline constexpr float MinMouse = 0.2f, DefaultMouse = 2.0f, MaxMouse = 8.0f;
inline constexpr float MinTouch = 0.15f, DefaultTouch = 0.6f, MaxTouch = 2.0f;

inline float MouseSensitivity = DefaultMouse;
inline float TouchSensitivity = DefaultTouch;
inline bool ShowTouchButtons = false;
inline bool VSync = true;
inline bool Grass = true;
inline float MasterVolume = 1.0f;
inline float EffectsVolume = 1.0f;
inline bool SoundMarks = true;
inline HudPrefs Hud;
inline bool Dirty = false;

bool IsMobile();

// On-screen controls, touch look and the gyroscope, in place of the mouse look and the cursor lock.
bool TouchMode();

void Load();
// Also flushes the preference store.
void Save();
void ApplyVideo();

}  // namespace OstrelKethra::Client::Settings
