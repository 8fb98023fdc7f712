/*
 * Looks up a gun's sight line for the model on show and works out aiming from it. Imported models
 * have a short table of exceptions that falls back on the full one. `AdsOrigin` places the gun so
 * that its rear sight is straight ahead of the eye, and `SightError` builds on that placement to
 * measure how far a pitched gun's sights drift.
 */
#include "shared/combat/GunSights.h"

#include <array>
#include <cmath>

#include "base/Math.h"
#include "shared/combat/Degrees.h"
#include "shared/combat/ItemTable.h"
#include "shared/combat/WeaponAnchors.h"

namespace OstrelKethra::Shared::GunSights {
namespace {

struct Row {
    ItemId Item;
    SightLine Line;
};

// clang-format off
constexpr std::array<Row, 12> DiyRows{{
    //                        x       rear y   rear z   front y  front z  relief
    {ItemId::Pistol,         {0,      0.0241f, -0.058f, 0.0241f, 0.108f,  0.42f}},
    {ItemId::Crossbow,       {0,      0.052f,  -0.02f,  0.052f,  0.33f,   0.3f}},
    {ItemId::Rifle,          {0,      0.032f,  0.17f,   0.032f,  0.585f,  0.32f}},
    {ItemId::Smg,            {0,      0.047f,  -0.1f,   0.047f,  0.282f,  0.24f}},
    {ItemId::HeavyPistol,    {0,      0.0325f, -0.06f,  0.0325f, 0.192f,  0.42f}},
    {ItemId::AssaultRifle,   {0,      0.0588f, 0.146f,  0.0588f, 0.417f,  0.4f}},
    {ItemId::MachineGun,     {0,      0.078f,  0.165f,  0.078f,  0.788f,  0.46f}},
    {ItemId::PipeGun,        {0,      0.032f,  -0.06f,  0.032f,  0.51f,   0.3f}},
    {ItemId::RocketLauncher, {-0.09f, 0.06f,   0,       0.06f,   0.32f,   0.26f}},
    {ItemId::DrumSmg,        {0,      0.047f,  -0.1f,   0.047f,  0.282f,  0.24f}},
    {ItemId::PipeShotgun,    {0,      0.0325f, -0.06f,  0.0325f, 0.192f,  0.42f}},
    {ItemId::FlareGun,       {0,      0.024f,  -0.04f,  0.024f,  0.105f,  0.42f}},
}};

// Only the imported models whose sights sit elsewhere.
constexpr std::array<Row, 5> RealRows{{
    {ItemId::Pistol,         {0,      0.0241f, -0.058f, 0.0241f, 0.1025f, 0.46f}},
    {ItemId::Crossbow,       {0,      0.052f,  -0.02f,  0.052f,  0.3075f, 0.3f}},
    {ItemId::MachineGun,     {0,      0.036f,  -0.124f, 0.036f,  0.3562f, 0.2f}},
    {ItemId::RocketLauncher, {-0.09f, 0.06f,   0,       0.06f,   0.3275f, 0.26f}},
    {ItemId::DrumSmg,        {0,      0.054f,  -0.13f,  0.054f,  0.3f,    0.3f}},
}};
// clang-format on

constexpr ItemTable<Row> Table{DiyRows};
// The table holds pointers into `RealRows`, so the rows need static storage.
constexpr ItemTable<Row> Real{RealRows};

}  // namespace

SightLine Get(ItemId gun) {
    return WeaponAnchors::IsImported(gun) ? GetReal(gun) : GetDiy(gun);
}

SightLine GetDiy(ItemId gun) {
    const Row* row = Table.Get(gun);
    // The all-zero line fails `SightLine::Valid`, because its front sight is not ahead of its
    // rear.
    return row ? row->Line : SightLine{};
}

SightLine GetReal(ItemId gun) {
    const Row* row = Real.Get(gun);
    // A gun missing from `RealRows` has its sights in the same place on both models, so a changed
    // row in `DiyRows` moves them on both.
    return row ? row->Line : GetDiy(gun);
}

Vec3 AdsOrigin(const SightLine& line) {
    // Cancels the rear sight's own offset, then pushes it out by the eye relief. The
    // part-assembled pistol gets z = 0.42 + 0.058 = 0.478, which leaves its rear sight 0.42 m
    // ahead of the eye.
    return {-line.X, -line.RearY, line.EyeRelief - line.RearZ};
}

float SightError(const SightLine& line, float pitchDeg, float pivotY, float pivotZ) {
    const float cosine = std::cos(Degrees::ToRadians(pitchDeg));
    const float sine = std::sin(Degrees::ToRadians(pitchDeg));
    const Vec3 origin = AdsOrigin(line);
    // Rotates a sight point about the pivot, moves it into the eye's frame and takes its angle off
    // the forward axis. A positive pitch lowers points ahead of the pivot. X plays no part.
    const auto offView = [&](float y, float z) {
        const float viewY = origin.Y + pivotY + (y - pivotY) * cosine - (z - pivotZ) * sine;
        const float viewZ = origin.Z + pivotZ + (y - pivotY) * sine + (z - pivotZ) * cosine;
        return std::abs(std::atan2(viewY, viewZ));
    };
    // The worse of the two sights counts. At zero pitch a line with equal rear and front heights
    // gives 0.
    return Degrees::FromRadians(Max(offView(line.RearY, line.RearZ), offView(line.FrontY, line.FrontZ)));
}

}  // namespace OstrelKethra::Shared::GunSights
