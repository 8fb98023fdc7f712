// A workshop submachine gun: a tube receiver, a slotted barrel shroud, wooden furniture and a drum.

#include "content/weapons/PartModels.h"
#include "settings/Convert.h"

namespace OstrelKethra::Client::PartModels {
namespace {

using namespace WeaponArt;

// Given as (x, y), so the tube lies 0.006 above the z axis that the shroud is drawn round: its top
// comes to 0.006 + 0.0215 = 0.0275.
constexpr Vector2 ReceiverAxis{0, 0.006f};
// With the drum's radius of 0.066 its top stands at -0.032, level with the receiver's underside,
// and the wider rims reach up to -0.0295, just into it.
constexpr Vector2 DrumAxis{0, -0.098f};
// A change here moves the rail, but not the 0.042 that AddSights hands to RearNotch and FrontPost.
constexpr float RailTop = 0.042f;
constexpr Color32 Walnut{170, 120, 95};

void AddReceiver(WeaponMesh& body) {
    // Use holds for what is drawn after it until the next Use, so the order of these calls decides
    // the materials.
    body.Use(DiySteel, DarkSteel).Rod(-0.145f, 0.125f, 0.0215f, 18, ReceiverAxis);
    body.Taper(-0.162f, -0.145f, 0.018f, 0.0235f, 18, ReceiverAxis);
    body.Rod(-0.145f, -0.135f, 0.0235f, 18, ReceiverAxis);
    // Slab outlines are (z, y) points, and the thickness is half the width: this one reaches x =
    // 0.0165 on both sides, where the rivets below sit.
    body.Slab({{-0.14f, 0}, {0.115f, 0}, {0.115f, -0.03f}, {-0.14f, -0.032f}}, 0.0165f, 0.002f);
    body.Box({0, 0.03f, 0.02f}, {0.013f, 0.01f, 0.1f}, 0.001f);
    body.Rail(-0.035f, 0.075f, RailTop - WeaponMesh::RailHeight, 0.0078f);
    body.Strap({{0.048f, -0.03f}, {0.047f, -0.051f}, {0.039f, -0.059f}, {0.002f, -0.059f}, {-0.012f, -0.054f}}, 0.011f,
               0.003f);
    body.Use(DiyBlade).Trigger(0.016f, -0.031f, 0.02f);
    for (const float z : {-0.115f, -0.04f, 0.035f, 0.1f}) body.RivetPair({0.0165f, -0.021f, z}, 0.0028f);
    // The openings are not cut. Black plates stand in for them, with their outer faces at 0.0207 +
    // 0.001 = 0.0217, a hair outside the tube's 0.0215.
    body.Use(DiyPaint, Soot)
        .Box({0.0207f, 0.01f, 0.03f}, {0.002f, 0.011f, 0.044f})
        .Box({-0.0207f, 0.01f, 0.045f}, {0.002f, 0.005f, 0.075f});
}

void AddShroud(WeaponMesh& body, float muzzleZ) {
    body.Use(DiySteel, DarkSteel).Rod(0.125f, 0.315f, 0.0175f, 18);
    body.Rod(0.122f, 0.134f, 0.0225f, 18, {0, 0.004f});
    body.Taper(0.315f, 0.324f, 0.0175f, 0.01f, 18);
    body.Use(DiyBlade, {120, 120, 120}).Ring(0.32f, muzzleZ, 0.0082f, 0.0048f, 14);
    // Blocks the bore with a black plug of the ring's inner radius. The muzzle anchor has to lie
    // beyond 0.33, or the plug would stick out of the barrel.
    body.Use(DiyPaint, Soot).Rod(0.324f, 0.33f, 0.0048f, 14);
    // Three rows of five dark slots, turned about the barrel. They start 0.029 apart and are 0.019
    // long, so 0.01 of steel shows between them. Without the Pop, the turns would add up from row
    // to row.
    for (const float roll : {-62.0f, 0.0f, 62.0f}) {
        body.Push({}, Quaternion::Euler(0, 0, roll));
        for (int slot = 0; slot < 5; ++slot)
            body.Box({0, 0.0166f, 0.153f + 0.029f * slot}, {0.0075f, 0.0022f, 0.019f}, 0.0005f);
        body.Pop();
    }
}

void AddSights(WeaponMesh& body) {
    const SightLine line = GunSights::GetReal(ItemId::DrumSmg);
    body.Use(DiySteel, DarkSteel)
        .Slab({{-0.14f, 0.024f}, {-0.104f, 0.024f}, {-0.124f, 0.043f}, {-0.136f, 0.043f}}, 0.009f, 0.0012f);
    body.RearNotch(line, 0.042f, 0.018f, 0.005f);
    // The foot of the front sight is fixed around z = 0.3, while the ring and the post follow the
    // sight line. If FrontZ moves, this outline has to move with it.
    body.Slab({{0.288f, 0.014f}, {0.312f, 0.014f}, {0.306f, 0.043f}, {0.294f, 0.043f}}, 0.0055f, 0.0012f);
    body.Ring(line.FrontZ - 0.005f, line.FrontZ + 0.005f, 0.0125f, 0.0108f, 20, {0, line.FrontY});
    body.FrontPost(line, 0.042f, 0.0026f, 0.005f);
}

void AddFurniture(WeaponMesh& body, const WeaponAnchors::Set& anchors) {
    const float butt = anchors.StockButt.Z;
    body.Use(DiyWood, Walnut)
        .Slab(Outlines::PistolGrip(ToVector3(anchors.Grip), ToVector3(anchors.GripAxis), {0.047f, 0.019f, -0.03f}),
              0.0148f, 0.0055f);
    body.LoftZ(Outlines::UShape(0.021f, 0.034f, 10), {{0.118f, 0.85f, 1, -0.013f},
                                                      {0.14f, 1, 1.1f, -0.013f},
                                                      {0.24f, 1, 1, -0.012f},
                                                      {0.27f, 0.8f, 0.75f, -0.009f}});
    // The wood stops 0.008 short of the butt anchor, and the tape pad fills the rest, overlapping
    // it by 0.002. The anchor must stay behind -0.248, or the outline would fold back over its
    // point at -0.24.
    body.Slab({{-0.138f, 0},
               {-0.21f, -0.006f},
               {-0.24f, 0.01f},
               {butt + 0.008f, 0.012f},
               {butt + 0.008f, -0.092f},
               {-0.21f, -0.042f},
               {-0.138f, -0.032f}},
              0.017f, 0.007f);
    body.Use(DiyTape).Box({0, -0.04f, butt + 0.005f}, {0.036f, 0.11f, 0.01f}, 0.003f);
}

void AddDrum(WeaponMesh& drum) {
    drum.Use(DiySteel, {120, 124, 120}).Rod(0.059f, 0.097f, 0.066f, 28, DrumAxis);
    // The rims overlap the ends of the drum by 0.001, so that no two faces share a plane.
    drum.Rod(0.054f, 0.06f, 0.0685f, 28, DrumAxis);
    drum.Rod(0.096f, 0.102f, 0.0685f, 28, DrumAxis);
    drum.Taper(0.051f, 0.054f, 0.04f, 0.046f, 28, DrumAxis);
    drum.Box({0, -0.025f, 0.078f}, {0.024f, 0.03f, 0.038f}, 0.002f);
    drum.Use(DiyBlade).Rod(0.047f, 0.106f, 0.009f, 12, DrumAxis);
    drum.Box({DrumAxis, 0.107f}, {0.04f, 0.009f, 0.004f}, 0.0012f);  // The winding key.
}

}  // namespace

void DrumSmg(const WeaponAnchors::Set& anchors, Parts& parts) {
    // A map keeps its references valid while other entries are added, so `body` may be held while
    // the magazine and the bolt are created.
    WeaponMesh& body = parts[WeaponAnchors::Body];
    AddReceiver(body);
    AddShroud(body, anchors.Muzzle.Z);
    AddSights(body);
    AddFurniture(body, anchors);
    AddDrum(parts[WeaponAnchors::Mag]);
    WeaponMesh& bolt = parts[WeaponAnchors::Bolt];
    // The bolt's face reaches x = 0.0205 + 0.0016 = 0.0221, just past the black plate at 0.0217,
    // and so shows in the opening. The handle on the other side rests near the front of its slot,
    // which runs from z = 0.0075 to 0.0825.
    bolt.Use(DiyBlade)
        .Box({0.0205f, 0.01f, 0.033f}, {0.0032f, 0.008f, 0.036f}, 0.001f)
        .PinX({-0.028f, 0.01f, 0.075f}, 0.003f, 0.018f);
    bolt.PinX({-0.041f, 0.01f, 0.075f}, 0.0065f, 0.012f, 12);
}

}  // namespace OstrelKethra::Client::PartModels
