// The workbench. Its top is 0.9 m high, with the tool board along the back edge.
#include "meshes/models/Palette.h"
#include "meshes/objects/Deployables.h"

namespace OstrelKethra::Client::Models {
namespace {

// The vice stands on the bare wood, clear of the steel plate, whose left edge is at 0.3 - 0.46 =
// -0.16.
constexpr float ViceX = -0.52f;
// The board's front face is at -0.425 + 0.0125 = -0.4125, so a thin tool centred here shows in
// front of it: the saw blade, 0.006 thick, spans -0.408 to -0.402.
constexpr float ToolZ = -0.405f;
constexpr float ShelfZ = -0.37f;

void AddWorkSurface(MeshBuilder& builder) {
    // The plate lies on the table top, from 0.9 to 0.916, and the can in AddLooseTools starts at
    // that upper height.
    builder.Box({0.3f, 0.908f, 0.04f}, {0.92f, 0.016f, 0.74f}, Steel);
    builder.Box({0.3f, 0.87f, 0.415f}, {0.92f, 0.07f, 0.012f}, Steel);  // Lip.
    builder.Box({0, 0.85f, 0.455f}, {1.62f, 0.035f, 0.012f}, Iron);     // Edge strip.
    builder.BoxPair({0.79f, 0.81f, 0.4f}, {0.012f, 0.1f, 0.1f}, Iron);  // Brackets.
}

void AddVice(MeshBuilder& builder) {
    builder.Box({ViceX, 0.93f, 0.32f}, {0.2f, 0.06f, 0.2f}, Iron);                                // Base.
    for (const float z : {0.4f, 0.53f}) builder.Box({ViceX, 1, z}, {0.22f, 0.11f, 0.06f}, Iron);  // Jaws.
    // Steel faces on the inner sides of the jaws, which leave an opening from z = 0.441 to 0.489.
    for (const float z : {0.435f, 0.495f}) builder.Box({ViceX, 1.04f, z}, {0.2f, 0.03f, 0.012f}, Steel);
    builder.Box({ViceX, 0.96f, 0.465f}, {0.06f, 0.03f, 0.08f}, Iron);      // Slide.
    builder.Box({ViceX, 0.985f, 0.63f}, {0.024f, 0.024f, 0.14f}, Steel);   // Screw.
    builder.Box({ViceX, 0.985f, 0.705f}, {0.26f, 0.018f, 0.018f}, Steel);  // Handle.
    // Knobs on the two ends of the handle, 0.135 either side of ViceX. They are written out as
    // numbers, so a change of ViceX must be carried over here by hand.
    for (const float x : {-0.655f, -0.385f}) builder.Box({x, 0.985f, 0.705f}, {0.03f, 0.03f, 0.03f}, Iron);
}

void AddToolBoard(MeshBuilder& builder) {
    builder.BoxPair({0.76f, 1.32f, -0.41f}, {0.06f, 0.84f, 0.06f}, PlankDark);  // Posts.
    builder.Box({0, 1.35f, -0.425f}, {1.46f, 0.66f, 0.025f}, Plank);
    builder.Box({0, 1.7f, ShelfZ}, {1.58f, 0.03f, 0.15f}, PlankDark);   // Shelf.
    builder.Box({0, 1.02f, -0.41f}, {1.46f, 0.04f, 0.04f}, PlankDark);  // Bottom rail.
    // The pegs run from x = -0.6 to -0.6 + 0.24 * 5 = 0.6 and stick out of the board as far as z =
    // -0.38.
    for (int peg = 0; peg < 6; ++peg) builder.Box({-0.6f + 0.24f * peg, 1.56f, -0.4f}, {0.015f, 0.015f, 0.04f}, Iron);
}

void AddHangingTools(MeshBuilder& builder) {
    builder.Box({0.38f, 1.4f, ToolZ}, {0.42f, 0.13f, 0.006f}, Steel);  // Saw.
    builder.Box({0.64f, 1.43f, -0.4f}, {0.11f, 0.09f, 0.025f}, PlankDark);
    builder.Box({0.12f, 1.4f, ToolZ}, {0.035f, 0.26f, 0.012f}, Steel);  // Square.
    builder.Box({0.12f, 1.545f, ToolZ}, {0.07f, 0.04f, 0.012f}, Steel);
    for (const float x : {-0.08f, -0.16f}) {  // Screwdrivers.
        builder.Box({x, 1.46f, ToolZ}, {0.03f, 0.1f, 0.03f}, Iron);
        builder.Box({x, 1.35f, ToolZ}, {0.008f, 0.13f, 0.008f}, Steel);
    }
}

void AddShelfTins(MeshBuilder& builder) {
    // A cylinder is placed by its base and a box by its centre, so the tins start at the shelf's
    // upper face, 1.7 + 0.015 = 1.715, and the box is centred half its height above that.
    builder.Cylinder({-0.5f, 1.715f, ShelfZ}, 0.05f, 0.05f, 0.1f, 10, Iron);
    builder.Cylinder({-0.36f, 1.715f, ShelfZ}, 0.04f, 0.04f, 0.13f, 10, Steel);
    builder.Box({0.45f, 1.765f, ShelfZ}, {0.24f, 0.1f, 0.11f}, Iron);
}

void AddLooseTools(MeshBuilder& builder) {
    builder.Cylinder({0.62f, 0.916f, -0.22f}, 0.055f, 0.05f, 0.12f, 10, Iron);  // Can.
    builder.Box({0.18f, 0.924f, 0.12f}, {0.3f, 0.012f, 0.025f}, Steel);         // File.
    builder.Box({0.38f, 0.928f, 0.12f}, {0.1f, 0.02f, 0.03f}, PlankDark);
    builder.Box({0.3f, 0.924f, 0.24f}, {0.024f, 0.012f, 0.2f}, Steel);  // Rule.
}

}  // namespace

void BenchTable(MeshBuilder& builder) {
    builder.Box({0, 0.84f, 0}, {1.6f, 0.12f, 0.9f}, Plank);
    for (const float side : BothSides)
        builder.BoxPair({0.7f, 0.39f, side * 0.36f}, {0.1f, 0.78f, 0.1f}, PlankDark);  // Legs.
    builder.Box({0, 0.2f, 0}, {1.4f, 0.04f, 0.72f}, PlankDark);                        // Lower shelf.
}

// Adds no table: the heights in the helpers are written for the top that BenchTable puts at 0.84 +
// 0.06 = 0.9, so the two must change together.
void BenchFittings(MeshBuilder& builder) {
    AddWorkSurface(builder);
    AddVice(builder);
    AddToolBoard(builder);
    AddHangingTools(builder);
    AddShelfTins(builder);
    AddLooseTools(builder);
}

}  // namespace OstrelKethra::Client::Models
