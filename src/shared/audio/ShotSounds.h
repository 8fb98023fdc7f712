// The layers of one gunshot: the report, the distant report, the action's mechanism, a bolt cycle and the casing,
// each a cue that the game sound plays. For the shooter's own shot, and for one heard from elsewhere, with the delay of
// sound and a cross-fade from near to far.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "shared/combat/FxKind.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {

OSTREL_ENUM(ShotLayer, std::uint8_t, Report, Far, Mech, Bolt, Casing);
OSTREL_ENUM(ShotView, std::uint8_t, FirstPerson, OwnThird, Remote);

struct ShotCue {
    ShotLayer Layer = ShotLayer::Report;
    std::string Group;
    float Volume = 1.0f;
    float Delay = 0.0f;  // Seconds.
    float Pitch = 1.0f;
    float Range = 1.0f;  // Metres.

    // "Report:shot_ar@0.00s".
    std::string ToString() const;
};

namespace ShotSounds {

inline constexpr float MechHear = 12.0f;    // Metres within which another's mechanism and bolt are heard.
inline constexpr float CasingHear = 10.0f;  // Metres, for the casing.
inline constexpr float CasingDelay = 0.5f;  // Seconds after the shot, or after the bolt cycle.
inline constexpr float ReportRange = 170.0f;
inline constexpr float QuietReportRange = 45.0f;  // Metres, for a bow or crossbow string.
inline constexpr float SpeedOfSound = 343.0f;     // Metres a second.
inline constexpr std::string_view Casing = "casing";

// Turrets sound like the machine gun, guards like "guard", and anything that is neither a bow nor a firearm like
// the assault rifle.
std::string_view KeyOf(int source, ItemId held);
bool HasMech(std::string_view key);
bool BoltAction(std::string_view key);
bool Ejects(std::string_view key);
float CasePitch(std::string_view key);
// Seconds from the shot to the bolt's return.
float BoltDelay(ItemId gun);

// Both clear the list first, so that one list serves every shot.
void Own(ItemId gun, ShotView view, int roundsLeft, std::vector<ShotCue>& into);
void Remote(std::string_view key, ItemId gun, float dist, std::vector<ShotCue>& into, float hearShotRadius);

// Whether a server effect makes shot sounds here: the own shot was already heard when it was fired, except a bow's
// string when no firearm is in hand.
bool EchoSounds(FxKind kind, bool mine, ItemId ownHeld);

}  // namespace ShotSounds
}  // namespace OstrelKethra::Shared
