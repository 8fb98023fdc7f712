// A signal pistol whose fat barrel slides forwards to load.

#include "weapons/WeaponBuilders.h"

namespace OstrelKethra::Client::WeaponBuilders {
namespace {

using namespace WeaponArt;

// SlideTravel is positive here: the barrel is the moving part and goes 0.05 forwards. Support lies
// close to Grip and shares its axis, as both hands close around the one grip. Muzzle is on the
// front face of the barrel's ring.
constexpr WeaponRig Rig{.Grip = {0, -0.072f, -0.05f},
                        .GripAxis = {0, 0.988f, 0.156f},
                        .Support = {-0.012f, -0.084f, -0.046f},
                        .SupportAxis = {0, 0.988f, 0.156f},
                        .Muzzle = {0, 0, 0.174f},
                        .Hip = {0.11f, -0.13f, 0.36f},
                        .HipEuler = {0, -8.5f, -5},
                        .MagOut = Vector3::Up,
                        .SlideTravel = {0, 0, 0.05f},
                        .Style = ReloadStyle::Breech,
                        .Kick = 0.05f,
                        .Rise = 12,
                        .Flash = 0.16f};
constexpr Color32 ShellRed{200, 60, 40};

// Everything here is built into the slide's mesh and moves with the barrel, the front post
// included. The rear notch stays on the frame, so the sights keep their distance only while the
// barrel is closed.
void AddBarrel(WeaponMesh& barrel, const SightLine& line) {
    barrel.Use(Olive).Pipe(-0.004f, 0.172f, 0.0195f, 0.0135f, 20);
    barrel.Box({0, -0.0195f, 0.05f}, {0.012f, 0.008f, 0.095f}, 0.002f);  // The lug that it slides on.
    barrel.Use(Blued).Ring(0.16f, 0.174f, 0.0207f, 0.0137f, 20);
    barrel.Box({0, 0.0192f, 0.078f}, {0.007f, 0.003f, 0.162f}, 0.0006f);
    // A bright ring at the breech end, 0.0007 proud of the barrel so that it shows.
    barrel.Use(Bright).Ring(-0.0035f, 0.004f, 0.0202f, 0.019f, 20);
    barrel.FrontPost(line, 0.02f, 0.003f, 0.008f);
}

void AddFrame(WeaponMesh& body, const SightLine& line) {
    body.Use(Olive).Slab({{-0.004f, 0.019f},
                          {-0.004f, -0.016f},
                          {0.075f, -0.016f},
                          {0.072f, -0.025f},
                          {-0.01f, -0.027f},
                          {-0.078f, -0.032f},
                          {-0.092f, -0.026f},
                          {-0.088f, -0.018f},
                          {-0.068f, -0.004f},
                          {-0.05f, 0.019f}},
                         0.0142f, 0.0035f);
    // Widens to 0.0195 at z -0.004, exactly the barrel's radius and rear end, so the closed gun
    // has an unbroken outline. Change one and the other has to follow.
    body.Taper(-0.022f, -0.004f, 0.014f, 0.0195f, 20);
    // Built from the rig's grip, so the metal stays under the hand when the rig is tuned. The
    // polymer panels below have fixed points and do not follow.
    body.Slab(Outlines::PistolGrip(Rig.Grip, Rig.GripAxis, {0.045f, 0.029f, -0.024f}), 0.0122f, 0.0045f);
    body.Strap({{0.044f, -0.023f},
                {0.044f, -0.041f},
                {0.038f, -0.051f},
                {0.026f, -0.055f},
                {-0.004f, -0.055f},
                {-0.02f, -0.05f}},
               0.01f, 0.004f);
    body.Use(Polymer).Slab({{-0.023f, -0.036f}, {-0.034f, -0.117f}, {-0.079f, -0.111f}, {-0.066f, -0.035f}}, 0.0146f,
                           0.003f);
    body.Use(Blued).PinX({0, -0.022f, 0.018f}, 0.0036f, 0.032f, 10);
    body.RivetPair({0.0144f, -0.074f, -0.05f}, 0.003f);
    body.RivetPair({0.014f, -0.006f, -0.05f}, 0.003f);
    body.RearNotch(line, 0.0185f, 0.015f, 0.0048f);
    body.Use(Parkerized)
        .Slab({{-0.056f, 0.011f},
               {-0.063f, 0.017f},
               {-0.078f, 0.014f},
               {-0.1f, 0.018f},
               {-0.1f, 0.012f},
               {-0.08f, 0.003f},
               {-0.072f, -0.01f},
               {-0.06f, -0.006f}},
              0.004f, 0.001f);  // The hammer.
    body.Bar({0, -0.119f, -0.088f}, {0, -0.128f, -0.029f}, 0.028f, 0.006f, 0.002f);
}

}  // namespace

// One sight line serves both the frame and the barrel, which keeps notch and post matched across
// two meshes. The rig is copied before the trigger's point is written into it.
void FlareGun(WeaponDraft& draft) {
    const SightLine line = GunSights::GetDiy(ItemId::FlareGun);
    draft.Rig = Rig;
    AddFrame(draft.Body, line);
    draft.Rig.TriggerPoint = draft.Body.Use(Parkerized).Trigger(0.006f, -0.024f, 0.021f);
    AddBarrel(draft.Slide, line);
    // The shell's body, at radius 0.0128, fits the barrel's bore of 0.0135.
    draft.Mag.Use(Copper, ShellRed).Rod(0.006f, 0.09f, 0.0128f, 14);
    // The brass head is wider than the bore, so its front part sinks into the barrel's wall. It
    // overlaps the body from z 0.006 to 0.012, which leaves no seam.
    draft.Mag.Use(Brass, ShellRed).Rod(-0.002f, 0.012f, 0.0146f, 14);
}

}  // namespace OstrelKethra::Client::WeaponBuilders
