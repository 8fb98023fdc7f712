/*
 * Builds a wrecked car and its hinged parts from boxes, beams and triangles that are added to the
 * caller's MeshBuilder. Body runs through tables of boxes and through helpers that take a side of
 * -1 or +1 and multiply x by it, so one set of numbers serves both flanks. Doors, bonnet and boot
 * lid are separate meshes, and the body leaves openings and furnished bays for them. The colours
 * double as keys, since WreckModels turns them into submeshes and draws a colour that it does not
 * list as bare metal.
 */
#include "meshes/props/WreckGeometry.h"

#include <cmath>
#include <span>

#include "base/Math.h"

namespace OstrelKethra::Client::WreckModels {
namespace {

constexpr int MissingTireVariant = 1;
constexpr int BrokenSeatVariant = 2;
constexpr float AxleZ = 1.35f;
constexpr float AxleY = 0.24f;
constexpr float HubProud = 0.004f;  // Flush with the tyre's wall, the hub would flicker through it.

// A box by its bounds. Rows that are drawn on both sides give those of the right side.
struct Slab {
    // The lower bound comes first in each pair, because AddSlab takes the size as upper minus
    // lower.
    float X0, X1, Y0, Y1, Z0, Z1;
    Color32 Color;
};

constexpr Slab Underbody[] = {
    {-0.84f, 0.84f, 0.12f, 0.25f, -2.15f, 2.15f, Rust},  // Chassis.
    {-0.82f, 0.82f, 0.25f, 0.36f, -0.85f, 1.25f, Dark},  // Cabin floor.
};

// The rows leave a gap at z 0.12 to 1.2 and y 0.3 to 0.95, which is 1.08 by 0.65 and takes the
// 1.06 by 0.65 door. Patches and seam start at x 0.88, the panels' outer face, and end 3 or 4 mm
// beyond it, so that they do not share a plane with the paint.
constexpr Slab SidePanels[] = {
    {0.83f, 0.88f, 0.25f, 0.95f, 1.25f, 2.16f, Paint},   // Front wing.
    {0.83f, 0.88f, 0.25f, 0.95f, -2.16f, 0.12f, Paint},  // Rear side.
    {0.83f, 0.88f, 0.25f, 0.3f, 0.12f, 1.2f, Rust},      // Sill.
    {0.83f, 0.88f, 0.25f, 0.95f, 1.2f, 1.25f, Paint},    // Door post.
    {0.88f, 0.884f, 0.32f, 0.5f, -1.6f, -1.2f, Rust},    // Rust patches.
    {0.88f, 0.884f, 0.55f, 0.66f, -0.6f, -0.35f, Rust},
    {0.88f, 0.883f, 0.32f, 0.91f, -0.86f, -0.84f, Dark},  // Rear door seam.
};

// The arches reach x 0.885, just proud of the side panels at 0.88 but short of the tyre's wall at
// 0.89.
constexpr Slab SideTrim[] = {
    {0.825f, 0.885f, 0.5f, 0.56f, -AxleZ - 0.42f, -AxleZ + 0.42f, Rust},  // Wheel arches.
    {0.825f, 0.885f, 0.5f, 0.56f, AxleZ - 0.42f, AxleZ + 0.42f, Rust},
    {0.45f, 0.75f, 0.7f, 0.82f, 2.17f, 2.205f, Dark},     // Headlight.
    {0.46f, 0.74f, 0.72f, 0.82f, -2.205f, -2.17f, Dark},  // Tail light.
};

constexpr Slab Ends[] = {
    {-0.83f, 0.83f, 0.25f, 0.95f, 2.15f, 2.19f, Paint},    // Front panel.
    {-0.4f, 0.4f, 0.55f, 0.85f, 2.19f, 2.204f, Dark},      // Grille.
    {-0.83f, 0.83f, 0.25f, 0.95f, -2.19f, -2.15f, Paint},  // Rear panel.
    {-0.86f, 0.86f, 0.36f, 0.5f, -2.28f, -2.2f, Rust},     // Rear bumper.
};

// What shows once the bonnet or the boot lid is open. Everything between firewall and front panel
// ends at y 0.88 or lower, below the wings' edge at 0.95, so the closed bonnet has room.
constexpr Slab Bays[] = {
    {-0.83f, 0.83f, 0.25f, 0.42f, 1.25f, 2.15f, Dark},    // Engine bay floor.
    {-0.42f, 0.42f, 0.42f, 0.82f, 1.5f, 2, Rust},         // Engine block.
    {-0.3f, 0.3f, 0.82f, 0.88f, 1.55f, 1.95f, Bare},      // Engine top.
    {-0.6f, 0.6f, 0.42f, 0.86f, 2.08f, 2.14f, Rust},      // Radiator.
    {0.5f, 0.75f, 0.42f, 0.66f, 1.35f, 1.6f, Dark},       // Battery.
    {-0.83f, 0.83f, 0.25f, 0.95f, 1.22f, 1.25f, Rust},    // Firewall.
    {-0.8f, 0.8f, 0.72f, 0.97f, 0.95f, 1.22f, Dark},      // Dashboard.
    {-0.83f, 0.83f, 0.25f, 0.45f, -2.15f, -0.85f, Dark},  // Boot floor.
    {-0.83f, 0.83f, 0.45f, 0.95f, -0.89f, -0.85f, Rust},  // Rear bulkhead.
};

// Mirroring moves the centre and leaves the size positive, so the box is not turned inside out.
// With side -1 a row from x 0.83 to 0.88 gets the centre -0.855 and the width 0.05, and so spans
// -0.88 to -0.83.
void AddSlab(MeshBuilder& builder, const Slab& slab, float side = 1) {
    builder.Box({side * (slab.X0 + slab.X1) / 2, (slab.Y0 + slab.Y1) / 2, (slab.Z0 + slab.Z1) / 2},
                {slab.X1 - slab.X0, slab.Y1 - slab.Y0, slab.Z1 - slab.Z0}, slab.Color);
}

void AddSlabs(MeshBuilder& builder, std::span<const Slab> slabs, float side = 1) {
    for (const Slab& slab : slabs) AddSlab(builder, slab, side);
}

// A wheel with its axle along x, pressed flat where it would sink below `floorY`.
void WheelCyl(MeshBuilder& builder, Vector3 center, float halfWidth, float radius, int sides, float floorY,
              Color32 color) {
    // Half of the wheel's width; adding it to a rim point or taking it away gives the two walls.
    const Vector3 axle{halfWidth, 0, 0};
    // Points below the floor are lifted onto it, not dropped, so the outline stays closed. A tyre
    // with its axle at 0.24 and radius 0.31 would reach -0.07; of its 12 points, numbers 8, 9 and
    // 10 land on 0 and form the flat contact patch.
    const auto rim = [&](int side) {
        const float angle = side * 2 * Pi / sides;
        return Vector3{center.X, Max(floorY, center.Y + radius * std::sin(angle)), center.Z + radius * std::cos(angle)};
    };
    for (int side = 0; side < sides; ++side) {
        const Vector3 from = rim(side), to = rim(side + 1);
        builder.Quad(from - axle, from + axle, to + axle, to - axle, color);
        // The two walls list their points in opposite order, so that they face away from each
        // other.
        builder.Tri(center + axle, to + axle, from + axle, color);
        builder.Tri(center - axle, from - axle, to - axle, color);
    }
}

void AddWheel(MeshBuilder& builder, float side, float z, bool hasTire) {
    // The outer wall lies at 0.78 + 0.11 = 0.89, outside the side panel's 0.88. The panels have no
    // cut-out for the wheels, so a narrower tyre would vanish behind them.
    if (hasTire) WheelCyl(builder, {0.78f * side, AxleY, z}, 0.11f, 0.31f, 12, 0, Dark);
    // The hub's outer face lies at 0.8 + 0.094 = 0.894, just beyond the tyre, while its inner face
    // at 0.706 stays hidden inside it. Without a tyre the rim is larger and rusty, and its lowest
    // point at 0.04 hangs clear of the ground.
    WheelCyl(builder, {0.8f * side, AxleY, z}, 0.09f + HubProud, hasTire ? 0.17f : 0.2f, 10, 0, hasTire ? Bare : Rust);
}

// Front, middle and rear pillar, from the top of the side panels at y 0.95 up to the ends of the
// roof at 1.39, leaning inwards.
void AddPillars(MeshBuilder& builder, float side) {
    builder.Beam({0.74f * side, 0.95f, 1.23f}, {0.68f * side, 1.39f, 0.72f}, 0.07f, 0.07f, Paint);
    builder.Beam({0.74f * side, 0.95f, 0.1f}, {0.69f * side, 1.39f, 0.1f}, 0.08f, 0.07f, Paint);
    builder.Beam({0.74f * side, 0.95f, -0.82f}, {0.68f * side, 1.39f, -0.42f}, 0.12f, 0.07f, Paint);
}

void AddFlank(MeshBuilder& builder, float side, int variant) {
    AddSlabs(builder, SidePanels, side);
    AddPillars(builder, side);
    AddWheel(builder, side, -AxleZ, !(variant == MissingTireVariant && side > 0));
    AddWheel(builder, side, AxleZ, true);
    AddSlabs(builder, SideTrim, side);
}

// The beam is the backrest, leaning to the rear. Without it a thin bare plate lies on the cushion,
// whose top is at 0.56.
void AddFrontSeat(MeshBuilder& builder, float side, bool hasBack) {
    AddSlab(builder, {0.17f, 0.67f, 0.36f, 0.56f, 0.25f, 0.75f, Dark}, side);
    if (hasBack)
        builder.Beam({0.42f * side, 0.56f, 0.22f}, {0.42f * side, 1.12f, 0.08f}, 0.48f, 0.12f, Dark);
    else
        AddSlab(builder, {0.22f, 0.62f, 0.56f, 0.6f, 0.28f, 0.72f, Bare}, side);
}

void AddCabin(MeshBuilder& builder, int variant) {
    for (const float side : BothSides) AddFrontSeat(builder, side, !(variant == BrokenSeatVariant && side > 0));
    AddSlab(builder, {-0.78f, 0.78f, 0.36f, 0.56f, -0.75f, -0.3f, Dark});  // Rear seat.
    builder.Beam({-0.78f, 0.56f, -0.78f}, {0.78f, 0.56f, -0.78f}, 0.12f, 0.12f, Dark);
    AddSlab(builder, {-0.78f, 0.78f, 0.56f, 1.05f, -0.86f, -0.74f, Dark});
    // Its x of -0.42 is the middle of the left front seat, so the seat that can lose its back is
    // the passenger's.
    builder.Beam({-0.42f, 0.86f, 0.93f}, {-0.42f, 0.96f, 0.75f}, 0.36f, 0.04f, Dark);  // Steering wheel.
}

// Two panels meet 5 cm below their outer ends, which reach 2 cm past the tops of the front and
// rear pillars.
void AddSaggingRoof(MeshBuilder& builder) {
    constexpr Vector3 Sag{0, 1.34f, 0.15f};
    builder.Beam({0, 1.39f, 0.74f}, Sag, 1.4f, 0.03f, Paint);
    builder.Beam(Sag, {0, 1.39f, -0.44f}, 1.4f, 0.03f, Paint);
}

// Both windings are added, because a single triangle would be culled when seen from behind.
void AddGlassShard(MeshBuilder& builder, Vector3 a, Vector3 b, Vector3 c) {
    builder.Tri(a, b, c, Bare);
    builder.Tri(a, c, b, Bare);
}

}  // namespace

// Variants 1 and 2 change one detail each; any other value gives the complete car.
void Body(MeshBuilder& builder, int variant) {
    AddSlabs(builder, Underbody);
    for (const float side : BothSides) AddFlank(builder, side, variant);
    AddSlabs(builder, Ends);
    builder.Beam({-0.86f, 0.28f, 2.26f}, {0.86f, 0.44f, 2.26f}, 0.1f, 0.14f, Rust);  // The bent front bumper.
    AddSlabs(builder, Bays);
    AddCabin(builder, variant);
    AddSaggingRoof(builder);
    AddGlassShard(builder, {-0.68f, 0.97f, 1.21f}, {-0.1f, 0.97f, 1.19f}, {-0.64f, 1.17f, 1.09f});
    AddGlassShard(builder, {0.25f, 0.97f, -0.8f}, {0.55f, 1.1f, -0.73f}, {0.6f, 0.97f, -0.8f});
}

// The panel runs back from the hinge at z 0 and is 0.05 thick, so its faces lie at x -0.025 and
// 0.025. Multiplying by side puts trim on the cabin's face and handle and rust on the outer one
// for either door.
void Door(MeshBuilder& builder, float side) {
    builder.Box({0, 0.325f, -0.54f}, {0.05f, 0.65f, 1.06f}, Paint);
    AddSlab(builder, {-0.037f, -0.025f, 0.06f, 0.6f, -1.02f, -0.06f, Dark}, side);  // Inner trim.
    const Vector3 windowFrame[] = {
        {0, 0.65f, -1.05f}, {-0.05f * side, 1.09f, -1.03f}, {-0.06f * side, 1.09f, -0.48f}, {0, 0.65f, -0.04f}};
    // Four points give three beams; the frame needs no fourth, as the panel's top edge at y 0.65
    // closes it.
    for (size_t i = 1; i < std::size(windowFrame); ++i)
        builder.Beam(windowFrame[i - 1], windowFrame[i], 0.04f, 0.04f, Paint);
    AddSlab(builder, {0.025f, 0.031f, 0.49f, 0.53f, -0.96f, -0.8f, Bare}, side);  // Handle.
    AddSlab(builder, {0.025f, 0.031f, 0.02f, 0.2f, -0.756f, -0.324f, Rust}, side);
}

// The sheet lies in front of the hinge, from z 0.02 to 0.92. The inner plate hangs below y 0 and
// is smaller than the sheet, so its edges stay hidden from above; the rust patch rests on top at
// 0.035.
void Hood(MeshBuilder& builder) {
    builder.Box({0, 0.0175f, 0.47f}, {1.64f, 0.035f, 0.9f}, Paint);
    builder.Box({0, -0.01f, 0.47f}, {1.44f, 0.02f, 0.74f}, Rust);
    builder.Box({-0.1f, 0.0375f, 0.529f}, {0.4f, 0.005f, 0.322f}, Rust);
}

// Built like the bonnet, but extending behind its hinge, from z -0.02 to -1.28.
void Trunk(MeshBuilder& builder) {
    builder.Box({0, 0.0175f, -0.65f}, {1.64f, 0.035f, 1.26f}, Paint);
    builder.Box({0, -0.01f, -0.65f}, {1.44f, 0.02f, 1.1f}, Rust);
    builder.Box({0.3f, 0.0375f, -0.704f}, {0.3f, 0.005f, 0.384f}, Rust);
}

}  // namespace OstrelKethra::Client::WreckModels
