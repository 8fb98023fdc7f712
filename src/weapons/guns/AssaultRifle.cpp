// A gas-operated rifle with a stamped receiver, wooden furniture and a curved magazine.

#include <vector>

#include "shared/combat/anchors/AnchorSets.h"
#include "weapons/WeaponBuilders.h"

namespace OstrelKethra::Client::WeaponBuilders {
namespace {

using namespace WeaponArt;

// Grip and GripAxis also shape the wooden grip in AddStock, so moving them moves the wood with the
// hand. MagOut points down and forwards, the way the magazine curves, and is about one unit long.
// Muzzle lies 0.002 beyond the end of the barrel's last piece, at z 0.476.
constexpr WeaponRig Rig{.Grip = {0, -0.09f, -0.075f},
                        .GripAxis = {0, 0.91f, 0.41f},
                        .Support = {0, -0.018f, 0.24f},
                        .Muzzle = {0, 0, 0.478f},
                        .Eject = {0.017f, 0.006f, -0.01f},
                        .EjectDir = {1, 0.6f, -0.1f},
                        .CaseLength = 0.039f,
                        .CaseRadius = 0.0056f,
                        .Hip = {0.15f, -0.17f, 0.29f},
                        .HipEuler = {2, -7.5f, -6},
                        .MagOut = {0, -0.94f, 0.34f},
                        .SlideTravel = {0, 0, -0.1f},
                        .Kick = 0.032f,
                        .Rise = 3.2f,
                        .Flash = 0.17f};
constexpr Vector2 GasTube{0, 0.026f};
// The rail is placed by its top: its base is this height less RailHeight, so a change of
// RailHeight leaves the top at 0.05.
constexpr float RailTop = 0.05f;

void AddReceiver(WeaponMesh& body) {
    // Slab outlines are (z, y) points of the side view. The front face at z 0.104 is where the
    // lower handguard and the rear sight's base begin, so the three have to move together.
    body.Use(Parkerized)
        .Slab({{-0.158f, 0.026f},
               {0.052f, 0.026f},
               {0.062f, 0.041f},
               {0.104f, 0.041f},
               {0.104f, -0.028f},
               {0.09f, -0.036f},
               {0.036f, -0.036f},
               {0.03f, -0.034f},
               {-0.11f, -0.036f},
               {-0.158f, -0.032f}},
              0.0158f, 0.0016f);
    body.BoxPair({0.0155f, -0.018f, 0.062f}, {0.002f, 0.009f, 0.034f}, 0.0009f);
    body.Strap({{0.038f, -0.034f}, {0.036f, -0.056f}, {0.028f, -0.064f}, {-0.024f, -0.064f}, {-0.04f, -0.058f}}, 0.012f,
               0.0025f);
    body.Rail(-0.02f, 0.1f, RailTop - WeaponMesh::RailHeight, 0.0078f);
    // The top cover. Its rear sections grow from 0.3 through 0.75 to 1 within 0.033 of length,
    // which rounds the end off instead of cutting it square.
    body.Use(Blued).LoftZ(
        Outlines::HalfRound(0.0152f, 0.022f, 12),
        {{-0.158f, 0.9f, 0.3f, 0.021f}, {-0.146f, 1, 0.75f, 0.021f}, {-0.125f, 1, 1, 0.021f}, {0.1f, 1, 1, 0.021f}});
    // Each rib is 0.006 long, and its outline is 0.0006 wider and 0.0009 taller than the cover's.
    // With equal outlines the two surfaces would coincide and the ribs would not show.
    for (const float z : {-0.115f, -0.085f, -0.055f})
        body.LoftZ(Outlines::HalfRound(0.0158f, 0.0229f, 12), {{z - 0.003f, 1, 1, 0.021f}, {z + 0.003f, 1, 1, 0.021f}});
    body.Box({0, 0.03f, -0.157f}, {0.009f, 0.007f, 0.008f}, 0.0015f);                             // The cover's catch.
    body.Bar({0.0168f, -0.004f, -0.105f}, {0.0168f, -0.008f, -0.012f}, 0.0016f, 0.01f, 0.0005f);  // The safety lever.
    body.Bar({0, -0.04f, 0.041f}, {0, -0.066f, 0.044f}, 0.011f, 0.003f, 0.0006f);  // The magazine's catch.
    // Rivets are listed as (z, y) like the outlines, so X goes into the z place: {0.088, 0.02}
    // ends up at y 0.02, z 0.088.
    for (const Vector2 rivet :
         {Vector2{0.088f, 0.02f}, {0.088f, 0.004f}, {0.1f, 0.012f}, {-0.12f, 0.022f}, {-0.1f, 0.022f}, {0.07f, 0.035f}})
        body.RivetPair({0.0163f, rivet.Y, rivet.X}, 0.0022f);
    body.Use(Bright).PinX({0, -0.024f, -0.004f}, 0.0022f, 0.033f).PinX({0, -0.02f, -0.04f}, 0.0022f, 0.033f);
    // The dark slot behind the bolt carrier, from z -0.075 to 0.055. Its outer face, at x 0.0161,
    // lies under the carrier's at 0.017, so the carrier covers it until it moves back.
    body.Use(Bore).Box({0.0156f, 0.009f, -0.01f}, {0.001f, 0.015f, 0.13f});
}

void AddHandguards(WeaponMesh& body) {
    body.Use(WoodWorn).LoftZ(Outlines::UShape(0.023f, 0.034f, 12), {{0.104f, 0.8f, 1.3f, -0.007f},
                                                                    {0.125f, 0.98f, 1.55f, -0.009f},
                                                                    {0.16f, 1, 1.5f, -0.009f},
                                                                    {0.25f, 0.9f, 1.4f, -0.008f},
                                                                    {0.332f, 0.78f, 1.15f, -0.005f}});
    body.LoftZ(Outlines::HalfRound(0.0165f, 0.021f, 10), {{0.15f, 0.92f, 1.1f, 0.015f},
                                                          {0.17f, 1, 1.2f, 0.015f},
                                                          {0.3f, 1, 1.15f, 0.015f},
                                                          {0.33f, 0.88f, 1.05f, 0.015f}});
    // The metal cap starts at z 0.329, before the wood ends at 0.332 and 0.33, and so hides both
    // end faces.
    body.Use(Parkerized)
        .ExtrudeZ({{-0.011f, -0.028f},
                   {0.011f, -0.028f},
                   {0.0185f, -0.012f},
                   {0.0185f, 0.008f},
                   {0.014f, 0.029f},
                   {0.007f, 0.0385f},
                   {-0.007f, 0.0385f},
                   {-0.014f, 0.029f},
                   {-0.0185f, 0.008f},
                   {-0.0185f, -0.012f}},
                  0.329f, 0.338f, 0.0012f);
    // Dark filling inside the wood, over the upper guard's length from z 0.15 to 0.33.
    body.Use(Bore).Box({0, 0.012f, 0.24f}, {0.026f, 0.008f, 0.18f});
}

void AddBarrel(WeaponMesh& body) {
    // The barrel starts 0.004 inside the receiver's front face, so no gap shows at the joint.
    body.Use(Blued).Taper(0.1f, 0.44f, 0.0098f, 0.0092f, 14);
    body.Rod(0.15f, 0.368f, 0.0082f, 12, GasTube);
    // The gas block. Its upper rear part spans y 0.017 to 0.035, whose middle is GasTube's 0.026,
    // and the tube ends inside it at z 0.368.
    body.Use(Parkerized)
        .Slab({{0.362f, 0.035f},
               {0.372f, 0.035f},
               {0.394f, 0.01f},
               {0.394f, -0.012f},
               {0.372f, -0.012f},
               {0.372f, 0.008f},
               {0.362f, 0.017f}},
              0.0095f, 0.003f);
    body.Pipe(0.432f, 0.476f, 0.0118f, 0.0055f, 14);
    for (const float z : {0.452f, 0.465f}) body.Use(Bore).BoxPair({0.0108f, 0, z}, {0.0024f, 0.008f, 0.007f});
    // This thin rod under the barrel ends at z 0.414, inside the front sight's base, which spans
    // 0.406 to 0.428.
    body.Use(Bright).Rod(0.33f, 0.414f, 0.0024f, 8, {0, -0.0168f});
}

void AddSights(WeaponMesh& body) {
    // Notch and post are both built from this one line, so a change to it moves them together. The
    // blocks below them have fixed places and do not follow.
    const SightLine line = GunSights::GetDiy(ItemId::AssaultRifle);
    body.Use(Parkerized)
        .Slab({{0.104f, 0}, {0.152f, 0}, {0.152f, 0.047f}, {0.14f, 0.05f}, {0.104f, 0.042f}}, 0.0125f, 0.002f);
    body.Slab(
        {{0.406f, -0.02f}, {0.428f, -0.02f}, {0.428f, 0.014f}, {0.423f, 0.047f}, {0.411f, 0.047f}, {0.406f, 0.014f}},
        0.0075f, 0.002f);
    body.Rod(0.404f, 0.43f, 0.012f, 14);
    // Multiplying x by the side mirrors the outline. The guards stand 0.01 apart at the foot and
    // 0.0176 at the top, which leaves room for the post between them.
    for (const float side : {-1.0f, 1.0f}) {  // The post's guards.
        body.ExtrudeZ({{0.005f * side, 0.044f},
                       {0.0085f * side, 0.044f},
                       {0.012f * side, 0.053f},
                       {0.0105f * side, 0.064f},
                       {0.0088f * side, 0.064f},
                       {0.0098f * side, 0.053f}},
                      0.412f, 0.422f);
    }
    body.Use(Blued).RearNotch(line, 0.047f, 0.019f, 0.0044f);
    body.PinX({0, 0.047f, 0.128f}, 0.0035f, 0.03f, 10);
    body.FrontPost(line, 0.046f, 0.003f, 0.004f);
}

// The butt plate's back face is the butt that the shoulder takes, where the anchors put it.
void AddStock(WeaponMesh& body) {
    const float butt = WeaponAnchors::GunPoints(ItemId::AssaultRifle).StockButt.Z;
    // With a butt at -0.4 the wood ends at -0.387 and the plate begins at -0.386, an overlap of
    // 0.001. The heel has to stay behind z -0.28, the outline's last fixed point before it, or the
    // outline doubles back on itself.
    const float heel = butt + 0.013f;  // Where the wood meets the plate.
    body.Use(WoodWorn).Slab(Outlines::PistolGrip(Rig.Grip, Rig.GripAxis, {0.045f, 0.019f, -0.034f}), 0.0148f, 0.0055f);
    body.Slab({{-0.156f, 0.018f},
               {-0.25f, -0.002f},
               {-0.28f, 0.002f},
               {heel, -0.004f},
               {heel, -0.118f},
               {-0.25f, -0.05f},
               {-0.156f, -0.03f}},
              0.0172f, 0.0075f);
    // Only the points at y -0.012 and -0.112 reach the butt itself. Between them the face is 0.003
    // further forward, which makes it slightly hollow.
    body.Use(Parkerized)
        .Slab({{heel + 0.001f, -0.002f},
               {butt + 0.003f, -0.003f},
               {butt, -0.012f},
               {butt + 0.003f, -0.06f},
               {butt, -0.112f},
               {butt + 0.004f, -0.122f},
               {heel + 0.001f, -0.12f}},
              0.018f, 0.003f);
    body.Bar({0, 0.0195f, -0.156f}, {0, 0.0105f, -0.198f}, 0.012f, 0.003f, 0.0008f);  // The tang.
}

void AddMagazine(WeaponMesh& mag) {
    // Eleven points down the magazine's middle. The squared term bends it more towards the bottom:
    // it starts at y -0.035, z 0.062, passes y -0.135, z 0.0905 halfway and ends at y -0.235, z
    // 0.164. The offset shifts the whole line along z, so that the ribs follow the same bend.
    const auto curve = [](float offsetZ) {
        std::vector<Vector3> path;
        for (int i = 0; i <= 10; ++i) {
            const float along = i / 10.0f;
            path.emplace_back(0, -0.035f - 0.2f * along, 0.062f + offsetZ + 0.09f * Square(along) + 0.012f * along);
        }
        return path;
    };
    mag.Use(Parkerized).SweepYZ(curve(0), 0.0135f, 0.0178f, 0.002f);
    for (const float rib : {-0.007f, 0.007f}) mag.SweepYZ(curve(rib), 0.0146f, 0.002f, 0.0009f);
    // The floor plate sits just past the end of the curve. There z grows by 0.192 for each 0.2 of
    // drop, about 44 degrees, which the turn of 42 nearly matches. Changing the curve means
    // changing this place and angle too.
    mag.Push({0, -0.238f, 0.166f}, Quaternion::Euler(-42, 0, 0));
    mag.Box({}, {0.031f, 0.009f, 0.041f}, 0.002f).Pop();
}

void AddBoltCarrier(WeaponMesh& slide) {
    slide.Use(Bright).Box({0.0145f, 0.01f, 0.005f}, {0.005f, 0.012f, 0.096f}, 0.0012f);
    slide.Bar({0.015f, 0.012f, 0.044f}, {0.034f, 0.015f, 0.047f}, 0.007f, 0.005f, 0.0012f);
    // The knob starts at x 0.031, inside the handle that ends at 0.034, so the two join.
    slide.Use(Parkerized).Tube({0.031f, 0.0145f, 0.0465f}, {0.045f, 0.017f, 0.049f}, 0.0048f, 0.006f, 10);
}

}  // namespace

// The rig is copied first because the trigger's point is known only once the trigger is built.
// Copied later, it would overwrite that point. Body, magazine and carrier go to separate meshes,
// as they move separately.
void AssaultRifle(WeaponDraft& draft) {
    draft.Rig = Rig;
    AddReceiver(draft.Body);
    draft.Rig.TriggerPoint = draft.Body.Use(Blued).Trigger(0, -0.034f, 0.022f);
    AddHandguards(draft.Body);
    AddBarrel(draft.Body);
    AddSights(draft.Body);
    AddStock(draft.Body);
    AddMagazine(draft.Mag);
    AddBoltCarrier(draft.Slide);
}

}  // namespace OstrelKethra::Client::WeaponBuilders
