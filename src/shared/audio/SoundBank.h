// The names of the sound clip groups: one place decides what a gun, a surface or a reload is called, so that the
// game sound and the generated sound bank agree.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shared/combat/ImpactLooks.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared::SoundBank {

// "guard" is the guards' weapons; "ar" also stands for every item without a key of its own.
inline constexpr std::array<std::string_view, 12> GunKeys = {"pistol", "hpistol", "smg",  "ar",  "mg",    "rifle",
                                                             "pipe",   "rocket",  "xbow", "bow", "guard", "flare"};
// Of a bullet hit on a surface that can ricochet.
inline constexpr float RicochetChance = 0.35f;

// The suffix shared by all of a gun's clip groups. Anything unknown sounds like the assault rifle.
std::string_view GunKey(ItemId gun);
// String shots: no distant layer, no ducking.
bool Quiet(std::string_view gunKey);

// The near report, the distant one, the action's mechanism, magazine out and in, chambering a round.
std::string Shot(std::string_view gunKey);
std::string ShotFar(std::string_view gunKey);
std::string Mech(std::string_view gunKey);
std::string ReloadOut(std::string_view gunKey);
std::string ReloadIn(std::string_view gunKey);
std::string Rack(std::string_view gunKey);

// A vehicle sounds like metal; a value beyond the enumeration like water.
std::string_view Name(SurfaceKind surface);
std::string Bullet(SurfaceKind surface);
std::string Melee(SurfaceKind surface);
std::string Step(SurfaceKind surface);
// Empty for a surface that does not ricochet.
std::string Ricochet(SurfaceKind surface);
// The first kind of that name: "metal" is Metal, never Vehicle.
std::optional<SurfaceKind> Parse(std::string_view name);

}  // namespace OstrelKethra::Shared::SoundBank
