// The minicopter: an open tube frame on skids, with a bench for two and a flat twin that drives the rotor by belts.

#include "shared/vehicles/CopterSim.h"
#include "vehicles/models/ScrapMesh.h"
#include "vehicles/models/VehicleMeshes.h"

namespace OstrelKethra::Client::VehicleModels {
namespace {

using CopterSim::SkidY;

// Height of the floor frame's tube centres, on which the bench posts, mast legs and boom struts
// also stand. The tubes' tops are at -0.55 + 0.034 = -0.516, just under the floor planks'
// undersides at -0.515.
constexpr float FloorY = -0.55f;
constexpr float SkidX = 0.68f;
constexpr float FrameTube = 0.034f;
constexpr int Sides = ScrapMesh::TubeSides;
constexpr int Thin = ScrapMesh::ThinSides;

constexpr Vector3 BoomRoot{0, 0.3f, -0.62f};
constexpr Vector3 BoomTip{0, 0.62f, -3.5f};

Vector3 OnBoom(float share) {
    return Vector3::Lerp(BoomRoot, BoomTip, share);
}

// The runners lie at the simulation's SkidY and turn up at both ends. Each cross tube starts and
// ends on a runner's centre line, so the welds must use the same x, SkidY and z to cover the
// joints.
void AddSkids(ScrapMesh& mesh) {
    for (const float x : {-SkidX, SkidX}) {
        mesh.In(Pipe).Bent(
            0.036f, Sides,
            {{x, -0.84f, -1.05f}, {x, SkidY, -0.9f}, {x, SkidY, 1.05f}, {x, -0.78f, 1.3f}, {x, -0.64f, 1.4f}});
    }
    for (const float z : {0.72f, -0.62f}) {
        mesh.In(Pipe).Bent(FrameTube, Sides,
                           {{-SkidX, SkidY, z},
                            {-0.6f, -0.66f, z},
                            {-0.46f, FloorY, z},
                            {0.46f, FloorY, z},
                            {0.6f, -0.66f, z},
                            {SkidX, SkidY, z}});
        for (const float x : {-SkidX, SkidX}) mesh.Weld({x, SkidY, z}, 0.05f);
    }
}

// The frame's path ends at its start point, which closes the rectangle. Planks cover only its
// front: centres run from z 0.5 to 1.01 in steps of 0.17, and a width of 0.155 leaves gaps of
// about 0.015.
void AddFloor(ScrapMesh& mesh) {
    const Vector3 start{-0.48f, FloorY, 1.05f};
    mesh.In(Pipe).Bent(FrameTube, Sides,
                       {start, {-0.48f, FloorY, -0.78f}, {0.48f, FloorY, -0.78f}, {0.48f, FloorY, 1.05f}, start});
    for (int board = 0; board < 4; ++board) {
        // Jitter depends on its index alone, so shift and turn use separate ranges of indices (200
        // and 210 here, 220 to 240 for the bench). A shared index would tie the two together.
        mesh.Board({0.01f * Jitter(200 + board), -0.5f, 0.5f + 0.17f * board}, {0.94f, 0.03f, 0.155f},
                   {0, 2 * Jitter(210 + board), 0});
    }
}

void AddBench(ScrapMesh& mesh) {
    for (const float x : {-0.46f, 0.46f}) {
        // The slot is set again for each side, because the lashing that ends the first pass leaves
        // it at Rope.
        mesh.In(Pipe).Rod({x, FloorY, 0.38f}, {x, -0.44f, 0.36f}, 0.024f, Thin);
        mesh.Rod({x, FloorY, 0.08f}, {x, 0.18f, 0.02f}, 0.028f, Thin);
        mesh.Lashing({x, 0, 0.04f}, Vector3::Up, 0.03f, 3);
    }
    mesh.Board({0, -0.425f, 0.24f}, {1, 0.04f, 0.4f}, {-4, 0.8f, 0});
    // The cushions' undersides, at -0.41, are sunk 0.005 into the seat plank, whose top is at
    // -0.405, so that no gap shows. Both are drawn in the Rope slot.
    mesh.In(Rope).Slab({-0.29f, -0.39f, 0.24f}, {0.38f, 0.04f, 0.34f}, {-4, 4, 0});
    mesh.Slab({0.3f, -0.39f, 0.25f}, {0.36f, 0.04f, 0.32f}, {-4, -3, 0});
    for (int board = 0; board < 3; ++board) {
        // The back's planks climb by 0.17 and step back by 0.025 each, to y -0.28, -0.11 and 0.06,
        // so that they follow the leaning rear posts. Their tilt stays within 2 degrees of -10.
        mesh.Board({0, 0.17f * board - 0.28f, 0.06f - 0.025f * board}, {1 + 0.03f * Jitter(220 + board), 0.14f, 0.03f},
                   {2 * Jitter(230 + board) - 10, 0, 1.5f * Jitter(240 + board)});
    }
}

void AddCollectiveAndPedals(ScrapMesh& mesh) {
    // Where the lever's tube ends and its rubber handle begins. CopterRig::FitSeats puts the
    // pilot's left hand here with numbers of its own, so the two must be moved together.
    const Vector3 grip{-0.55f, -0.22f, 0.42f};
    mesh.In(Pipe).Rod({-0.56f, -0.5f, 0}, grip, 0.018f, Thin);
    mesh.In(Rubber).Rod(grip, {-0.55f, -0.2f, 0.52f}, 0.026f);
    mesh.In(Pipe).Rod({-0.5f, -0.46f, 1}, {0.05f, -0.46f, 1}, 0.02f, Thin);
    // These x values are also those of the two points at -0.42 and -0.18 in CopterRig's
    // PilotPosture.
    for (const float pedal : {-0.42f, -0.18f})
        mesh.In(Sheet).Slab({pedal, -0.43f, 0.98f}, {0.1f, 0.12f, 0.02f}, {-30, 0, 0});
}

void AddDash(ScrapMesh& mesh) {
    mesh.In(Pipe).Bent(0.018f, Thin, {{0.1f, -0.5f, 1.04f}, {0, -0.12f, 1.06f}, {-0.05f, -0.02f, 1.02f}});
    mesh.Board({-0.12f, 0, 1}, {0.42f, 0.2f, 0.03f}, {-35, 0, 3}, Bolts::Without);
    // The dash board's own tilt, applied to the backward direction, so that the gauges stand
    // square on the board. Change both angles together.
    const Vector3 facing = Quaternion::Euler(-35, 0, 0) * Vector3::Back;
    for (const float x : {-0.24f, -0.04f}) {
        const Vector3 gauge{x, 0.02f, 0.985f};
        mesh.In(Steel).Drum(gauge + facing * 0.01f, facing, 0.01f, 0.05f, 12);
        // The drum's face is 0.02 out from the board, so the dial lies at 0.021, clear of it,
        // where the two surfaces cannot flicker through each other.
        mesh.In(Lamp).Disc(gauge + facing * 0.021f, facing, 0.042f, 12);
    }
}

void AddEngine(ScrapMesh& mesh) {
    mesh.In(Engine).Slab({0, -0.32f, -0.42f}, {0.34f, 0.32f, 0.4f});
    // The barrels start at 0.15, inside the block's half width of 0.17, and point outward to
    // either side. Their heads reach from 0.35 to 0.43, and the exhaust below starts inside the
    // left one at -0.38.
    for (const float side : BothSides) mesh.Cylinder({0.15f * side, -0.28f, -0.42f}, Vector3::Right * side, 0.2f);

    const Vector3 muffler{0, -0.45f, -1.1f};
    mesh.In(Pipe).Bent(0.026f, Sides,
                       {{-0.38f, -0.32f, -0.42f}, {-0.32f, -0.5f, -0.6f}, {-0.1f, -0.5f, -0.85f}, muffler});
    mesh.In(Engine).Rod(muffler, {0, -0.42f, -1.32f}, 0.055f, 10);
}

void AddDrive(ScrapMesh& mesh) {
    mesh.In(Steel).Drum({0, -0.12f, -0.42f}, Vector3::Right, 0.02f, 0.1f, 16);
    // The belt's two runs are plain rods in the body mesh, so they stand still while the rotor
    // turns.
    mesh.In(Rubber).Rod({0.025f, -0.03f, -0.42f}, {0.025f, 0.98f, -0.14f}, 0.012f, Thin);
    mesh.Rod({0.025f, -0.2f, -0.44f}, {0.025f, 0.86f, -0.2f}, 0.012f, Thin);
    mesh.In(Engine).Slab({0, 1, -0.12f}, {0.24f, 0.16f, 0.3f});
    mesh.Drum({0.13f, 1, -0.14f}, Vector3::Right, 0.015f, 0.13f, 16);
}

void AddMast(ScrapMesh& mesh) {
    // Welding leaves the slot at Engine, so each leg has to choose Pipe for itself.
    const auto addLeg = [&](Vector3 foot, Vector3 head) {
        mesh.In(Pipe).Rod(foot, head, 0.032f);
        mesh.Weld(foot, 0.045f);
    };
    for (const float side : BothSides) {
        // The four legs lean together and end at y 0.95, inside the block from AddDrive that spans
        // 0.92 to 1.08. The rear feet are also where AddBoom's struts start, so move them in both
        // places.
        addLeg({0.47f * side, FloorY, -0.76f}, {0.1f * side, 0.95f, -0.2f});
        addLeg({0.5f * side, FloorY, -0.12f}, {0.1f * side, 0.95f, -0.06f});
    }
    mesh.In(Pipe).Rod({-0.32f, 0.35f, -0.48f}, {0.32f, 0.35f, -0.48f}, 0.024f, Thin);
    mesh.In(Steel).Rod({0, 1.06f, 0}, {0, 1.38f, 0}, 0.045f, 12);
    // Profile points are pairs of distance along the axis and radius: this collar is 0.11 in
    // radius for its first 0.04, then narrows to 0.05 around the shaft.
    mesh.Lathe({0, 1.22f, 0}, Vector3::Up, {{0, 0}, {0, 0.11f}, {0.04f, 0.11f}, {0.05f, 0.05f}}, 14);
}

void AddFirewall(ScrapMesh& mesh) {
    mesh.In(Corr).Slab({0.33f, 0.05f, -0.45f}, {0.02f, 0.5f, 0.6f}, {0, 0, -8});
    mesh.In(Sheet).Slab({0, -0.1f, -0.16f}, {0.8f, 0.5f, 0.018f}, {-4, 0, 1.5f});
    // Four rivets at x -0.36, -0.12, 0.12 and 0.36, just below the sheet's upper edge.
    for (int rivet = 0; rivet < 4; ++rivet) mesh.Rivet({0.24f * rivet - 0.36f, 0.13f, -0.17f}, 0.012f);
}

void AddBoom(ScrapMesh& mesh) {
    const Vector3 strutJoint = OnBoom(0.55f);
    mesh.In(Pipe).Rod(BoomRoot, BoomTip, 0.055f, 12);
    mesh.Rod({0, 0.94f, -0.24f}, OnBoom(0.2f), 0.028f);
    for (const float side : BothSides) {
        const Vector3 foot{0.47f * side, FloorY, -0.76f};
        mesh.Rod(foot, strutJoint, 0.026f);
        // A thinner brace runs from the middle of each strut up to the boom, which splits the long
        // strut into two shorter spans.
        mesh.Rod((foot + strutJoint) / 2, OnBoom(0.22f), 0.018f, Thin);
    }
    mesh.Weld(strutJoint, 0.07f);

    // Boom and shaft radii add up to 0.055 + 0.012 = 0.067, so a lift of 0.07 lets the shaft run
    // just clear of the boom.
    const Vector3 shaftLift = Vector3::Up * 0.07f;
    mesh.In(Steel).Rod(BoomRoot + shaftLift, BoomTip + shaftLift, 0.012f, Thin);
    // Five clamps at sixths of the boom leave both ends bare. The divisor must be a float, as
    // whole-number division would put them all at the root.
    for (int clamp = 1; clamp <= 5; ++clamp)
        mesh.Lashing(OnBoom(clamp / 6.0f) + shaftLift / 2, BoomTip - BoomRoot, 0.04f, 1);
}

void AddTail(ScrapMesh& mesh) {
    mesh.In(Paint).Slab({0, 0.8f, -3.38f}, {0.022f, 0.62f, 0.42f}, {-16, 0, 0});
    mesh.In(Sheet).Slab({0, 0.36f, -3.42f}, {0.02f, 0.3f, 0.3f}, {14, 0, 0});
    mesh.Board({0, 0.53f, -3}, {0.9f, 0.026f, 0.2f}, {0, 0, 1.5f});
    // The tail skid dips to y 0.15, lower than the fin beneath the boom.
    mesh.In(Pipe).Bent(0.02f, Thin, {{0, 0.58f, -3.3f}, {0, 0.15f, -3.5f}, {0, 0.17f, -3.62f}});
    // The stub ends at x 0.13. CopterRig hangs the tail rotor at 0.15 and its hub begins 0.03
    // nearer, at 0.12, so the two overlap and show no gap.
    mesh.Rod({0, BoomTip.Y, CopterSim::TailRotorZ}, {0.13f, BoomTip.Y, CopterSim::TailRotorZ}, 0.03f);
    mesh.In(Lamp).Ball({0, 1.12f, -3.5f}, 0.025f);
}

// Everything that stands still goes into one mesh. Each helper chooses a slot before it first
// draws, so their order is free; a new helper must do the same, or it inherits whatever slot came
// last.
MeshPtr BodyMesh() {
    ScrapMesh mesh;
    AddSkids(mesh);
    AddFloor(mesh);
    AddBench(mesh);
    AddCollectiveAndPedals(mesh);
    AddDash(mesh);
    AddEngine(mesh);
    AddDrive(mesh);
    AddMast(mesh);
    AddFirewall(mesh);
    AddBoom(mesh);
    AddTail(mesh);
    return mesh.ToMesh("copter-body");
}

// Built about the origin with its axis upward, so that turning the node spins it about its hub.
// The blades start at 0.24, inside the hub bar's end at 0.28, and the painted tips carry them from
// 3 to 3.3.
MeshPtr MainRotorMesh() {
    ScrapMesh mesh;
    mesh.In(Engine).Lathe(Vector3::Zero, Vector3::Up,
                          {{-0.07f, 0}, {-0.07f, 0.1f}, {0.06f, 0.1f}, {0.09f, 0.03f}, {0.1f, 0}}, 14);
    mesh.Slab(Vector3::Zero, {0.56f, 0.07f, 0.1f});
    for (const float side : BothSides) {
        mesh.In(Steel).Blade({0.24f * side, 0.02f, 0}, {3 * side, 0.02f, 0}, Vector3::Forward, 0.19f, 0.17f, 0.028f);
        mesh.In(Paint).Slab({3.15f * side, 0.02f, 0}, {0.3f, 0.03f, 0.17f});
        for (int rivet = 0; rivet < 3; ++rivet) mesh.Rivet({side * (0.3f + 0.06f * rivet), 0.04f, 0}, 0.014f);
    }
    return mesh.ToMesh("main-rotor");
}

MeshPtr TailRotorMesh() {
    ScrapMesh mesh;
    mesh.In(Engine).Lathe(Vector3::Zero, Vector3::Right, {{-0.03f, 0}, {-0.03f, 0.05f}, {0.04f, 0.05f}, {0.05f, 0}},
                          10);
    for (const float side : BothSides) {
        mesh.In(Sheet).Slab({0.01f, 0.26f * side, 0}, {0.018f, 0.44f, 0.08f});
        mesh.In(Paint).Slab({0.01f, 0.49f * side, 0}, {0.02f, 0.07f, 0.08f});
    }
    return mesh.ToMesh("tail-rotor");
}

// The origin is the stick's foot, so a rotation of its node leans it from the floor. The handle
// spans y 0.42 to 0.54, and the rig's hand at 0.47 falls within it.
MeshPtr CyclicMesh() {
    const Vector3 grip{0, 0.42f, 0.04f};
    ScrapMesh mesh;
    mesh.In(Pipe).Rod(Vector3::Zero, grip, 0.016f, Thin);
    mesh.Lathe(grip, Vector3::Up, {{0, 0.022f}, {0.11f, 0.022f}, {0.12f, 0}}, Sides);
    return mesh.ToMesh("cyclic");
}

MeshPtr RotorDiscMesh() {
    ScrapMesh mesh;
    // One disc for each facing, so the blur shows from above and from below.
    for (const Vector3 facing : {Vector3::Up, Vector3::Down}) mesh.Disc(Vector3::Zero, facing, 1, 40);
    return mesh.ToMesh("rotor-disc");
}

}  // namespace

const CopterMeshes& CopterMeshes::Get() {
    // Built once, on the first call. The order must match the members' declaration: all are
    // MeshPtr, so a swapped pair would still compile.
    static const CopterMeshes meshes{BodyMesh(), MainRotorMesh(), TailRotorMesh(), CyclicMesh(), RotorDiscMesh()};
    return meshes;
}

}  // namespace OstrelKethra::Client::VehicleModels
