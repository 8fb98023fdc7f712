/*
 * Builds vessels, boxes and bags from primitives that share the mesh's current material and
 * placement. Labels, straps and trims are separate pieces set a fraction outside the surface they
 * cover, since coinciding faces would flicker. Some functions draw on state left by an earlier
 * call: Cans continues from where TinCan stopped, and the lid handle takes its caller's material.
 */
#include "icons/shapes/Containers.h"

#include <cmath>

namespace OstrelKethra::Client::IconModels {
namespace {

constexpr auto Open = IconMesh::Ends::Open;

// Just an outer wall, with no thickness and no ends, so it must be wrapped round a body. Callers
// pass a slightly larger radius than the body's, such as 0.0425 over the bottle's 0.042.
IconMesh::Profile Band(float radius, float from, float to) {
    return {{radius, from}, {radius, to}};
}

// Assumes a box 0.1 tall, as both callers draw, because the mount height is fixed. Takes the
// material in force and leaves the mesh moved up to the lid.
void AddLidHandle(IconMesh& mesh, float height, float radius, Color color) {
    mesh.At({0, 0.105f, 0})
        .Tube({{-0.05f, 0, 0}, {-0.04f, height, 0}, {0.04f, height, 0}, {0.05f, 0, 0}}, radius, 6, color);
}

}  // namespace

void Canteen(IconMesh& mesh) {
    const Color webbing = C("6a5a3a");
    const IconMesh::Profile body{{0, 0},          {0.05f, 0.004f}, {0.075f, 0.03f},  {0.082f, 0.08f},
                                 {0.076f, 0.13f}, {0.05f, 0.16f},  {0.018f, 0.175f}, {0.016f, 0.19f}};
    // Half a circle in the xy plane: it starts at (0.09, 0.18), peaks at (0, 0.27) and comes down
    // at (-0.09, 0.18).
    const IconMesh::Path strap = Trace(
        16, [](float along) { return Vector3(0.09f * std::cos(Pi * along), 0.18f + 0.09f * std::sin(Pi * along), 0); });
    mesh.Use(IconMat::Metal).At({}).Lathe(body, 24, TwoTone(C("7a8478"), 3, C("8e9a8c")), 0.5f);
    // Both the radius and the last factor are slightly above the body's, 0.52 against 0.5, so the
    // band stays outside it on the narrow sides too.
    mesh.Use(IconMat::Canvas).Lathe(Band(0.0835f, 0.06f, 0.1f), 24, webbing, 0.52f);
    mesh.Use(IconMat::Cloth).Tube(strap, 0.007f, 6, webbing, Open, 0.35f);
    mesh.Use(IconMat::Satin).At({0, 0.19f, 0}).Cylinder(0.02f, 0.022f, 14, C("3a3a36"), C("4a4a44"));
}

void Bottle(IconMesh& mesh) {
    const IconMesh::Profile bottle{{0, 0},         {0.04f, 0.002f}, {0.042f, 0.02f}, {0.042f, 0.15f},
                                   {0.03f, 0.19f}, {0.015f, 0.21f}, {0.015f, 0.24f}};
    mesh.Use(IconMat::Gloss).At({}).Lathe(bottle, 20, TwoTone(C("4aa0d8"), 4, C("8cc8ea")));
    mesh.Use(IconMat::Matte).Lathe(Band(0.0425f, 0.06f, 0.12f), 20, C("e8f0f6"));
    // The profile stops at radius 0.015 without returning to the axis; the wider cap hides that
    // open neck.
    mesh.Use(IconMat::Satin).At({0, 0.24f, 0}).Cylinder(0.017f, 0.025f, 14, C("1e5aa0"), C("2a6ab0"));
}

void TinCan(IconMesh& mesh) {
    const IconMesh::Profile can{{0, 0}, {0.045f, 0}, {0.046f, 0.006f}, {0.046f, 0.104f}, {0.045f, 0.11f}, {0, 0.11f}};
    mesh.Use(IconMat::Chrome).At({}).Lathe(can, 24, C("b8bcc0"));
    mesh.Use(IconMat::Satin).Lathe(Band(0.0465f, 0.02f, 0.09f), 24, C("c85a28"));
}

void Cans(IconMesh& mesh) {
    TinCan(mesh);
    // Relies on TinCan leaving the satin material and the origin in place. The radius tops the
    // label's 0.0465, so this stripe shows over it.
    mesh.Lathe(Band(0.0468f, 0.045f, 0.065f), 24, C("e8d8a8"));
    const IconMesh::Profile lying{{0, -0.055f},    {0.04f, -0.055f}, {0.041f, -0.05f},
                                  {0.041f, 0.05f}, {0.04f, 0.055f},  {0, 0.055f}};
    // Rolled on its side, the can touches the ground because its centre height equals its radius,
    // 0.041. The label after it reuses this placement.
    mesh.Use(IconMat::Chrome).At({0.1f, 0.041f, 0.03f}, {0, 25, 90}).Lathe(lying, 24, C("b8bcc0"));
    mesh.Use(IconMat::Satin).Lathe(Band(0.0415f, -0.035f, 0.035f), 24, C("3a7a3a"));
}

void Canister(IconMesh& mesh) {
    mesh.Use(IconMat::Satin).At({}).Box({0, 0.12f, 0}, {0.18f, 0.24f, 0.08f}, C("a8261c"));
    mesh.Use(IconMat::Metal).At({0.05f, 0.24f, 0}).Cylinder(0.015f, 0.03f, 10, C("b8b8b0"), C("888880"));
}

void Crate(IconMesh& mesh) {
    mesh.Use(IconMat::Planks).At({}).Box({0, 0.08f, 0}, {0.18f, 0.16f, 0.18f}, C("b08a5a"));
    // Wider than the crate by 0.004, so the band stands out 0.002 on each side.
    mesh.Use(IconMat::Iron).Box({0, 0.08f, 0}, {0.184f, 0.02f, 0.184f}, C("6a6e74"));
}

void ToolBox(IconMesh& mesh) {
    mesh.Use(IconMat::Satin).At({}).Box({0, 0.05f, 0}, {0.22f, 0.1f, 0.11f}, C("b83a22"), C("c84a2a"));
    mesh.Use(IconMat::Metal).Box({0, 0.1f, 0}, {0.224f, 0.01f, 0.114f}, C("8a8e94"));
    AddLidHandle(mesh, 0.035f, 0.006f, C("4a4a4a"));
}

void MedKit(IconMesh& mesh) {
    const Color red = C("c81e1e");
    mesh.Use(IconMat::Satin).At({}).Box({0, 0.05f, 0}, {0.22f, 0.1f, 0.15f}, C("e8e4dc"), C("f4f0ea"));
    mesh.Use(IconMat::Gloss).Box({0, 0.1015f, 0}, {0.09f, 0.004f, 0.028f}, red);
    // Crosses the first bar at the same height; sharing one colour keeps the overlap from showing.
    mesh.Box({0, 0.1015f, 0}, {0.028f, 0.004f, 0.09f}, red);
    mesh.Box({0, 0.05f, -0.0755f}, {0.06f, 0.02f, 0.002f}, red);                              // Label.
    mesh.Use(IconMat::Metal).Box({0, 0.07f, -0.077f}, {0.22f, 0.006f, 0.004f}, C("9a9a9a"));  // The lid's seam.
    AddLidHandle(mesh.Use(IconMat::Matte), 0.03f, 0.007f, C("3a3a3a"));
}

void Bandage(IconMesh& mesh) {
    const IconMesh::Profile roll{{0.015f, -0.045f}, {0.045f, -0.045f}, {0.046f, 0}, {0.045f, 0.045f}, {0.015f, 0.045f}};
    // Takes the distance from the centre as a share of the radius. Below 0.34 it is the dark core,
    // matching the roll's hole of 0.015 in 0.045; beyond that, rings alternate: 0.56 gives 5.04,
    // rounds to 5 and takes the darker tone.
    const auto layers = [](float out) {
        return C(out < 0.34f ? "6a6058" : RoundToInt(9 * out) % 2 ? "d8d0c2" : "f4f0e8");
    };
    mesh.Use(IconMat::Cloth).At({0, 0.045f, 0}, {0, 0, 90}).Lathe(roll, 20, C("ece6da"));
    mesh.Use(IconMat::Matte);
    // The roll's profile has no end faces, so these discs close it. They are drawn in the roll's
    // turned frame, where up and down point along its axis, and sit 0.0002 beyond its ends.
    for (const Vector3 end : {Vector3::Up, Vector3::Down}) mesh.Disc(end * 0.0452f, end, 0.045f, 20, layers, 9);
    const auto tailLift = [](float, float v) { return 0.002f + 0.004f * (1 - v); };
    mesh.Use(IconMat::Cloth).At({0, 0.003f, 0.05f}).Sheet(0.088f, 0.12f, 2, 6, tailLift, C("e8e2d6"), 0.003f);
}

void SleepingBag(IconMesh& mesh) {
    const IconMesh::Profile roll{{0, -0.3f},      {0.1f, -0.3f}, {0.125f, -0.27f}, {0.13f, 0},
                                 {0.125f, 0.27f}, {0.1f, 0.3f},  {0, 0.3f}};
    const auto layers = [](float out) { return C(RoundToInt(6 * out) % 2 ? "5e7e52" : "c8b48a"); };
    mesh.Use(IconMat::Canvas).At({0, 0.13f, 0}, {0, 0, 90}).Lathe(roll, 20, C("7fa070"));
    mesh.Use(IconMat::Matte).Disc({0, 0.3005f, 0}, Vector3::Up, 0.11f, 20, layers, 6);
    mesh.Use(IconMat::Cloth);
    // The hoops use the roll's frame too, and close on themselves, so their ends can stay open.
    for (const float strap : {-0.17f, 0.17f}) mesh.Tube(Hoop(20, 0.133f, strap), 0.01f, 5, C("4a3420"), Open, 0.4f);
}

void Backpack(IconMesh& mesh) {
    const Color leather = C("5a4028");
    mesh.Use(IconMat::Canvas).At({0, 0.2f, 0}).Blob({}, {0.17f, 0.21f, 0.11f}, 7, 0.04f, C("b8955e"), 18);
    mesh.At({0, 0.37f, -0.02f}, {-12, 0, 0}).Blob({}, {0.165f, 0.06f, 0.12f}, 8, 0.03f, C("8a6a3e"), 14);  // Flap.
    mesh.At({0, 0.14f, -0.1f}).Blob({}, {0.11f, 0.08f, 0.05f}, 9, 0.03f, C("9a7a4a"), 12);                 // Pocket.
    // Flap and pocket each moved the mesh; the straps and buckles below are measured from the
    // ground.
    mesh.At({});
    for (const float side : {-1, 1}) {
        const IconMesh::Path shoulderStrap{
            {0.08f * side, 0.38f, 0.1f}, {0.1f * side, 0.25f, 0.15f}, {0.09f * side, 0.06f, 0.11f}};
        mesh.Use(IconMat::Cloth).Tube(shoulderStrap, 0.016f, 6, leather, IconMesh::Ends::Capped, 0.4f);
        mesh.Box({0.05f * side, 0.35f, -0.12f}, {0.02f, 0.08f, 0.008f}, leather);
        mesh.Use(IconMat::Metal).Box({0.05f * side, 0.31f, -0.125f}, {0.03f, 0.04f, 0.01f}, C("b0a080"));
    }
}

}  // namespace OstrelKethra::Client::IconModels
