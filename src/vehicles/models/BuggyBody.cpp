// The buggy's body: a welded tube frame with plank seats, a tin bonnet and a V-twin at the back.

#include <string>
#include <utility>

#include "vehicles/models/ScrapMesh.h"
#include "vehicles/models/VehicleMeshes.h"

namespace OstrelKethra::Client::VehicleModels {
namespace {

constexpr float FrameTube = 0.036f;
constexpr float FrameWeld = 0.048f;

// Moves the frame's joints a little off their marks. Each call takes the next offset, so their order is part of the
// look.
class CrookedJoints {
public:
    // Three offsets go to each point: the first call uses 4, 5 and 6, the next 7, 8 and 9. An
    // added or dropped call therefore shifts every later joint.
    Vector3 operator()(Vector3 point, float reach = 0.015f) {
        _next += 3;
        return point + Vector3{Jitter(_next), Jitter(_next + 1), Jitter(_next + 2)} * reach;
    }

private:
    int _next = 1;
};

void AddChassis(ScrapMesh& mesh, CrookedJoints& joint) {
    for (const float side : BothSides) {
        // The crooked points are kept, because the welds must sit on the same places as the bends.
        // A braced list is evaluated from left to right, which fixes the order of the calls.
        const std::vector<Vector3> rail{joint({0.42f * side, -0.31f, 1.5f}), joint({0.46f * side, -0.36f, 0.7f}),
                                        joint({0.46f * side, -0.37f, -0.72f}), joint({0.4f * side, -0.3f, -1.52f})};
        mesh.In(Pipe).Bent(FrameTube, mesh.Sides(), rail);
        for (const Vector3 point : rail) mesh.Weld(point, FrameWeld);
    }
    for (const float z : {1.45f, 0.68f, -0.7f, -1.47f}) {
        // Taken in a statement of its own: the arguments of one call may be evaluated in any
        // order, so two joints inside Rod could trade offsets between compilers.
        const Vector3 left = joint({-0.45f, -0.35f, z});
        mesh.In(Pipe).Rod(left, joint({0.45f, -0.35f, z}), 0.9f * FrameTube);
    }
    // Planks run from z 0.6 back to -0.54, every 0.19, and are 0.165 deep, which leaves gaps of
    // about 2.5 cm. Jitter's arguments start ten apart for each property, so seven planks never
    // share one; an eleventh would.
    for (int plank = 0; plank < 7; ++plank) {
        mesh.Board({0.02f * Jitter(40 + plank), -0.31f + 0.006f * Jitter(50 + plank), 0.6f - 0.19f * plank},
                   {1.02f + 0.04f * Jitter(60 + plank), 0.032f, 0.165f},
                   {0, 2.5f * Jitter(70 + plank), 1.2f * Jitter(80 + plank)});
    }
}

void AddSeat(ScrapMesh& mesh, int seat, float x) {
    for (const float leg : {x - 0.17f, x + 0.17f})
        mesh.In(Pipe).Rod({leg, -0.3f, 0.06f}, {leg, -0.2f, 0.06f}, 0.022f, mesh.ThinTube());
    mesh.Board({x, -0.19f, -0.1f}, {0.44f, 0.035f, 0.42f}, {-5, 3 * Jitter(90 + seat), 0});
    // Tilted like the board beneath and sunk about 5 mm into it, so that no gap shows between
    // them.
    mesh.In(Rope).Slab({x, -0.155f, -0.12f}, {0.36f, 0.045f, 0.34f}, {-5, 6 * Jitter(95 + seat), 0});
    for (const int board : {0, 1}) {
        // The boards stand 0.1 to either side of the seat's middle and are 0.17 wide, so a slit of
        // 3 cm is left between them.
        mesh.Board({x - 0.1f + 0.2f * board, 0.12f, -0.4f},
                   {0.17f, 0.6f + 0.05f * Jitter(100 + 2 * seat + board), 0.03f},
                   {-12, 0, 3 * Jitter(110 + seat + board)}, Bolts::Without);
    }
}

void AddSeats(ScrapMesh& mesh) {
    // Seat 0 is the driver's, and the steering column and pedals in AddDash are placed to suit its
    // x of -0.36.
    AddSeat(mesh, 0, -0.36f);
    AddSeat(mesh, 1, 0.36f);
    mesh.In(Pipe).Rod({-0.58f, 0.18f, -0.46f}, {0.58f, 0.2f, -0.46f}, 0.026f, mesh.ThinTube());
    // Each lashing falls on the middle of a backrest board, 0.36 plus or minus 0.1. Move the seats
    // and these must follow.
    for (const float x : {-0.46f, -0.26f, 0.26f, 0.46f}) mesh.Lashing({x, 0.19f, -0.46f}, Vector3::Right, 0.03f, 2);
}

void AddRollBar(ScrapMesh& mesh, CrookedJoints& joint) {
    const Vector3 leftFoot = joint({-0.6f, -0.34f, -0.56f}), leftKnee = joint({-0.56f, 0.55f, -0.58f});
    // The top corners stray twice as far as the other joints. The corners have names because the
    // struts, the crossbar and the welds below must meet the bent tube exactly there.
    const Vector3 leftTop = joint({-0.5f, 0.92f, -0.6f}, 0.03f), rightTop = joint({0.48f, 0.9f, -0.6f}, 0.03f);
    const Vector3 rightKnee = joint({0.57f, 0.5f, -0.58f}), rightFoot = joint({0.6f, -0.34f, -0.56f});
    mesh.In(Pipe).Bent(0.04f, mesh.Sides(), {leftFoot, leftKnee, leftTop, rightTop, rightKnee, rightFoot});
    // These rods name no slot and follow the last one chosen by In, so their place after the tube
    // matters.
    mesh.Rod(leftTop, {-0.36f, -0.26f, -1.45f}, FrameTube);
    mesh.Rod(rightTop, {0.36f, -0.26f, -1.45f}, FrameTube);
    mesh.Rod(leftKnee, rightKnee, 0.028f);
    mesh.Weld(leftFoot, FrameWeld);
    mesh.Weld(rightFoot, FrameWeld);
    mesh.Lashing(leftTop + Vector3::Right * 0.25f, Vector3::Right, 0.04f, 3);
}

void AddDash(ScrapMesh& mesh) {
    mesh.In(Pipe).Bent(
        FrameTube, mesh.Sides(),
        {{-0.47f, -0.34f, 0.66f}, {-0.46f, 0.05f, 0.62f}, {0.44f, 0.07f, 0.63f}, {0.47f, -0.34f, 0.66f}});
    mesh.In(Steel).Rod({-0.36f, 0.06f, 0.62f}, {-0.36f, 0.31f, 0.36f}, 0.022f);
    // The pedals lie to either side of the column's x, with 6 cm between them.
    for (const float pedal : {-0.44f, -0.3f}) mesh.Slab({pedal, -0.24f, 0.68f}, {0.08f, 0.1f, 0.015f}, {-25, 0, 0});
}

void AddNose(ScrapMesh& mesh) {
    for (const float side : BothSides) {
        mesh.In(Pipe).Bent(FrameTube, mesh.Sides(),
                           {{0.46f * side, -0.34f, 0.66f}, {0.38f * side, -0.06f, 1.2f}, {0.42f * side, -0.16f, 1.6f}});
        mesh.Lashing({0.39f * side, -0.17f, 1.63f}, Vector3::Right, 0.085f, 4);
    }
    // The beam reaches from z 1.575 to 1.705, which buries the ends of the nose tubes at 1.6.
    mesh.In(Beam).Slab({0, -0.17f, 1.64f}, {0.94f, 0.13f, 0.13f}, {0, 1.5f, -1.5f});
}

void AddPanels(ScrapMesh& mesh) {
    mesh.In(Corr).Slab({0, 0, 1.1f}, {0.86f, 0.02f, 0.9f}, {10, 1.5f, 2});
    mesh.In(Paint).Slab({0.18f, 0.025f, 1}, {0.38f, 0.014f, 0.32f}, {10, 14, 2});
    for (int rivet = 0; rivet < 5; ++rivet) {
        // The rivets follow the bonnet's 10 degree slope, about 0.17 down for each metre forward:
        // at z 1.44 the drop is 0.058. The left row sits 0.03 higher, since the sheet also rolls
        // by 2 degrees over the 0.82 between the rows.
        const float z = 0.72f + 0.18f * rivet, drop = 0.17f * (z - 1.1f);
        mesh.Rivet({-0.41f, 0.03f - drop, z}, 0.012f);
        mesh.Rivet({0.41f, -drop, z}, 0.012f);
    }
    mesh.In(Sheet).Slab({-0.6f, -0.12f, 0}, {0.02f, 0.34f, 0.95f}, {0, 2, 3});
    mesh.Board({0.61f, -0.1f, 0}, {0.03f, 0.2f, 0.9f}, {0, -2, -4});
}

void AddEngine(ScrapMesh& mesh) {
    mesh.In(Engine).Slab({0, -0.16f, -1.06f}, {0.4f, 0.3f, 0.46f});
    mesh.Slab({0, -0.33f, -1.06f}, {0.46f, 0.06f, 0.5f});
    // An axis leaning 0.55 sideways for 1 up is about 29 degrees off vertical, so the V opens to
    // some 58.
    for (const float side : BothSides) mesh.Cylinder({0.1f * side, -0.02f, -1.06f}, {0.55f * side, 1, 0}, 0.24f);

    mesh.In(Steel).Drum({0.22f, -0.12f, -0.92f}, Vector3::Right, 0.02f, 0.11f, 16);
    // The two runs of the belt leave the pulley at its top and bottom: -0.12 plus or minus its
    // radius of 0.11 gives -0.01 and -0.23.
    mesh.In(Rubber).Rod({0.245f, -0.01f, -0.92f}, {0.245f, -0.06f, -0.62f}, 0.012f, mesh.ThinTube());
    mesh.Rod({0.245f, -0.23f, -0.92f}, {0.245f, -0.26f, -0.62f}, 0.012f, mesh.ThinTube());

    mesh.In(Steel).Drum({0, 0.2f, -1.2f}, Vector3::Up, 0.06f, 0.09f, 12);
    mesh.Rod({0, 0, -1.1f}, {0, 0.14f, -1.18f}, 0.025f);
}

void AddExhaust(ScrapMesh& mesh) {
    // Both exhaust pipes must end in the collector, and the tailpipe must start where the muffler
    // stops, so these points are shared.
    const Vector3 collector{0.22f, 0.05f, -1.55f}, mufflerTop{0.24f, 0.42f, -1.62f};
    mesh.In(Pipe).Bent(0.028f, mesh.Sides(),
                       {{-0.27f, 0.22f, -1.06f}, {-0.32f, 0.12f, -1.3f}, {-0.1f, 0.05f, -1.5f}, collector});
    mesh.Bent(0.028f, mesh.Sides(), {{0.27f, 0.22f, -1.06f}, {0.3f, 0.1f, -1.35f}, collector});
    mesh.In(Engine).Rod({0.22f, 0.05f, -1.58f}, mufflerTop, 0.06f, 12);
    mesh.Rod(mufflerTop, {0.25f, 0.55f, -1.63f}, 0.03f);
}

void AddCanRack(ScrapMesh& mesh) {
    // A U that is open towards the front, its ends near the rearmost cross tube.
    mesh.In(Pipe).Bent(
        0.026f, mesh.ThinTube(),
        {{-0.45f, -0.3f, -1.42f}, {-0.48f, -0.3f, -1.64f}, {0.48f, -0.3f, -1.64f}, {0.45f, -0.3f, -1.42f}});
    mesh.Lashing({-0.3f, -0.08f, -1.47f}, Vector3::Right, 0.11f, 2);
}

// The right bracket has lost its lamp.
void AddHeadlamp(ScrapMesh& mesh) {
    // The profile is given as distance along the axis, then radius. It starts and ends at radius
    // 0, which closes the shell at both ends.
    mesh.In(Steel).Lathe({-0.3f, 0.13f, 1.48f}, Vector3::Forward,
                         {{-0.06f, 0}, {-0.06f, 0.07f}, {0.03f, 0.075f}, {0.03f, 0}}, 12);
    for (const float side : BothSides)
        mesh.In(Pipe).Rod({0.3f * side, 0.06f, 1.44f}, {0.38f * side, -0.06f, 1.2f}, 0.014f, mesh.ThinTube());
    // The shell's front is at 1.48 + 0.03 = 1.51. The glass lies 2 mm before it, so the two faces
    // do not flicker through each other, and its smaller radius leaves a rim of steel.
    mesh.In(Lamp).Disc({-0.3f, 0.13f, 1.512f}, Vector3::Forward, 0.058f, 12);
}

MeshPtr BodyMesh(Detail detail, std::string name) {
    ScrapMesh mesh(detail);
    // Begun anew for each mesh, so the near and the far body get the same crooked joints and the
    // frame does not jump when one replaces the other. Only the chassis and the roll bar draw from
    // it, in this order.
    CrookedJoints joint;
    AddChassis(mesh, joint);
    AddSeats(mesh);
    AddRollBar(mesh, joint);
    AddDash(mesh);
    AddNose(mesh);
    AddPanels(mesh);
    AddEngine(mesh);
    AddExhaust(mesh);
    AddCanRack(mesh);
    AddHeadlamp(mesh);
    return mesh.ToMesh(std::move(name));
}

MeshPtr BrakeLightMesh() {
    ScrapMesh mesh;
    // Flat cones, 2 cm deep, with their points to the rear. They are not quite mirrored, so
    // neither can be had by flipping the other.
    for (const float x : {-0.38f, 0.42f})
        mesh.Lathe({x, -0.02f, -1.6f}, Vector3::Back, {{0, 0}, {0, 0.045f}, {0.02f, 0}}, 10);
    return mesh.ToMesh("brake-lights");
}

}  // namespace

const BuggyMeshes& BuggyMeshes::Get() {
    // Built at the first call and kept until the program ends, so references to it stay good. The
    // values are matched to the members by position alone.
    static const BuggyMeshes meshes{BodyMesh(Detail::Near, "buggy-body"), BrakeLightMesh(),
                                    BodyMesh(Detail::Far, "buggy-far-body")};
    return meshes;
}

}  // namespace OstrelKethra::Client::VehicleModels
