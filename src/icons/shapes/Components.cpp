/*
 * Assembles small icon models from lathed, swept, boxed and sheet pieces added to the caller's
 * IconMesh. The material set by Use and the placement set by At stay in force for later calls, so
 * statement order decides where a piece lands and how it looks. Lathe profiles list radius and
 * height, and box sizes are full extents: a height of 0.12 centred at 0.06 stands on the ground.
 */
#include "icons/shapes/Components.h"

#include <cmath>

namespace OstrelKethra::Client::IconModels {
namespace {

// How far a folded cloth's edge hangs down.
float Droop(float across, float edge, float depth) {
    // A step, not a slope: with edge 0.04 and depth 0.007, across 0.02 or 0.98 gives 0.007 and 0.5
    // gives 0. Callers subtract it from a sheet's lift.
    return across < edge || across > 1 - edge ? depth : 0;
}

// Sets materials but no placement, so the caller must call At first. The tyre profile ends on its
// first point to close the ring.
void AddWheel(IconMesh& mesh, Color tyre, Color hub) {
    mesh.Use(IconMat::Matte)
        .Lathe({{0.06f, -0.045f}, {0.11f, -0.05f}, {0.125f, 0}, {0.11f, 0.05f}, {0.06f, 0.045f}, {0.06f, -0.045f}}, 20,
               tyre);
    // Reaching 0.065, the hub overlaps the tyre's inner radius of 0.06 and leaves no gap.
    mesh.Use(IconMat::Metal).Lathe({{0, -0.03f}, {0.065f, -0.035f}, {0.065f, 0.035f}, {0, 0.03f}}, 16, hub);
}

// Leaves the mesh placed at this spool, so the caller must reset At before drawing anything
// centred. The height 0.008 matches the tin's inner floor in SewingKit.
void AddSpool(IconMesh& mesh, float angle, Color threadColor) {
    const IconMesh::Profile spool{{0, 0},           {0.022f, 0},      {0.022f, 0.006f}, {0.012f, 0.006f},
                                  {0.012f, 0.034f}, {0.022f, 0.034f}, {0.022f, 0.04f},  {0, 0.04f}};
    const IconMesh::Profile thread{
        {0.012f, 0.006f}, {0.019f, 0.007f}, {0.02f, 0.02f}, {0.019f, 0.033f}, {0.012f, 0.034f}};
    mesh.At({0.055f * std::cos(angle), 0.008f, 0.055f * std::sin(angle)});
    mesh.Use(IconMat::Planks).Lathe(spool, 14, C("c8a06a"));
    mesh.Use(IconMat::Cloth).Lathe(thread, 14, threadColor);
}

}  // namespace

void RopeCoil(IconMesh& mesh) {
    constexpr int Steps = 120;
    const IconMesh::Path rope = Trace(Steps, [](float along) {
        // The sine runs through 0.37 * 120 = 44.4 radians, about seven waves, so the radius wavers
        // between 0.076 and 0.084. Meanwhile the angle makes four turns, each rising 0.0125, less
        // than the rope's thickness of 0.022, so the turns press together.
        const float radius = 0.08f + 0.004f * std::sin(0.37f * Steps * along);
        return Vector3(radius * std::cos(8 * Pi * along), 0.012f + 0.05f * along, radius * std::sin(8 * Pi * along));
    });
    mesh.Use(IconMat::Cloth).At({}).Tube(rope, 0.011f, 8, C("b89a62"));
}

void Tarp(IconMesh& mesh) {
    mesh.Use(IconMat::Canvas);
    for (int layer = 0; layer < 4; ++layer) {
        const auto lift = [=](float u, float) {
            return 0.0025f * std::sin(11 * u + 1.3f * layer) - Droop(u, 0.04f, 0.007f);
        };
        mesh.At({0, 0.018f * layer, 0}, {0, 4.0f * layer - 6, 0})
            .Sheet(0.22f, 0.15f, 8, 6, lift, C(layer % 2 ? "285c94" : "2f6aa8"), 0.016f);
    }
    const IconMesh::Profile grommet{
        {0.006f, -0.002f}, {0.011f, -0.002f}, {0.011f, 0.002f}, {0.006f, 0.002f}, {0.006f, -0.002f}};
    mesh.Use(IconMat::Chrome);
    for (int i = 0; i < 4; ++i)
        mesh.At({0.06f * i - 0.09f, 0.072f, 0.068f}, {90, 0, 0}).Lathe(grommet, 12, C("c8a050"));
    // A closed loop round the stack: turn 0 and turn 1 give the same point, so the tube needs no
    // end caps.
    const IconMesh::Path cord = Trace(24, [](float turn) {
        return Vector3(0.04f, 0.04f + 0.048f * std::sin(TwoPi * turn), 0.082f * std::cos(TwoPi * turn));
    });
    mesh.Use(IconMat::Cloth).At({}).Tube(cord, 0.005f, 6, C("d8d0b8"), IconMesh::Ends::Open);
}

void FoldedCloth(IconMesh& mesh) {
    mesh.Use(IconMat::Canvas);
    for (int layer = 0; layer < 3; ++layer) {
        const auto lift = [=](float u, float) { return 0.003f * std::sin(9 * u + layer) - Droop(u, 0.05f, 0.008f); };
        mesh.At({0, 0.022f * layer, 0}, {0, 6.0f * layer, 0})
            .Sheet(0.22f, 0.16f, 6, 5, lift, C(layer == 2 ? "5a7a4a" : "4e6c40"), 0.02f);
    }
}

void SewingKit(IconMesh& mesh) {
    constexpr const char* Threads[] = {"c83a30", "e8e2d0", "3a62a8", "e0b030"};
    const IconMesh::Profile tin{{0, 0},          {0.1f, 0},        {0.102f, 0.004f}, {0.102f, 0.04f},
                                {0.095f, 0.04f}, {0.095f, 0.008f}, {0, 0.008f}};
    const IconMesh::Profile lid{{0, 0}, {0.104f, 0}, {0.106f, 0.012f}, {0, 0.012f}};
    const IconMesh::Profile needle{{0, -0.05f}, {0.0018f, -0.045f}, {0.0018f, 0.045f}, {0.0025f, 0.05f}, {0, 0.052f}};
    mesh.Use(IconMat::Metal).At({}).Lathe(tin, 28, C("7a8a96"));
    mesh.At({0.13f, 0.004f, -0.09f}, {0, 0, 8}).Lathe(lid, 28, C("b04a3a"));
    for (int spool = 0; spool < 4; ++spool) AddSpool(mesh, spool * Pi / 2 + 0.4f, C(Threads[spool]));
    // The last spool moved the mesh, so it goes back to the centre first.
    mesh.Use(IconMat::Cloth)
        .At({})
        .Blob({0, 0.028f, 0}, {0.03f, 0.02f, 0.03f}, 3, 0.02f, C("a83040"), 12);  // Pincushion.
    // The pincushion's top is at 0.028 + 0.02 = 0.048, so the needle, nearly flat after its 82
    // degree roll, lies just above it.
    mesh.Use(IconMat::Chrome).At({0, 0.05f, 0}, {0, 35, 82}).Lathe(needle, 6, C("d8dce0"));
}

void Circuit(IconMesh& mesh) {
    mesh.Use(IconMat::Satin).At({}).Box({0, 0.004f, 0}, {0.18f, 0.008f, 0.13f}, C("1e6a3a"));
    mesh.Use(IconMat::Matte).Box({-0.02f, 0.014f, 0}, {0.05f, 0.012f, 0.05f}, C("1a1a1c"));
    mesh.Box({0.05f, 0.016f, 0.03f}, {0.025f, 0.016f, 0.018f}, C("2a2a6a"));
    mesh.Use(IconMat::Chrome);
    for (int contact = 0; contact < 6; ++contact)
        mesh.Box({0.028f * contact - 0.07f, 0.0085f, -0.05f}, {0.006f, 0.001f, 0.03f}, C("d8b850"));
}

void WheelPair(IconMesh& mesh) {
    AddWheel(mesh.At({0.03f, 0.05f, 0.02f}), C("1c1c1e"), C("8a5a38"));
    // Pitched upright, this wheel needs its radius of 0.125 as its height; the flat one needs just
    // its half width of 0.05.
    AddWheel(mesh.At({-0.05f, 0.125f, -0.06f}, {90, 0, 0}), C("232325"), C("9a9ea4"));
}

void EngineBits(IconMesh& mesh) {
    mesh.Use(IconMat::Metal).At({}).Box({0, 0.05f, 0}, {0.2f, 0.1f, 0.11f}, C("5e6266"));
    mesh.Box({0, 0.11f, 0}, {0.18f, 0.025f, 0.09f}, C("7a5a40"));
    mesh.Use(IconMat::Chrome);
    for (int stud = 0; stud < 4; ++stud)
        mesh.Box({0.044f * stud - 0.066f, 0.135f, 0}, {0.014f, 0.03f, 0.014f}, C("c8ccd2"));
    const IconMesh::Profile pulley{{0, -0.01f}, {0.04f, -0.01f}, {0.04f, 0.01f}, {0, 0.01f}};
    // The roll turns the pulley's axis along x. Centred at 0.11 with half thickness 0.01, it
    // starts right at the block's end.
    mesh.Use(IconMat::Matte).At({0.11f, 0.05f, 0}, {0, 0, 90}).Lathe(pulley, 18, C("2a2a2a"));
}

void Battery(IconMesh& mesh) {
    constexpr Vector3 Terminal = Vector3::Uniform(0.02f);
    mesh.Use(IconMat::Satin).At({}).Box({0, 0.06f, 0}, {0.2f, 0.12f, 0.12f}, C("1e1f22"));
    mesh.Box({0, 0.124f, 0}, {0.2f, 0.01f, 0.12f}, C("30323a"));
    mesh.Use(IconMat::Metal).Box({-0.07f, 0.138f, 0.03f}, Terminal, C("b03028"));
    mesh.Box({0.07f, 0.138f, 0.03f}, Terminal, C("2a4a9a"));
    mesh.Use(IconMat::Matte).Box({0, 0.15f, -0.02f}, {0.12f, 0.008f, 0.012f}, C("3a3a3a"));
}

}  // namespace OstrelKethra::Client::IconModels
