// A shoulder-fired rocket launcher, loaded from the front and sighted along its left side.

#include "weapons/WeaponBuilders.h"

namespace OstrelKethra::Client::WeaponBuilders {
namespace {

using namespace WeaponArt;

// Builds the launcher as two meshes, the tube with its fittings in draft.Body and the rocket in
// draft.Mag, and fills in the rig that places the hands, muzzle and kick. The helpers share one
// gun space, with Z along the bore and the tube centred on it, so their numbers have to agree. Rig
// is both the data handed out and the source for the grips, which follow it when it changes. The
// sights take their place from the shared sight line instead.
constexpr WeaponRig Rig{.Grip = {0, -0.1f, 0.115f},
                        .GripAxis = {0, 0.96f, 0.25f},
                        .Support = {0, -0.09f, 0.3f},
                        .SupportAxis = Vector3::Up,
                        .Muzzle = {0, 0, 0.46f},
                        .Hip = {0.14f, -0.075f, 0.1f},
                        .HipEuler = {0, -2.5f, 0},
                        .MagOut = Vector3::Forward,
                        .Style = ReloadStyle::Rocket,
                        .Kick = 0.06f,
                        .Rise = 5,
                        .Flash = 0.35f};
constexpr int Sides = 24;
constexpr float TubeRadius = 0.0345f;

// The inner radius comes to 0.0325, just under the tube's 0.0345, so a band sinks into the surface
// and leaves no gap. It also leaves Parkerized selected, which AddSights relies on for its
// brackets.
void AddBand(WeaponMesh& body, float z0, float z1, float radius) {
    body.Use(Parkerized).Ring(z0, z1, radius, TubeRadius - 0.002f, Sides);
}

void AddTube(WeaponMesh& body) {
    body.Use(Olive).Pipe(-0.55f, 0.45f, TubeRadius, 0.03f, Sides);
    body.Use(Parkerized).Tube({0, 0, -0.64f}, {0, 0, -0.55f}, 0.052f, TubeRadius, Sides, false, false);
    // The rim's inner radius of 0.044 is a little under the 0.0445 at which the lining starts, so
    // the lining's edge stays behind it.
    body.Pipe(-0.64f, -0.628f, 0.053f, 0.044f, Sides);
    // The bell's lining narrows with it; a straight bore would break through its wall.
    body.Use(Bore).Taper(-0.628f, -0.56f, 0.0445f, 0.03f, Sides);
    // Covers the joint at -0.55, where the bell narrows to the tube's own radius.
    AddBand(body, -0.56f, -0.535f, 0.038f);
    AddBand(body, 0.43f, 0.455f, 0.038f);
    body.Use(WoodWorn).LoftZ(Outlines::Ellipse(0.0395f, 0.0395f, 18),
                             {{0.03f, 0.95f, 0.95f, 0}, {0.045f, 1, 1, 0}, {0.185f, 1, 1, 0}, {0.2f, 0.95f, 0.95f, 0}});
    // These two bands are centred on 0.03 and 0.2, the ends of the wood, and hide its edges. Move
    // them together with the loft's sections.
    AddBand(body, 0.024f, 0.036f, 0.041f);
    AddBand(body, 0.194f, 0.206f, 0.041f);
}

void AddGrips(WeaponMesh& body) {
    // Outline points are Z first, then height. The top edge at -0.03 lies within the tube's wall,
    // so the housing joins the tube without showing in the bore.
    body.Use(Parkerized)
        .Slab({{0.085f, -0.03f}, {0.2f, -0.03f}, {0.196f, -0.046f}, {0.14f, -0.047f}, {0.09f, -0.052f}}, 0.013f,
              0.002f);
    body.Strap({{0.19f, -0.045f}, {0.188f, -0.066f}, {0.18f, -0.074f}, {0.152f, -0.075f}, {0.138f, -0.071f}}, 0.011f,
               0.003f);
    body.Box({0, -0.039f, Rig.Support.Z}, {0.026f, 0.014f, 0.046f}, 0.003f);
    AddBand(body, 0.286f, 0.328f, 0.037f);
    body.Use(Polymer).Slab(Outlines::PistolGrip(Rig.Grip, Rig.GripAxis, {0.046f, 0.02f, -0.048f}), 0.016f, 0.006f);
    // The quarter turn about X points the loft's Z axis down, so its sections run from top to
    // bottom. The first, at -0.048, lands at height -0.042, inside the block above, which reaches
    // down to -0.046.
    body.Push(Rig.Support, Quaternion::Euler(90, 0, 0));
    body.LoftZ(Outlines::Ellipse(0.015f, 0.0165f, 14), {{-0.048f, 1, 1.1f, 0},
                                                        {-0.036f, 0.94f, 0.94f, 0},
                                                        {0, 1.05f, 1, 0},
                                                        {0.046f, 0.96f, 0.96f, 0},
                                                        {0.054f, 1.15f, 1.15f, 0},
                                                        {0.06f, 1, 1, 0}})
        .Pop();
}

void AddSights(WeaponMesh& body) {
    const SightLine line = GunSights::GetDiy(ItemId::RocketLauncher);
    AddBand(body, line.RearZ - 0.01f, line.RearZ + 0.01f, 0.037f);
    // Both sights stand on the same bracket: an arm that starts inside the tube's wall and a block
    // whose top is at 0.047. The notch and post start at 0.046, so they are rooted in that block.
    for (const float z : {line.RearZ, line.FrontZ}) {
        body.Bar({-0.03f, 0.012f, z}, {line.X + 0.004f, 0.04f, z}, 0.012f, 0.007f, 0.0015f);
        body.Box({line.X, 0.043f, z}, {0.026f, 0.008f, 0.016f}, 0.0015f);
    }
    body.RearNotch(line, 0.046f, 0.022f, 0.0046f);
    body.FrontPost(line, 0.046f, 0.0034f, 0.006f);
    for (const float side : {-0.0115f, 0.0115f})
        body.Box({line.X + side, 0.057f, line.FrontZ}, {0.002f, 0.022f, 0.01f});
}

void AddRocket(WeaponMesh& rocket) {
    rocket.Use(Parkerized).Rod(0.42f, 0.52f, 0.022f, 16);
    // Each cone starts at the radius where the last one ended, 0.022, 0.039, then 0.044. The head
    // is wider than the bore's 0.03, so it has to stay ahead of the tube's mouth at 0.45; only the
    // rod reaches inside.
    rocket.Use(Olive, {235, 230, 190}).Taper(0.52f, 0.6f, 0.022f, 0.039f, Sides);
    rocket.Taper(0.6f, 0.66f, 0.039f, 0.044f, Sides);
    rocket.Taper(0.66f, 0.78f, 0.044f, 0.013f, Sides);
    rocket.Use(Brass, {200, 190, 150}).Rod(0.652f, 0.664f, 0.0448f, Sides);
    rocket.Use(Bright).Taper(0.78f, 0.815f, 0.012f, 0.007f, 14);
}

}  // namespace

void Launcher(WeaponDraft& draft) {
    draft.Rig = Rig;
    AddTube(draft.Body);
    AddGrips(draft.Body);
    // Trigger both adds the geometry and returns the point for the rig. This has to follow the
    // copy of Rig, which would overwrite it.
    draft.Rig.TriggerPoint = draft.Body.Use(Parkerized).Trigger(0.15f, -0.046f, 0.02f);
    AddSights(draft.Body);
    AddRocket(draft.Mag);
}

}  // namespace OstrelKethra::Client::WeaponBuilders
