// The crossbow. Its Slide is the drawn string, its Extra the slack one and its Mag the bolt.

#include <cmath>

#include "weapons/WeaponBuilders.h"
#include "weapons/bows/Bow.h"
#include "weapons/bows/CrossbowParts.h"

namespace OstrelKethra::Client::WeaponBuilders {
namespace {

using namespace WeaponArt;
using namespace WeaponModels;

constexpr int ProdSegments = 12;
constexpr float CordRadius = 0.0018f;

// Muzzle and Eject double as the bolt's tip and the string's latch point, and the cords below are
// drawn from these same values. The string tips sit at z = 0.36 - 0.07 = 0.29, level with the
// prod's swept ends and just inside their 0.3 half width.
constexpr WeaponRig Rig{.Grip = {0, -0.072f, 0.016f},
                        .GripAxis = {0, 0.98f, 0.18f},
                        .Support = {0, -0.018f, 0.22f},
                        .Muzzle = {0, 0.042f, CrossbowTipZ},
                        .Eject = {0, 0.04f, CrossbowLatchZ},
                        .Hip = {0.14f, -0.165f, 0.27f},
                        .HipEuler = {2, -7, -5},
                        .MagOut = Vector3::Up,
                        .Style = ReloadStyle::Crossbow,
                        .Kick = 0.025f,
                        .Rise = 3.5f,
                        .Flash = 0,
                        .StringTipL = {-0.296f, ProdY, CrossbowSlackZ},
                        .StringTipR = {0.296f, ProdY, CrossbowSlackZ}};

void AddStock(WeaponMesh& body) {
    body.Use(WoodWorn, {176, 130, 88})
        .Slab({{0.385f, 0.031f},
               {0.385f, -0.012f},
               {0.06f, -0.026f},
               {0.05f, -0.032f},
               {0.036f, -0.112f},
               {-0.006f, -0.116f},
               {-0.02f, -0.042f},
               {-0.3f, -0.1f},
               {-0.312f, -0.092f},
               {-0.31f, -0.022f},
               {-0.06f, 0.016f},
               {0, 0.031f}},
              0.02f, 0.004f);
    // The butt plate is slightly wider than the stock, 0.0205 against 0.02, so its sides do not
    // coincide with the wood's.
    body.Use(Parkerized)
        .Slab({{-0.31f, -0.02f}, {-0.318f, -0.02f}, {-0.32f, -0.094f}, {-0.312f, -0.096f}}, 0.0205f, 0.001f);
    // Two strips leave a groove between them for the bolt. Each is 0.006 high and centred 0.003
    // below CrossbowRailY, which puts its top exactly on the rail's height.
    body.BoxPair({0.0045f, CrossbowRailY - 0.003f, 0.175f}, {0.005f, 0.006f, 0.4f}, 0.001f);
}

void AddLock(WeaponMesh& body) {
    body.Use(Blued).Box({0, 0.04f, 0.005f}, {0.03f, 0.018f, 0.03f}, 0.003f);
    body.Bar({0, -0.026f, 0.048f}, {0, -0.058f, 0.044f}, 0.005f, 0.004f)
        .Bar({0, -0.058f, 0.044f}, {0, -0.052f, 0.006f}, 0.005f, 0.004f);
    // The pin is longer than the lock is wide, 0.034 against 0.03, so both ends show.
    body.Use(Bright).PinX({0, 0.04f, 0.005f}, 0.003f, 0.034f);
}

// Each post is centred half its height below the sight line, so its top lies on it: the rear pair
// is 0.014 high and lowered by 0.007. Taking the heights from GunSights keeps the mesh in step
// with the aim.
void AddSights(WeaponMesh& body) {
    const SightLine line = GunSights::Get(ItemId::Crossbow);
    body.Use(Blued).BoxPair({0.0045f, line.RearY - 0.007f, line.RearZ}, {0.004f, 0.014f, 0.004f});
    body.Box({0, line.FrontY - 0.009f, line.FrontZ}, {0.0028f, 0.018f, 0.003f});
}

void AddProd(WeaponMesh& body) {
    // Maps joints 0, 6 and 12 to -1, 0 and 1. The float factor matters, since whole-number
    // division would lose the steps between.
    const auto acrossAt = [](int joint) { return 2.0f * joint / ProdSegments - 1; };
    // Thickest in the middle at 0.012, thinning to 0.0065 at either end.
    const auto radiusAt = [&](int joint) { return 0.012f - 0.0055f * std::abs(acrossAt(joint)); };
    body.Use(Parkerized).Box({0, 0.022f, ProdZ}, {0.05f, 0.04f, 0.045f}, 0.004f);
    for (int i = 0; i < ProdSegments; ++i)
        body.Tube(ProdPoint(acrossAt(i)), ProdPoint(acrossAt(i + 1)), radiusAt(i), radiusAt(i + 1), 8, i == 0,
                  i == ProdSegments - 1);
}

void AddStirrup(WeaponMesh& body) {
    // The crossbar reaches 0.038 to each side, past the side bars at 0.035, so the corners close.
    body.Use(Bright).Bar({-0.038f, -0.012f, 0.47f}, {0.038f, -0.012f, 0.47f}, 0.006f, 0.006f);
    for (const float x : {-0.035f, 0.035f}) body.Bar({x, 0, 0.38f}, {x, -0.012f, 0.47f}, 0.006f, 0.006f);
}

void AddCord(WeaponMesh& mesh, Vector3 from, Vector3 to) {
    mesh.Use(Ivory, StringTint).Tube(from, to, CordRadius, CordRadius, 5);
}

}  // namespace

void Crossbow(WeaponDraft& draft) {
    // The rig is copied whole before the trigger is built; done later, the copy would overwrite
    // TriggerPoint.
    draft.Rig = Rig;
    AddStock(draft.Body);
    AddLock(draft.Body);
    draft.Rig.TriggerPoint = draft.Body.Use(Blued).Trigger(0.02f, -0.026f, 0.024f);
    AddSights(draft.Body);
    AddProd(draft.Body);
    AddStirrup(draft.Body);
    // Two cords meeting at the latch draw the spanned V, while Extra gets one straight cord
    // between the same tips. They go into separate parts so that either can be shown alone.
    AddCord(draft.Slide, Rig.StringTipL, Rig.Eject);
    AddCord(draft.Slide, Rig.Eject, Rig.StringTipR);
    AddCord(draft.Extra, Rig.StringTipL, Rig.StringTipR);
    BuildProjectile(draft.Mag, ItemId::Crossbow, Rig.Muzzle);
}

}  // namespace OstrelKethra::Client::WeaponBuilders
