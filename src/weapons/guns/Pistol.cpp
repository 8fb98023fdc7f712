// A striker-fired pistol with a polymer frame.

#include "weapons/WeaponBuilders.h"

namespace OstrelKethra::Client::WeaponBuilders {
namespace {

using namespace WeaponArt;

// Builds the pistol as a slide with its sights in draft.Slide, a frame in draft.Body and a
// magazine in draft.Mag. The slide's underside and the frame's top meet at height -0.011, and that
// line has to be kept in both. Unlike guns that read a shared sight line, this one has its sights
// written out by hand. The rake of the grip is repeated in GripAxis, SupportAxis, MagOut and the
// magazine's own turn, so a change of angle has to reach all of them.
constexpr WeaponRig Rig{.Grip = {0, -0.07f, -0.045f},
                        .GripAxis = {0, 0.94f, 0.33f},
                        .Support = {-0.012f, -0.08f, -0.035f},
                        .SupportAxis = {0, 0.94f, 0.33f},
                        .Muzzle = {0, 0, 0.12f},
                        .Eject = {0.008f, 0.018f, 0.012f},
                        .EjectDir = {1, 0.8f, 0.1f},
                        .CaseLength = 0.019f,
                        .CaseRadius = 0.0049f,
                        .Hip = {0.11f, -0.13f, 0.36f},
                        .HipEuler = {0, -8.5f, -5},
                        .MagOut = {0, -0.94f, -0.33f},
                        .SlideTravel = {0, 0, -0.032f},
                        .LocksOpen = true,
                        .Kick = 0.035f,
                        .Rise = 7,
                        .Flash = 0.11f};

void AddSlide(WeaponMesh& slide) {
    slide.Use(Parkerized)
        .Slab({{-0.068f, -0.011f},
               {0.118f, -0.011f},
               {0.118f, 0.01f},
               {0.11f, 0.0185f},
               {-0.064f, 0.0185f},
               {-0.068f, 0.015f}},
              0.0127f, 0.0024f);
    // The port is a dark plate lying on the slide, its top at 0.0192 over the slide's 0.0185. No
    // hole is cut.
    slide.Use(Bore).Box({0.0062f, 0.0186f, 0.011f}, {0.0118f, 0.0012f, 0.042f});
    // Seven ridges 0.0042 apart, from Z -0.061 to about -0.036. They stand 0.0007 out from the
    // sides and keep the port's dark material.
    for (int serration = 0; serration < 7; ++serration)
        slide.BoxPair({0.0128f, 0.003f, -0.061f + 0.0042f * serration}, {0.0012f, 0.02f, 0.0016f});
    slide.Use(Blued).Box({0.0035f, 0.0182f, 0.009f}, {0.0105f, 0.0016f, 0.03f}, 0.0005f);
    slide.Tube({0, 0, 0.117f}, {0, 0, 0.1186f}, 0.0062f, 0.0062f, 14, false, true, 0.0045f, Bore);
}

void AddSights(WeaponMesh& slide) {
    // Two posts form the rear notch. Their inner edges are 0.0024 from the centre, a gap of
    // 0.0048, so the 0.0034 wide front post shows 0.0007 of light on each side before perspective.
    // Rear and front tops are both at 0.0241 and should stay level.
    slide.Use(Polymer).BoxPair({0.0048f, 0.0213f, -0.058f}, {0.0048f, 0.0056f, 0.0075f}, 0.0006f);
    slide.Box({0, 0.0206f, -0.0585f}, {0.0145f, 0.0028f, 0.0085f}, 0.0005f)
        .Box({0, 0.0213f, 0.108f}, {0.0034f, 0.0056f, 0.0055f}, 0.0005f);
    constexpr Vector3 Dot{0.0018f, 0.0018f, 0.0004f};
    // The dots sit on the rear faces of the posts, about 0.00015 proud, so they show from behind
    // the gun. If a post changes in Z or depth, its dot has to follow.
    slide.Use(Glow).BoxPair({0.0048f, 0.0222f, -0.0617f}, Dot);
    slide.Box({0, 0.0222f, 0.1053f}, Dot);
}

void AddFrame(WeaponMesh& body) {
    body.Use(Polymer).Slab({{-0.064f, -0.011f},
                            {0.112f, -0.011f},
                            {0.114f, -0.016f},
                            {0.108f, -0.027f},
                            {0.045f, -0.027f},
                            {0, -0.024f},
                            {-0.06f, -0.022f}},
                           0.0115f, 0.002f);
    // The grip. The points down its front edge step in and out to make the finger grooves, and the
    // broad foot at the bottom matches the rake of the rig's axes.
    body.Slab({{0, -0.024f},
               {-0.007f, -0.05f},
               {-0.006f, -0.06f},
               {-0.011f, -0.068f},
               {-0.01f, -0.078f},
               {-0.016f, -0.087f},
               {-0.015f, -0.097f},
               {-0.021f, -0.106f},
               {-0.026f, -0.118f},
               {-0.077f, -0.116f},
               {-0.071f, -0.08f},
               {-0.06f, -0.032f},
               {-0.072f, -0.019f},
               {-0.06f, -0.0135f}},
              0.0146f, 0.0048f);
    // Three dark strips across the underside, reaching just below its -0.027, stand in for the
    // grooves of an accessory rail.
    for (int groove = 0; groove < 3; ++groove)
        body.Use(Bore).Box({0, -0.0272f, 0.074f + 0.0115f * groove}, {0.0215f, 0.0012f, 0.0042f});
    body.Use(Parkerized).Box({-0.0122f, -0.0128f, 0.012f}, {0.0016f, 0.0032f, 0.022f}, 0.0005f);
    body.BoxPair({0.0118f, -0.0155f, 0.046f}, {0.0012f, 0.0026f, 0.008f}, 0.0004f);
}

void AddTriggerGuard(WeaponMesh& body) {
    // The guard is made of three overlapping pieces, front, bottom and rear. The rear one is about
    // twice as wide, to blend into the grip.
    body.Use(Polymer).Slab(
        {{0.046f, -0.026f}, {0.052f, -0.026f}, {0.044f, -0.053f}, {0.04f, -0.0545f}, {0.04f, -0.05f}}, 0.0058f,
        0.0012f);
    body.Slab({{0.044f, -0.0545f}, {0.044f, -0.0495f}, {-0.002f, -0.048f}, {-0.006f, -0.053f}}, 0.0058f, 0.0012f);
    body.Slab({{-0.002f, -0.024f}, {0.004f, -0.024f}, {-0.0005f, -0.05f}, {-0.006f, -0.052f}}, 0.0125f, 0.0025f);
}

// Raked like the grip that it lies in.
void AddMagazine(WeaponMesh& mag) {
    // The angle is that of Rig.GripAxis, whose 0.33 over 0.94 gives about 19 degrees. MagOut is
    // the same axis reversed, so the magazine slides out along its own length. Until Pop, the
    // points are relative to the magazine's middle.
    mag.Push({0, -0.072f, -0.048f}, Quaternion::Euler(19, 0, 0));
    mag.Use(Blued).Box({}, {0.0215f, 0.098f, 0.031f}, 0.0015f);
    mag.Use(Polymer).Box({0, -0.0505f, -0.002f}, {0.0262f, 0.0075f, 0.037f}, 0.0022f);
    // Height 0.049 is half of the body's 0.098, so the round's axis lies level with the top and
    // its upper half shows.
    mag.Cartridge({0, 0.049f, -0.012f}, 0.029f, 0.0047f);
    mag.Pop();
}

}  // namespace

void Pistol(WeaponDraft& draft) {
    draft.Rig = Rig;
    AddSlide(draft.Slide);
    // The sights go into the slide's mesh so that they travel with it.
    AddSights(draft.Slide);
    AddFrame(draft.Body);
    AddTriggerGuard(draft.Body);
    // The returned point goes into the draft's own rig, which has to be filled from Rig first.
    draft.Rig.TriggerPoint = draft.Body.Use(Polymer).Trigger(0.031f, -0.024f, 0.021f);
    draft.Body.Use(Bore).Box({0, -0.035f, 0.0345f}, {0.0014f, 0.009f, 0.0018f});  // The trigger's safety blade.
    AddMagazine(draft.Mag);
}

}  // namespace OstrelKethra::Client::WeaponBuilders
