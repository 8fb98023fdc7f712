/*
 * Builds a boar from hand-placed cross sections and returns its meshes together with the pivots
 * and angles that pose them. The function at the end calls one builder per part, and each lofts
 * its rows and colours them through a paint function that turns a surface spot into a colour.
 * Torso and head gather several shapes in one LoftBuilder and call ToMesh last, while neck and
 * tail are single trunks. Torso rows give height and then forward distance in the model's space;
 * neck, head and tail rows are centred near zero and depend on the pivots to place them.
 */
#include "creatures/animals/models/Anatomy.h"
#include "creatures/animals/models/AnimalMeshes.h"

namespace OstrelKethra::Client::AnimalMeshes {
namespace {

using namespace Anatomy;

constexpr Color Coat = Color::FromBytes(104, 88, 72);
constexpr Color Bristle = Color::FromBytes(52, 43, 36);
constexpr Color Grizzle = Color::FromBytes(156, 138, 116);
constexpr Color Snout = Color::FromBytes(110, 90, 80);
constexpr Color Underside = Color::FromBytes(58, 48, 40);
constexpr Color Tusk = Color::FromBytes(232, 222, 198);
constexpr Foot Hoof{Foot::Kind::Hoof, Color::FromBytes(26, 22, 20), 0.075f};

Color PaintCoat(const Spot& spot) {
    return Layers(Coat)
        .Over(Bristle, 1.1f * spot.Top - 0.15f)
        .Over(Grizzle, 0.35f * SmoothRamp(0.3f, 0.95f, spot.Flank))
        .Over(Underside, 0.6f * spot.Under);
}

// The Z limits are in the head's own space and follow its rows: the snout colour begins at 0.4 and
// is full at 0.48, just before the row at 0.5. If the rows move along Z, these ramps must move
// too. Snout is laid last so that it covers the coat and grizzle.
Color PaintHead(const Spot& spot) {
    return Layers(PaintCoat(spot))
        .Over(Grizzle, 0.3f * SmoothRamp(0.1f, 0.3f, spot.Z))
        .Over(Snout, SmoothRamp(0.4f, 0.48f, spot.Z));
}

Color PaintLeg(const Spot& spot) {
    return Layers(Coat).Over(Grizzle, 0.15f).Over(Bristle, 0.8f * spot.Along);
}

void AddBristleRidge(LoftBuilder& torso) {
    AddTrunk(torso,
             {
                 {0.88f, -0.46f, 0.005f, 0.005f},
                 {0.93f, -0.3f, 0.035f, 0.035f},
                 {1.02f, -0.02f, 0.05f, 0.06f},
                 {1.12f, 0.24f, 0.055f, 0.07f},
                 {1.1f, 0.42f, 0.05f, 0.06f},
                 {1.02f, 0.56f, 0.005f, 0.005f},
             },
             Plain(Bristle), {.Segments = 10, .VScale = 6.0f, .UScale = 3.0f, .Round = false});
}

MeshPtr Torso() {
    LoftBuilder torso;
    AddTrunk(torso,
             {
                 {0.64f, -0.72f, 0.01f, 0.01f},
                 {0.64f, -0.6f, 0.19f, 0.22f},
                 {0.65f, -0.42f, 0.25f, 0.28f, 0.95f},
                 {0.67f, -0.18f, 0.28f, 0.31f, 0.95f},
                 {0.71f, 0.06f, 0.3f, 0.36f},
                 {0.76f, 0.26f, 0.29f, 0.39f, 1.02f},
                 {0.76f, 0.42f, 0.26f, 0.35f, 1.05f},
                 {0.73f, 0.52f, 0.2f, 0.28f},
                 {0.71f, 0.58f, 0.01f, 0.01f},
             },
             PaintCoat);
    AddBristleRidge(torso);
    return torso.ToMesh("boar-torso");
}

// The first row is wide, unlike the last, because it lies behind the pivot: 0.46 - 0.14 puts it at
// Z 0.32, inside the torso, which runs on to 0.58. That overlap hides the open end when the neck
// turns.
MeshPtr Neck() {
    return Trunk("boar-neck",
                 {
                     {0.02f, -0.14f, 0.25f, 0.33f},
                     {0, 0.04f, 0.24f, 0.3f},
                     {-0.03f, 0.16f, 0.21f, 0.25f},
                     {-0.05f, 0.22f, 0.01f, 0.01f},
                 },
                 PaintCoat);
}

MeshPtr Head() {
    LoftBuilder head;
    AddTrunk(head,
             {
                 {0.05f, -0.1f, 0.01f, 0.01f},
                 {0.05f, -0.04f, 0.17f, 0.21f},
                 {0.04f, 0.08f, 0.165f, 0.2f, 0.9f},
                 {0, 0.2f, 0.12f, 0.145f, 0.85f},
                 {-0.04f, 0.33f, 0.08f, 0.09f},
                 {-0.065f, 0.45f, 0.06f, 0.064f},
                 {-0.07f, 0.5f, 0.064f, 0.064f},
                 {-0.07f, 0.515f, 0.004f, 0.004f},
             },
             PaintHead);
    AddEyes(head, {0.11f, 0.08f, 0.13f}, 0.014f);
    AddEars(head, {0.09f, 0.19f, -0.03f}, {0.5f, 0.82f, 0.2f},
            {
                {0, 0.035f, 0.016f},
                {0.06f, 0.05f, 0.016f},
                {0.12f, 0.032f, 0.012f},
                {0.16f, 0.004f, 0.004f},
            },
            Plain(Bristle));
    // The tusks start just inside the snout, which is about 0.073 wide to each side at Z 0.38,
    // then curve outwards and up while thinning from 0.016 to 0.005. A narrower snout would leave
    // their roots in the air.
    AddHorns(head,
             {
                 {0.06f, -0.09f, 0.38f},
                 {0.095f, -0.07f, 0.42f},
                 {0.12f, -0.01f, 0.43f},
                 {0.11f, 0.05f, 0.4f},
             },
             0.016f, 0.005f, 8, Tusk);
    return head.ToMesh("boar-head");
}

MeshPtr Tail() {
    return Trunk("boar-tail",
                 {
                     {0, 0, 0.022f, 0.022f},
                     {-0.12f, -0.03f, 0.013f, 0.013f},
                     {-0.22f, -0.02f, 0.024f, 0.018f},
                     {-0.29f, -0.01f, 0.004f, 0.004f},
                 },
                 Plain(Bristle), {.Segments = 8, .Round = false});
}

}  // namespace

AnimalModel Boar() {
    // The designators must keep the order in which AnimalModel declares its fields, and a field
    // left out, such as NeckPitch, keeps its default. The numbers after the leg part names add up
    // to 0.25 + 0.17 + 0.1 = 0.52 in front, against a hip height of 0.58, and to 0.54 behind, so
    // change hip height and parts together.
    return {
        .Torso = Torso(),
        .Neck = Neck(),
        .Head = Head(),
        .Tail = Tail(),
        .Front = Leg({0.14f, 0.58f, 0.32f}, {"boar-uf", 0.25f, 0.12f, 0.06f, 0.17f, 0.07f},
                     {"boar-mf", 0.17f, 0.052f, 0.042f, 0.062f, 0.048f},
                     {"boar-lf", 0.1f, 0.044f, 0.036f, 0.05f, 0.042f}, PaintLeg, Hoof),
        .Hind = Leg({0.14f, 0.58f, -0.46f}, {"boar-uh", 0.27f, 0.14f, 0.06f, 0.22f, 0.075f},
                    {"boar-mh", 0.17f, 0.05f, 0.042f, 0.064f, 0.048f}, {"boar-lh", 0.1f, 0.044f, 0.036f, 0.05f, 0.042f},
                    PaintLeg, Hoof),
        .NeckPivot = {0, 0.76f, 0.46f},
        .HeadPivot = {0, -0.04f, 0.16f},
        .TailPivot = {0, 0.74f, -0.7f},
        .HeadPitch = 14.0f,
        .GrazePitch = 30.0f,
        .Lift = 0.09f,
        .BodyLength = 1.5f,
    };
}

}  // namespace OstrelKethra::Client::AnimalMeshes
