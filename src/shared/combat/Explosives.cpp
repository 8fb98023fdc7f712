/*
 * Turns one table row per charge into its fuse length, beep times, light and damage. `FuseFor`
 * settles the fuse, `Beeps` lays out the beep times for that fuse, and `LedOn` reads the light
 * from those times, so all three must work from the same fuse. Damage at a distance is left to the
 * blast formulas in `Weapons`.
 */
#include "shared/combat/Explosives.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Math.h"
#include "shared/combat/ItemTable.h"

namespace OstrelKethra::Shared::Explosives {
namespace {

constexpr float BeepCurve = 1.4f;
constexpr float SilentEnd = 0.03f;  // No beep falls this close to the blast.
constexpr std::size_t MaxBeeps = 1000;

constexpr WeaponStats Splash(ItemId item, float radius, float playerDamage, float structureDamage,
                             float structureRadius) {
    return {.Item = item,
            .SplashRadius = radius,
            .SplashPlayerDamage = playerDamage,
            .SplashStructureDamage = structureDamage,
            .StructureSplashRadius = structureRadius};
}

// clang-format off
constexpr std::array<ChargeStats, 2> Rows{{
    // item               fuse   jitter slow  fast   direct                            radius player structure radius sparks scale
    {ItemId::Satchel,     7.5f,  1.5f,  1.2f, 0.25f, 160,   Splash(ItemId::Satchel,     4.0f, 70,    60,       1.6f), true,  0.75f},
    {ItemId::BlastCharge, 10.0f, 0.0f,  1.0f, 0.1f,  480,   Splash(ItemId::BlastCharge, 6.5f, 160,   200,      2.8f), false, 1.5f},
}};
// clang-format on

constexpr ItemTable<ChargeStats> Table{Rows};

}  // namespace

const ChargeStats* Get(ItemId item) {
    return Table.Get(item);
}

bool Is(ItemId item) {
    return Get(item) != nullptr;
}

float MaxFuse() {
    float longest = 0.0f;
    for (const ChargeStats& charge : Rows) longest = Max(longest, charge.Fuse + charge.FuseJitter);
    return longest;
}

// Maps a roll of 0..1 onto -1..1 times the jitter: a satchel burns 6 s at roll 0, 7.5 s at 0.5 and
// 9 s at 1, so `MaxFuse` bounds every result.
float FuseFor(const ChargeStats& charge, double roll) {
    return charge.Fuse + charge.FuseJitter * static_cast<float>(2.0 * roll - 1.0);
}

float BeepInterval(const ChargeStats& charge, float remaining, float fuse) {
    // The floor of 0.01 keeps a zero fuse from dividing by zero.
    const float left = Clamp01(remaining / Max(0.01f, fuse));
    return charge.BeepFast + (charge.BeepSlow - charge.BeepFast) * std::pow(left, BeepCurve);
}

std::vector<float> Beeps(const ChargeStats& charge, float fuse) {
    std::vector<float> beeps;
    // Each gap depends on the time left at the beep before it. The cap ends the loop even if a
    // row's interval were zero and `time` stood still.
    for (float time = 0.0f; time < fuse - SilentEnd && beeps.size() < MaxBeeps;
         time += BeepInterval(charge, fuse - time, fuse)) {
        beeps.push_back(time);
    }
    return beeps;
}

bool LedOn(std::span<const float> beeps, float elapsed) {
    // Needs `beeps` in ascending order; finds the first beep strictly after `elapsed`.
    const auto next = std::ranges::upper_bound(beeps, elapsed);
    if (next == beeps.begin()) return false;
    const float last = *(next - 1);
    // Beeps 0.1 s apart light it for 0.05 s, not 0.08 s, so it still goes dark between them.
    const float litFor = next == beeps.end() ? LedFlash : Min(LedFlash, (*next - last) * 0.5f);
    return elapsed - last < litFor;
}

float LivingDamage(const ChargeStats& charge, float distance) {
    return Weapons::BlastPlayerDamage(charge.Blast, distance);
}

float StructureDamage(const ChargeStats& charge, StructureKind kind, BuildGrade grade, float distance, bool attached) {
    return attached ? charge.Direct : Weapons::BlastStructureDamage(charge.Blast, kind, grade, distance);
}

}  // namespace OstrelKethra::Shared::Explosives
