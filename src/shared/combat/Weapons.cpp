/*
 * Holds the firearm rows and computes from them what a shot does, from the direction it leaves in
 * to the damage it deals. Spread gives the cone that Scatter picks a direction from, RecoilKick
 * moves the aim, and the damage rules scale a base value by distance. Nothing is remembered
 * between calls, so burst position, magazine counts and random rolls come from the caller.
 */
#include "shared/combat/Weapons.h"

#include <array>
#include <cmath>

#include "base/Math.h"
#include "shared/combat/Degrees.h"
#include "shared/combat/ItemTable.h"
#include "shared/core/InputCmd.h"
#include "shared/core/Items.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/collision/Aim.h"

namespace OstrelKethra::Shared::Weapons {
namespace {

constexpr float SprintForwardFrom = 0.1f;
constexpr float MinSpan = 0.01f;  // Keeps a falloff over no distance from dividing by zero.

constexpr float MovingAimedSpread = 1.5f;
constexpr float MovingHipSpread = 1.35f;
constexpr float CrouchedSpread = 0.8f;

constexpr float AimedRecoil = 0.75f;
constexpr float CrouchedRecoil = 0.8f;
// Counted from 0, so shots 0 to 3 get the steeper climb.
constexpr int OpeningShots = 4;  // The start of a burst climbs faster than the rest.
constexpr float OpeningClimb = 1.25f;
constexpr float SustainedClimb = 0.85f;
constexpr float SideNoise = 0.6f;
constexpr float SideSway = 0.8f;
constexpr float SwayPerShot = 0.55f;  // Radians.
constexpr float SwayPhase = 0.6f;
constexpr float SideBias = 0.25f;

constexpr float StructureLossAtEdge = 0.7f;
constexpr float PlayerLossAtEdge = 0.65f;
constexpr float FullBlastRadius = 1.0f;

// The initialiser is positional, so the arguments must follow the field order of WeaponStats. The
// field of view is set separately because the projectile and splash fields lie before it and keep
// their defaults here.
constexpr WeaponStats Gun(ItemId item, FireMode mode, float rpm, int magSize, float reloadSeconds, float hipSpread,
                          float adsSpread, int pellets, float velocity, float falloffStart, float falloffEnd,
                          float minDamage, float headshot, float recoilUp, float recoilSide, float adsFov) {
    WeaponStats gun{item,     mode,         rpm,        magSize,   reloadSeconds, hipSpread, adsSpread, pellets,
                    velocity, falloffStart, falloffEnd, minDamage, headshot,      recoilUp,  recoilSide};
    gun.AdsFov = adsFov;
    return gun;
}

constexpr WeaponStats FiringFlares(WeaponStats gun) {
    gun.Flare = true;
    return gun;
}

// Structures get a smaller radius than players, 4 m against 6 m, so a rocket can hurt a player at
// 5 m and leave a wall there untouched.
constexpr WeaponStats FiringRockets(WeaponStats gun) {
    gun.Projectile = true;
    gun.SplashRadius = 6.0f;
    gun.SplashPlayerDamage = 85.0f;
    gun.SplashStructureDamage = 260.0f;
    gun.StructureSplashRadius = 4.0f;
    return gun;
}

constexpr WeaponStats FiringBolts(WeaponStats gun) {
    gun.Projectile = true;
    gun.Arrow = true;
    return gun;
}

using enum FireMode;

// clang-format off
constexpr std::array Rows{
    //  item                    mode  rpm  mag  reload hip   ads  pellets m/s  falloff   min    head  up     side   fov
    Gun(ItemId::Pistol,         Semi, 400, 17,  1.9f,  1.6f, 0.35f, 1,    360, 20,  60,  0.5f,  2,    1.6f,  0.5f,  58),
    Gun(ItemId::Smg,            Auto, 800, 30,  2.6f,  2.2f, 0.45f, 1,    400, 25,  70,  0.45f, 2,    0.55f, 0.35f, 55),
    Gun(ItemId::DrumSmg,        Auto, 600, 50,  3.6f,  2.6f, 0.5f,  1,    400, 25,  75,  0.45f, 2,    0.8f,  0.5f,  55),
    Gun(ItemId::HeavyPistol,    Semi, 150, 7,   2.3f,  2.2f, 0.3f,  1,    470, 30,  90,  0.55f, 2,    5.5f,  1.4f,  57),
    Gun(ItemId::AssaultRifle,   Auto, 600, 30,  2.8f,  2.6f, 0.25f, 1,    715, 60,  220, 0.6f,  2,    1.15f, 0.55f, 50),
    Gun(ItemId::MachineGun,     Auto, 650, 100, 6.5f,  4.5f, 0.5f,  1,    825, 70,  250, 0.6f,  2,    0.42f, 0.4f,  50),
    Gun(ItemId::Rifle,          Semi, 66,  5,   3.2f,  3.0f, 0.1f,  1,    780, 100, 300, 0.7f,  2,    3.2f,  0.6f,  44),
    Gun(ItemId::PipeGun,        Semi, 60,  1,   2.6f,  3.4f, 2.6f,  8,    380, 6,   30,  0.15f, 1.5f, 6.0f,  1.8f,  58),
    Gun(ItemId::PipeShotgun,    Semi, 60,  1,   2.2f,  4.6f, 3.6f,  8,    340, 4,   20,  0.12f, 1.5f, 7.0f,  2.2f,  60),
    FiringFlares(
    Gun(ItemId::FlareGun,       Semi, 30,  1,   2.4f,  1.2f, 0.6f,  1,    48,  10,  40,  0.5f,  2,    5.0f,  1.2f,  60)),
    FiringRockets(
    Gun(ItemId::RocketLauncher, Semi, 30,  1,   4.5f,  1.2f, 0.15f, 1,    70,  20,  80,  0.5f,  1,    4.0f,  0.8f,  50)),
    FiringBolts(
    Gun(ItemId::Crossbow,       Semi, 60,  1,   2.4f,  1.1f, 0.05f, 1,    100, 20,  80,  0.5f,  1.6f, 1.4f,  0.4f,  48)),
};
// clang-format on

constexpr ItemTable<WeaponStats> Table{Rows};

}  // namespace

const WeaponStats* Get(ItemId item) {
    return Table.Get(item);
}

bool IsFirearm(ItemId item) {
    return Get(item) != nullptr;
}

int MagSize(ItemId item) {
    const WeaponStats* weapon = Get(item);
    return weapon ? weapon->MagSize : 0;
}

bool Sprints(const InputCmd& command, bool crouched) {
    // Crouching blocks a sprint both as a request in this command and as a state already entered.
    return command.Sprint && command.MoveZ > SprintForwardFrom && !command.Crouch && !crouched;
}

bool AutoReloadDue(int inMagazine, int carried, bool reloading, bool cycleOver) {
    return inMagazine < 1 && carried > 0 && !reloading && cycleOver;
}

float Falloff(const WeaponStats& weapon, float distance) {
    if (distance <= weapon.FalloffStart) return 1.0f;
    if (distance >= weapon.FalloffEnd) return weapon.MinDamage;
    // Runs linearly between the two ends. The pistol falls from 1 at 20 m to 0.5 at 60 m, so at 40
    // m the factor is 0.75.
    const float progress = (distance - weapon.FalloffStart) / Max(MinSpan, weapon.FalloffEnd - weapon.FalloffStart);
    return 1.0f + progress * (weapon.MinDamage - 1.0f);
}

float BulletDamage(const ItemDef& item, const WeaponStats& weapon, float distance, bool head) {
    // The item's damage is for the whole shot: with 8 pellets each carries an eighth, and only a
    // full hit adds up to it.
    const float perPellet = item.PlayerDamage / static_cast<float>(Max(1, weapon.Pellets));
    return perPellet * Falloff(weapon, distance) * (head ? weapon.HeadshotMultiplier : 1.0f);
}

float Spread(const WeaponStats& weapon, bool aiming, bool moving, bool crouched) {
    float spread = (aiming ? weapon.AdsSpread : weapon.HipSpread) * SpreadScale;
    // Moving costs relatively more when aiming, yet the cone stays far smaller. The assault rifle
    // has 0.25 * 0.65 * 1.5, about 0.24 degrees aimed, and 2.6 * 0.65 * 1.35, about 2.28 from the
    // hip.
    if (moving) spread *= aiming ? MovingAimedSpread : MovingHipSpread;
    if (crouched) spread *= CrouchedSpread;
    return spread;
}

Vec3 Scatter(float yaw, float pitch, float spreadDeg, double radiusRoll, double angleRoll) {
    const Vec3 forward = Aim::Direction(yaw, pitch);
    if (spreadDeg <= 0.0f) return forward;

    // Taken at zero pitch, so it stays horizontal and at right angles to the view even when
    // looking straight up or down, where a cross product with the world's up axis would vanish.
    const Vec3 right = Aim::Direction(yaw + 90.0f, 0.0f);
    Vec3 up = Vec3::Cross(forward, right);
    // The cross product's sign depends on the handedness of the axes; this makes it point upwards
    // either way.
    if (up.Y < 0.0f) up = -up;

    // The square root spreads the shots evenly over the cone's disc.
    const float radius = static_cast<float>(std::sqrt(radiusRoll)) * std::tan(Degrees::ToRadians(spreadDeg));
    // The angle goes round the disc and the radius is measured one unit ahead, hence the tangent.
    // A radius roll of 0.25 lands at half the radius, which encloses a quarter of the area.
    const float angle = 2.0f * Pi * static_cast<float>(angleRoll);
    return (forward + up * (radius * std::sin(angle)) + right * (radius * std::cos(angle))).Normalized();
}

AimKick RecoilKick(const WeaponStats& weapon, int shotInBurst, float noise, bool aiming, bool crouched) {
    const float strength = RecoilScale * (aiming ? AimedRecoil : 1.0f) * (crouched ? CrouchedRecoil : 1.0f);
    const float climb = shotInBurst < OpeningShots ? OpeningClimb : SustainedClimb;
    // A slow wave that repeats about every 11 shots, so a long burst drifts from side to side in a
    // pattern that can be learned. With the bias and the noise, the side factor lies between -1.15
    // and 1.65.
    const float sway = SideSway * std::sin(SwayPerShot * static_cast<float>(shotInBurst) + SwayPhase);
    // The first shot of a standing, unaimed assault rifle climbs 0.6 * 1.25 * 1.15, about 0.86
    // degrees; from the fifth shot on it is about 0.59.
    return {strength * climb * weapon.RecoilUp, strength * (SideNoise * noise + sway + SideBias) * weapon.RecoilSide};
}

float BlastGradeFactor(BuildGrade grade) {
    switch (grade) {
        case BuildGrade::Straw: return 1.6f;
        case BuildGrade::Wood: return 1.25f;
        case BuildGrade::Stone: return 1.0f;
        // Grades not named above take the least blast damage.
        default: return 0.8f;
    }
}

float StructureRadius(const WeaponStats& weapon) {
    return weapon.StructureSplashRadius > 0.0f ? weapon.StructureSplashRadius : weapon.SplashRadius;
}

float BlastStructureDamage(const WeaponStats& weapon, StructureKind kind, BuildGrade grade, float distance) {
    const float radius = StructureRadius(weapon);
    // The second test keeps a zero radius out of the division even if the distance is negative.
    if (distance >= radius || radius <= 0.0f) return 0.0f;
    // Loss grows linearly to 70% at the edge, then damage drops to nothing. A rocket 2 m from a
    // stone wall deals 260 * 0.65 = 169; just inside 4 m it still deals about 78.
    const float share = 1.0f - StructureLossAtEdge * Max(0.0f, distance) / radius;
    // The grade counts only for kinds that have one; others take the plain value.
    return weapon.SplashStructureDamage * share * (StructureDefs::IsGraded(kind) ? BlastGradeFactor(grade) : 1.0f);
}

float BlastPlayerDamage(const WeaponStats& weapon, float distance) {
    if (distance >= weapon.SplashRadius) return 0.0f;
    // Within the first metre there is no loss. A rocket at 3.5 m is 2.5 m into a 5 m span, so it
    // deals 85 * (1 - 0.65 * 0.5), about 57.
    const float beyondCore = Max(0.0f, distance - FullBlastRadius);
    // The floor keeps the divisor positive for a blast no wider than the full-damage core.
    const float span = Max(MinSpan, weapon.SplashRadius - FullBlastRadius);
    return weapon.SplashPlayerDamage * (1.0f - PlayerLossAtEdge * beyondCore / span);
}

std::string AmmoText(int loaded, int reserve) {
    return std::to_string(loaded) + " / " + std::to_string(reserve);
}

}  // namespace OstrelKethra::Shared::Weapons
