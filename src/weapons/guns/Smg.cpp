// A submachine gun with a round receiver, ring sights and a cocking tube over the barrel.

#include <vector>

#include "shared/combat/anchors/AnchorSets.h"
#include "weapons/WeaponBuilders.h"

namespace OstrelKethra::Client::WeaponBuilders {
namespace {

using namespace WeaponArt;

// Builds the submachine gun as a fixed body, a curved magazine in draft.Mag and a charging handle
// in draft.Slide. The pistol grip is placed from Rig, the sights from the shared sight line and
// the stock's end from the shared anchors, so these follow their sources. The magazine has to fit
// the well in AddReceiver, and the handle has to stay within the track in AddForeEnd, though each
// pair is written in separate places.
constexpr WeaponRig Rig{.Grip = {0, -0.075f, -0.035f},
                        .GripAxis = {0, 0.95f, 0.3f},
                        .Support = {0, -0.012f, 0.215f},
                        .Muzzle = {0, 0, 0.334f},
                        .Eject = {0.022f, 0.01f, 0.03f},
                        .EjectDir = {1, 0.55f, 0.25f},
                        .Hip = {0.14f, -0.16f, 0.29f},
                        .HipEuler = {2, -8, -6},
                        .MagOut = {0, -0.97f, 0.22f},
                        .SlideTravel = {0, 0, -0.045f},
                        .Kick = 0.022f,
                        .Rise = 2.2f,
                        .Flash = 0.12f};
// The axis of the tube above the barrel, as X and height. The handle built in Smg repeats the
// height 0.03 by hand, so change both.
constexpr Vector2 CockingTube{0, 0.03f};
// The rail's top surface; its base is found by taking off the rail's height.
constexpr float RailTop = 0.042f;

void AddReceiver(WeaponMesh& body) {
    body.Use(Parkerized).LoftZ(Outlines::Octa(0.0215f, 0.0235f, 0.006f), {{-0.125f, 1, 1, 0}, {0.15f, 1, 1, 0}});
    body.Box({0, 0.0305f, 0.0125f}, {0.015f, 0.008f, 0.275f}, 0.0015f);
    body.Rail(-0.04f, 0.08f, RailTop - WeaponMesh::RailHeight, 0.0078f);
    body.BoxPair({0.0195f, -0.005f, 0.01f}, {0.005f, 0.006f, 0.25f},
                 0.002f);  // The bolt's guides, pressed into the sides.
    // The well spans Z 0.05 to about 0.1 and 0.0152 to each side, which leaves room for the
    // magazine that enters around Z 0.072.
    body.Slab({{0.05f, -0.012f}, {0.1f, -0.012f}, {0.096f, -0.044f}, {0.099f, -0.05f}, {0.05f, -0.054f}}, 0.0152f,
              0.002f);  // The magazine well.
    body.Use(Blued).ExtrudeZ(Outlines::Octa(0.0228f, 0.0248f, 0.006f), -0.142f, -0.122f, 0.003f);
    body.PinX({0, -0.022f, 0.058f}, 0.003f, 0.033f).PinX({0, -0.008f, -0.132f}, 0.003f, 0.042f);
    // A dark plate for the ejection port, centred on the height and Z of Rig.Eject and 0.0003
    // proud of the receiver's side.
    body.Use(Bore).Box({0.0208f, 0.01f, 0.03f}, {0.002f, 0.011f, 0.042f});
}

void AddLower(WeaponMesh& body) {
    body.Use(Polymer).Slab({{-0.115f, -0.01f}, {0.05f, -0.01f}, {0.05f, -0.031f}, {-0.06f, -0.034f}, {-0.1f, -0.027f}},
                           0.016f, 0.003f);
    body.Slab(Outlines::PistolGrip(Rig.Grip, Rig.GripAxis, {0.047f, 0.019f, -0.03f}), 0.0148f, 0.0055f);
    body.Strap({{0.05f, -0.03f}, {0.049f, -0.051f}, {0.041f, -0.059f}, {0.002f, -0.059f}, {-0.012f, -0.054f}}, 0.011f,
               0.0035f);
    body.Use(Blued).PinX({0, -0.022f, -0.03f}, 0.0045f, 0.035f, 10);  // The selector.
    // The lever starts at the left end of the selector's pin, whose length of 0.035 ends at X
    // -0.0175.
    body.Bar({-0.0175f, -0.022f, -0.03f}, {-0.0175f, -0.027f, -0.008f}, 0.0025f, 0.005f, 0.0008f);
}

void AddForeEnd(WeaponMesh& body) {
    body.Use(Polymer).LoftZ(Outlines::Ellipse(0.024f, 0.028f, 14), {{0.152f, 0.92f, 0.92f, -0.002f},
                                                                    {0.17f, 1, 1, -0.004f},
                                                                    {0.23f, 0.94f, 0.96f, -0.004f},
                                                                    {0.262f, 0.85f, 0.88f, -0.002f},
                                                                    {0.268f, 0.66f, 0.74f, 0}});
    // The slots step inward by 0.0004 as they go forward, because the fore-end narrows by about
    // that much over each 0.017 of length. Without the step the front slots would stand off the
    // surface.
    for (int slot = 0; slot < 4; ++slot)
        body.Use(Bore).BoxPair({0.0224f - 0.0004f * slot, 0, 0.179f + 0.017f * slot}, {0.002f, 0.005f, 0.011f});
    // The track covers Z 0.182 to 0.242. The handle's root starts at 0.235 and reaches 0.19 after
    // SlideTravel, so it stays on the track at both ends.
    body.Box({-0.0082f, CockingTube.Y + 0.001f, 0.212f}, {0.002f, 0.004f, 0.06f});  // The charging handle's track.
    body.Use(Parkerized).Rod(0.15f, 0.292f, 0.009f, 14, CockingTube);
    // Bridges the small gap between the receiver's front at 0.15 and the fore-end's start at
    // 0.152.
    body.Rod(0.148f, 0.154f, 0.02f, 14);
    body.Use(Blued).Pipe(0.26f, 0.332f, 0.0078f, 0.0045f, 14);
    body.Rod(0.296f, 0.302f, 0.0098f, 14);
    // Three lugs around the muzzle, a third of a turn apart. Pop ends each turn before the next
    // begins.
    for (int rib = 0; rib < 3; ++rib) {
        body.Push({}, Quaternion::Euler(0, 0, 120.0f * rib));
        body.Box({0, 0.0085f, 0.316f}, {0.005f, 0.004f, 0.01f}, 0.0008f).Pop();
    }
}

void AddSights(WeaponMesh& body) {
    const SightLine line = GunSights::GetDiy(ItemId::Smg);
    // The ring is centred on the sight line, so its opening is what the eye looks through. The
    // base added next has fixed numbers and has to be moved by hand if the line's rear point
    // moves.
    body.Use(Parkerized).Ring(line.RearZ - 0.002f, line.RearZ + 0.002f, 0.0085f, 0.0042f, 20, {0, line.RearY});
    body.Slab({{-0.116f, 0.032f}, {-0.082f, 0.032f}, {-0.092f, 0.04f}, {-0.108f, 0.04f}}, 0.009f, 0.0015f);
    body.Ring(line.FrontZ - 0.006f, line.FrontZ + 0.006f, 0.0115f, 0.0092f, 20, {0, line.FrontY});
    // The tower rises to 0.039, level with the top of the cocking tube. The post starts at 0.038,
    // so it is rooted in the tower.
    body.ExtrudeZ(
        {{-0.009f, -0.011f}, {0.009f, -0.011f}, {0.012f, 0}, {0.0095f, 0.039f}, {-0.0095f, 0.039f}, {-0.012f, 0}},
        0.274f, 0.29f, 0.0015f);
    body.FrontPost(line, 0.038f, 0.0022f, 0.005f);
}

// The butt pad's back face is the butt that the shoulder takes, where the anchors put it.
void AddStock(WeaponMesh& body) {
    // The shared anchor decides the gun's length; heel and the pad are worked out from it.
    const float butt = WeaponAnchors::GunPoints(ItemId::Smg).StockButt.Z;
    const float heel = butt + 0.011f;  // Where the stock meets the pad.
    // The rear points follow heel and the front ones are fixed. The underside stays in order only
    // while heel + 0.05 is behind -0.19.
    body.Use(Polymer).Slab({{-0.14f, 0.026f},
                            {-0.2f, 0.018f},
                            {heel, 0.016f},
                            {heel, -0.082f},
                            {heel + 0.02f, -0.082f},
                            {heel + 0.033f, -0.02f},
                            {heel + 0.05f, -0.01f},
                            {-0.19f, -0.008f},
                            {-0.14f, -0.016f}},
                           0.0155f, 0.005f);
    body.Use(Bore).Bar({0, -0.006f, -0.2f}, {0, -0.072f, heel + 0.015f}, 0.012f, 0.012f, 0.003f);
    // The back face falls exactly on butt. The front face is at butt + 0.012, which overlaps the
    // stock by 0.001 and closes the seam.
    body.Use(Wrap).Box({0, -0.033f, butt + 0.006f}, {0.036f, 0.106f, 0.012f}, 0.004f);
}

void AddMagazine(WeaponMesh& mag) {
    // Nine points run down from height -0.01 to -0.21 and bend forward with the square of the
    // distance. Halfway, at i = 4, the point is at height -0.11 and Z 0.08325; at the end Z is
    // 0.117. The 8.0f matters, since a whole-number division would give 0 until the last point.
    // offsetZ shifts the whole path.
    const auto curve = [](float offsetZ) {
        std::vector<Vector3> path;
        for (int i = 0; i <= 8; ++i)
            path.emplace_back(0, -0.01f - 0.2f * i / 8, 0.072f + offsetZ + 0.045f * Square(i / 8.0f));
        return path;
    };
    mag.Use(Parkerized).SweepYZ(curve(0), 0.0118f, 0.0145f, 0.002f);
    // The ribs follow the same curve, shifted by 0.006 either way, and stand 0.001 out from the
    // magazine's sides.
    for (const float rib : {-0.006f, 0.006f}) mag.SweepYZ(curve(rib), 0.0128f, 0.0018f, 0.0008f);
    // The floor plate sits just past the curve's last point and is tilted close to its slope
    // there, which is about 24 degrees. If the curve changes, the place and the angle both need
    // working out again.
    mag.Push({0, -0.214f, 0.119f}, Quaternion::Euler(-23, 0, 0));
    mag.Box({}, {0.027f, 0.01f, 0.034f}, 0.002f).Pop();
}

}  // namespace

void Smg(WeaponDraft& draft) {
    draft.Rig = Rig;
    AddReceiver(draft.Body);
    AddLower(draft.Body);
    // Has to come after the copy of Rig, so that the trigger's point isn't overwritten.
    draft.Rig.TriggerPoint = draft.Body.Use(Blued).Trigger(0.016f, -0.031f, 0.02f);
    AddForeEnd(draft.Body);
    AddSights(draft.Body);
    AddStock(draft.Body);
    AddMagazine(draft.Mag);
    draft.Slide.Use(Parkerized)
        .Bar({-0.011f, 0.03f, 0.235f}, {-0.026f, 0.036f, 0.252f}, 0.007f, 0.005f, 0.001f)
        .PinX({-0.008f, 0.03f, 0.235f}, 0.004f, 0.008f);
    // The knob starts short of the arm's outer end, so the two overlap, and then carries on
    // outward and forward.
    draft.Slide.Use(Polymer).Tube({-0.023f, 0.035f, 0.249f}, {-0.035f, 0.0395f, 0.259f}, 0.0055f, 0.0065f, 10);
}

}  // namespace OstrelKethra::Client::WeaponBuilders
