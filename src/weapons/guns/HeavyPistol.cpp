// A magnum pistol: a fixed slab of a barrel, and a short slide behind it.

#include "weapons/WeaponBuilders.h"

namespace OstrelKethra::Client::WeaponBuilders {
namespace {

using namespace WeaponArt;

// MagOut is GripAxis reversed, so the magazine leaves along the grip. If the grip's angle changes,
// MagOut and the turn in AddMagazine have to change with it. SlideTravel moves only the short rear
// slide, by 0.035.
constexpr WeaponRig Rig{.Grip = {0, -0.08f, -0.04f},
                        .GripAxis = {0, 0.96f, 0.27f},
                        .Support = {-0.013f, -0.09f, -0.03f},
                        .SupportAxis = {0, 0.96f, 0.27f},
                        .Muzzle = {0, 0, 0.207f},
                        .Eject = {0.009f, 0.022f, -0.018f},
                        .EjectDir = {1, 1.1f, -0.1f},
                        .CaseLength = 0.033f,
                        .CaseRadius = 0.0068f,
                        .Hip = {0.115f, -0.14f, 0.37f},
                        .HipEuler = {0, -8.5f, -5},
                        .MagOut = {0, -0.96f, -0.27f},
                        .SlideTravel = {0, 0, -0.035f},
                        .LocksOpen = true,
                        .Kick = 0.06f,
                        .Rise = 16,
                        .Flash = 0.2f};
constexpr Vector3 SightDot{0.002f, 0.002f, 0.0004f};

// The fixed part begins at z 0.018, where the closed slide ends, so the two meet without a gap.
void AddBarrel(WeaponMesh& body, const SightLine& line) {
    body.Use(Blued).ExtrudeZ({{-0.0168f, -0.011f}, {0.0168f, -0.011f}, {0.0118f, 0.0205f}, {-0.0118f, 0.0205f}}, 0.018f,
                             0.205f, 0.002f);
    body.Pipe(0.2f, 0.2055f, 0.0085f, 0.0066f, 16);
    // A dark disc that passes for the bore. It stops 0.0003 short of the ring's front face, so it
    // looks sunk in.
    body.Use(Bore).Rod(0.204f, 0.2052f, 0.0066f, 16);
    // It runs from z -0.015 to 0.018. The slide's front edge goes back from 0.018 to -0.017, just
    // enough to bare the whole of it.
    body.Use(Bright).Rod(-0.015f, 0.018f, 0.0088f, 14);  // The chamber, bared when the slide is back.
    body.Use(Parkerized).Rail(0.03f, 0.198f, 0.0205f, 0.0078f);
    body.SlabPair({{0.04f, -0.009f}, {0.185f, -0.009f}, {0.178f, -0.002f}, {0.047f, -0.002f}}, 0.014f, 0.0168f,
                  0.0008f);
    body.FrontPost(line, 0.025f, 0.0036f, 0.009f);
    // The dot sits behind the post, on the side that faces the shooter, and 0.002 below its top.
    body.Use(Glow).Box({0, line.FrontY - 0.002f, line.FrontZ - 0.0037f}, SightDot);
}

// The rear notch and its two dots belong to the slide's mesh, so they travel back with it while
// the front post stays.
void AddSlide(WeaponMesh& slide, const SightLine& line) {
    slide.Use(Blued).ExtrudeZ({{-0.0168f, -0.011f},
                               {0.0168f, -0.011f},
                               {0.0168f, 0.012f},
                               {0.0105f, 0.0235f},
                               {-0.0105f, 0.0235f},
                               {-0.0168f, 0.012f}},
                              -0.072f, 0.018f, 0.002f);
    slide.RearNotch(line, 0.023f, 0.019f, 0.0052f);
    slide.Box({0, 0.0245f, -0.057f}, {0.019f, 0.003f, 0.013f}, 0.0008f)
        .PinX({0, 0.0135f, -0.062f}, 0.0038f, 0.038f, 10);
    // The dark port rises to y 0.0241, just above the slide's top at 0.0235, or it would be hidden
    // inside.
    slide.Use(Bore).Box({0.003f, 0.0236f, -0.012f}, {0.013f, 0.001f, 0.042f});
    // Nine ridges from z -0.066 to -0.0276. Each is 0.0018 long at a pitch of 0.0048, which leaves
    // gaps of 0.003, and stands 0.0004 out from the slide's side.
    for (int serration = 0; serration < 9; ++serration)
        slide.BoxPair({0.0167f, -0.0005f, -0.066f + 0.0048f * serration}, {0.001f, 0.017f, 0.0018f});
    slide.Use(Glow).BoxPair({0.0056f, line.RearY - 0.0022f, line.RearZ - 0.0016f}, SightDot);
}

void AddFrame(WeaponMesh& body) {
    // The grip's metal is centred 0.002 ahead of the rig's Grip but shares its axis. Moving
    // Rig.Grip alone therefore moves the hand and not the frame.
    constexpr Vector3 GripCenter{0, -0.08f, -0.038f};
    body.Use(Parkerized)
        .Slab({{-0.074f, -0.011f},
               {0.196f, -0.011f},
               {0.192f, -0.021f},
               {0.085f, -0.024f},
               {0.074f, -0.028f},
               {-0.05f, -0.03f},
               {-0.066f, -0.031f},
               {-0.086f, -0.025f},
               {-0.086f, -0.02f}},
              0.0145f, 0.0022f);
    body.Slab(Outlines::PistolGrip(GripCenter, Rig.GripAxis, {0.048f, 0.031f, -0.026f}), 0.0135f, 0.005f);
    body.Strap({{0.07f, -0.025f},
                {0.068f, -0.048f},
                {0.066f, -0.058f},
                {0.058f, -0.061f},
                {0.016f, -0.061f},
                {0.004f, -0.059f},
                {-0.004f, -0.052f}},
               0.012f, 0.0042f);
    body.Use(Polymer).Slab({{-0.003f, -0.038f}, {-0.025f, -0.127f}, {-0.074f, -0.115f}, {-0.051f, -0.036f}}, 0.016f,
                           0.004f);
    body.Use(Bright).RivetPair({0.0158f, -0.08f, -0.038f}, 0.003f);
    body.RivetPair({0.0144f, -0.019f, 0.058f}, 0.0032f);
    // Given with a negative x and as a single box, since it is on the left side only.
    body.Box({-0.0152f, -0.0165f, 0.004f}, {0.002f, 0.005f, 0.036f}, 0.0008f);  // The slide stop.
    body.Slab({{-0.07f, -0.014f},
               {-0.07f, 0.012f},
               {-0.076f, 0.015f},
               {-0.088f, 0.018f},
               {-0.088f, 0.012f},
               {-0.08f, 0.005f},
               {-0.078f, -0.014f}},
              0.0036f, 0.001f);  // The hammer.
}

void AddMagazine(WeaponMesh& mag) {
    // The turn of 15 degrees leans the magazine along the grip's axis, whose own lean is about
    // 15.7 degrees. Places below are in this turned frame: the box is 0.11 high about its middle,
    // so the floor plate at -0.054 closes its bottom and the cartridge at 0.055 lies on its top.
    mag.Push({0, -0.085f, -0.045f}, Quaternion::Euler(15, 0, 0));
    mag.Use(Blued).Box({}, {0.023f, 0.11f, 0.04f}, 0.0015f);
    mag.Use(Parkerized).Box({0, -0.054f, 0.004f}, {0.028f, 0.007f, 0.054f}, 0.002f);
    mag.Cartridge({0, 0.055f, -0.017f}, 0.035f, 0.0065f);
    mag.Pop();
}

}  // namespace

void HeavyPistol(WeaponDraft& draft) {
    // Fetched once for barrel and slide, so that the post on one and the notch on the other agree.
    const SightLine line = GunSights::GetDiy(ItemId::HeavyPistol);
    draft.Rig = Rig;
    AddBarrel(draft.Body, line);
    AddFrame(draft.Body);
    // This must follow the copy of the rig, which would otherwise wipe the point.
    draft.Rig.TriggerPoint = draft.Body.Use(Blued).Trigger(0.034f, -0.028f, 0.025f);
    AddSlide(draft.Slide, line);
    AddMagazine(draft.Mag);
}

}  // namespace OstrelKethra::Client::WeaponBuilders
