// A hand cannon: a stub of water pipe, taped and clamped to a carved grip.

#include "content/weapons/PartModels.h"
#include "settings/Convert.h"

namespace OstrelKethra::Client::PartModels {
namespace {

using namespace WeaponArt;

constexpr float PipeRadius = 0.0145f;
// Shared by the wooden grip and its rivets, so that they move together. The grip's tilt comes from
// the anchors, but its place does not.
constexpr Vector3 GripCenter{0, -0.08f, -0.038f};

// Goes round the pipe and the fore-end beneath it.
void AddBinding(WeaponMesh& body, float z0, float z1) {
    GunMesh::Outline section = Outlines::Ellipse(PipeRadius + 0.0018f, PipeRadius + 0.0012f, 18);
    // Lowers just the lower half of the ellipse, which leaves the top tight on the pipe. The
    // lowest point comes to -0.0157 - 0.015 = -0.0307, under the fore-end's -0.028.
    for (Vector2& point : section) point.Y -= point.Y < 0 ? 0.015f : 0.0f;
    body.LoftZ(section, {{z0, 1, 1, 0}, {z1, 1, 1, 0}});
}

void AddBarrel(WeaponMesh& body, float muzzleZ) {
    body.Use(DiyRust).Ring(-0.02f, muzzleZ, PipeRadius, 0.011f, 18);
    // Fills the bore with black up to 0.008 behind the muzzle, which leaves a short hollow mouth.
    // It is 0.0001 wider than the bore, so that no slit shows along the wall.
    body.Use(DiyPaint, Soot).Rod(0, muzzleZ - 0.008f, 0.0111f, 18);
    // The inner radius is less than the pipe's 0.0145, which sinks the sleeve into it. The muzzle
    // anchor has to lie beyond 0.183 for the sleeve to have any length.
    body.Use(DiySteel).Ring(0.18f, muzzleZ - 0.003f, 0.0175f, 0.014f, 18);
    body.Rod(-0.026f, 0.026f, 0.0185f, 18);
    body.Rod(-0.042f, -0.024f, 0.0225f, 6);
    body.Rod(0.024f, 0.034f, 0.021f, 6);
    // Use hands back the mesh itself, so the binding is drawn into `body`.
    AddBinding(body.Use(DiyDuct), 0.085f, 0.125f);
    AddBinding(body.Use(DiyBlade, {150, 150, 150}), 0.145f, 0.154f);
    body.Box({0.019f, -0.006f, 0.1495f}, {0.006f, 0.014f, 0.009f}, 0.001f);  // The clamp's screw.
}

void AddLock(WeaponMesh& body) {
    const SightLine line = GunSights::GetReal(ItemId::PipeShotgun);
    body.Use(DiySteel, DarkSteel)
        .Slab({{-0.03f, 0.019f},
               {-0.03f, -0.012f},
               {0.07f, -0.012f},
               {0.066f, -0.028f},
               {-0.07f, -0.031f},
               {-0.076f, -0.012f},
               {-0.066f, 0.019f}},
              0.0165f, 0.003f);
    body.RearNotch(line, 0.018f, 0.016f, 0.005f);
    body.FrontPost(line, 0.016f, 0.0036f, 0.012f);
    body.Strap({{0.064f, -0.026f}, {0.062f, -0.05f}, {0.052f, -0.061f}, {0.014f, -0.061f}, {-0.004f, -0.054f}}, 0.01f,
               0.003f);
    body.Use(DiyBlade).Trigger(0.034f, -0.028f, 0.025f);
    body.Slab({{-0.066f, -0.012f},
               {-0.066f, 0.014f},
               {-0.074f, 0.018f},
               {-0.092f, 0.023f},
               {-0.093f, 0.017f},
               {-0.079f, 0.007f},
               {-0.078f, -0.012f}},
              0.004f, 0.001f);  // The hammer.
    // The lock is 0.033 wide, so the pins stand out by 0.002 and 0.0015 on each side.
    body.PinX({0, -0.02f, 0.052f}, 0.0042f, 0.037f, 10).PinX({0, -0.007f, -0.0525f}, 0.003f, 0.036f);
}

}  // namespace

void PipeShotgun(const WeaponAnchors::Set& anchors, Parts& parts) {
    WeaponMesh& body = parts[WeaponAnchors::Body];
    AddBarrel(body, anchors.Muzzle.Z);
    AddLock(body);
    body.Use(DiyWood).Slab(Outlines::PistolGrip(GripCenter, ToVector3(anchors.GripAxis), {0.048f, 0.031f, -0.028f}),
                           0.016f, 0.007f);
    // Has to reach under both bindings, which lie between z = 0.085 and 0.154.
    body.Slab({{0.068f, -0.008f}, {0.165f, -0.008f}, {0.16f, -0.027f}, {0.068f, -0.028f}}, 0.0135f, 0.005f);
    // Steps from the grip's center along its tilted axis, then sets x to 0.0158, just under the
    // wood's surface at 0.016.
    for (const float along : {-0.025f, 0.02f})
        body.Use(DiyBlade).RivetPair((GripCenter + ToVector3(anchors.GripAxis) * along).WithX(0.0158f), 0.0032f);
}

}  // namespace OstrelKethra::Client::PartModels
