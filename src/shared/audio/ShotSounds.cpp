/*
 * Builds the list of cues for one gunshot, each with its clip group, volume, delay, pitch and
 * range. `KeyOf` reduces a source and its held item to a sound key, and the small predicates on
 * that key decide which layers exist. `Own` works from the item and fires at once, while `Remote`
 * takes the key ready-made, shifts every cue by the travel time of sound and leaves out layers too
 * far away to hear. `EchoSounds` decides whether an effect from the server should sound at all.
 */
#include "shared/audio/ShotSounds.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Math.h"
#include "shared/audio/ShotFalloff.h"
#include "shared/audio/SoundBank.h"
#include "shared/combat/Weapons.h"
#include "shared/defenders/TurretRules.h"

namespace OstrelKethra::Shared {
namespace {

constexpr int LastPlayerSource = 0xFFFFF;  // Above it, effects come from guards.
constexpr float BoltShare = 0.35f;         // Of the time between shots.
constexpr float ShortestCycle = 0.4f;
constexpr float CycleShare = 0.88f;
constexpr float UnknownCycle = 1.056f;

}  // namespace

std::string ShotCue::ToString() const {
    return fmt::format("{}:{}@{:.2f}s", NameOf(Layer), Group, Delay);
}

namespace ShotSounds {

std::string_view KeyOf(int source, ItemId held) {
    // Turrets are tested before the player limit, so that a turret source above it is not taken
    // for a guard.
    if (TurretRules::IsTurretSource(source)) return SoundBank::GunKey(ItemId::MachineGun);
    if (source > LastPlayerSource) return "guard";
    if (held != ItemId::Bow && !Weapons::IsFirearm(held)) return "ar";
    return SoundBank::GunKey(held);
}

bool HasMech(std::string_view key) {
    return key == "pistol" || key == "smg" || key == "ar" || key == "mg" || key == "guard";
}

bool BoltAction(std::string_view key) {
    return key == "rifle";
}

bool Ejects(std::string_view key) {
    // Heavy pistol, pipe guns, launcher, flare gun and both string weapons have neither trait, so
    // they drop no casing.
    return HasMech(key) || BoltAction(key);
}

float CasePitch(std::string_view key) {
    if (key == "pistol" || key == "smg") return 1.25f;
    if (key == "rifle") return 0.9f;
    return 1.0f;
}

float BoltDelay(ItemId gun) {
    const WeaponStats* stats = Weapons::Get(gun);
    const float cycle = stats ? stats->Cooldown() * CycleShare : UnknownCycle;
    // A cooldown of 1 s gives 0.35 * 0.88 = 0.308 s. Very fast guns are held at 0.35 * 0.4 = 0.14
    // s, and a gun without stats gets about 0.37 s.
    return BoltShare * Max(ShortestCycle, cycle);
}

void Own(ItemId gun, ShotView view, int roundsLeft, std::vector<ShotCue>& into) {
    into.clear();
    const std::string_view key = SoundBank::GunKey(gun);
    const bool quiet = SoundBank::Quiet(key);
    into.push_back({ShotLayer::Report, SoundBank::Shot(key), quiet ? 0.85f : 0.9f, 0.0f, 1.0f, 1.0f});
    if (quiet) return;
    into.push_back({ShotLayer::Far, SoundBank::ShotFar(key), 0.28f, 0.05f, 1.0f, 1.0f});
    if (HasMech(key)) {
        const float volume = view == ShotView::FirstPerson ? 0.22f : 0.16f;
        into.push_back({ShotLayer::Mech, SoundBank::Mech(key), volume, 0.0f, 1.0f, 1.0f});
    }
    float casingAt = CasingDelay;
    if (BoltAction(key)) {
        // Returning here skips the casing as well, since it is the bolt that throws it out.
        if (roundsLeft < 1) return;  // The last cartridge leaves the bolt shut.
        const float bolt = BoltDelay(gun);
        into.push_back({ShotLayer::Bolt, SoundBank::Rack(key), 0.5f, bolt, 1.05f, 1.0f});
        // The casing waits for the bolt: with a bolt delay of 0.308 s it lands at 0.808 s.
        casingAt = bolt + CasingDelay;
    }
    if (!Ejects(key)) return;
    into.push_back({ShotLayer::Casing, std::string(Casing), 0.2f, casingAt, CasePitch(key), 1.0f});
}

// `gun` serves only to time the bolt; all clip groups come from `key`, which may be "guard" and so
// name no item.
void Remote(std::string_view key, ItemId gun, float dist, std::vector<ShotCue>& into, float hearShotRadius) {
    into.clear();
    const float travel = dist / SpeedOfSound;
    if (SoundBank::Quiet(key)) {
        into.push_back({ShotLayer::Report, SoundBank::Shot(key), 1.0f, travel, 1.0f, QuietReportRange});
        return;
    }
    const float nearShare = ShotFalloff::NearShare(dist);
    // The square roots keep the summed power of the two reports constant: at a near share of 0.25
    // the volumes are 0.5 and 0.866, whose squares add up to 1. Both cues are added even when one
    // has volume 0.
    into.push_back({ShotLayer::Report, SoundBank::Shot(key), std::sqrt(nearShare), travel, 1.0f, hearShotRadius});
    into.push_back(
        {ShotLayer::Far, SoundBank::ShotFar(key), std::sqrt(1.0f - nearShare), travel, 1.0f, hearShotRadius});
    if (dist < MechHear && HasMech(key)) {
        into.push_back({ShotLayer::Mech, SoundBank::Mech(key), 0.35f, travel, 1.0f, MechHear});
    }
    float casingAt = travel + CasingDelay;
    if (BoltAction(key)) {
        const float bolt = BoltDelay(gun);
        if (dist < MechHear) {
            into.push_back({ShotLayer::Bolt, SoundBank::Rack(key), 0.45f, travel + bolt, 1.05f, MechHear});
        }
        // Added whether or not the bolt itself is within hearing, as the casing's time depends on
        // the cycle and not on its sound.
        casingAt += bolt;
    }
    if (Ejects(key) && dist < CasingHear) {
        into.push_back({ShotLayer::Casing, std::string(Casing), 0.3f, casingAt, CasePitch(key), CasingHear});
    }
}

bool EchoSounds(FxKind kind, bool mine, ItemId ownHeld) {
    const bool shotKind = kind == FxKind::Shot || kind == FxKind::BowShot;
    // Only the own bow shot gets here, because `Shot` is ruled out first; the own `Shot` falls
    // through to the last line and gives false.
    if (kind != FxKind::Shot && mine && shotKind) return !Weapons::IsFirearm(ownHeld);
    return shotKind && !mine;
}

}  // namespace ShotSounds
}  // namespace OstrelKethra::Shared
