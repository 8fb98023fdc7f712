/*
 * Builds the bear from fixed measurements: lofted torso, neck and head, a ball for a tail, and two
 * legs that serve both sides. The painters blend a few browns by where a vertex lies, and Bear
 * joins the parts by their pivots. The torso leaves here without bone weights; AnimalMeshes adds
 * them when it finishes the model.
 */
#include "creatures/animals/models/Anatomy.h"
#include "creatures/animals/models/AnimalMeshes.h"
#include "meshes/builders/MeshBuilder.h"

namespace OstrelKethra::Client::AnimalMeshes {
namespace {

using namespace Anatomy;

constexpr Color Brown = Color::FromBytes(84, 58, 38);
constexpr Color Tip = Color::FromBytes(132, 101, 70);
constexpr Color Dark = Color::FromBytes(50, 35, 25);
constexpr Color Muzzle = Color::FromBytes(140, 112, 82);
constexpr Color Nose = Color::FromBytes(20, 16, 14);
constexpr Color Pads = Color::FromBytes(36, 30, 26);

// Top and Under are not both above zero at one vertex, so the flanks stay plain Brown between the
// lighter back and the darker belly.
Color PaintCoat(const Spot& spot) {
    return Layers(Brown).Over(Tip, 0.45f * spot.Top).Over(Dark, 0.65f * spot.Under);
}

// The ramps are in the head's own z and belong to the sections in Head: the muzzle fades in from
// 0.17 to 0.26, and the nose from 0.32 to 0.36, just before the tip at 0.37. The snout goes on
// last and hides the light crown.
Color PaintHead(const Spot& spot) {
    const Color snout = Layers(Muzzle).Over(Nose, SmoothRamp(0.32f, 0.36f, spot.Z));
    return Layers(Brown).Over(Tip, 0.35f * spot.Top).Over(snout, SmoothRamp(0.17f, 0.26f, spot.Z));
}

// Dark has a share of 0.3 at the top of a segment and 0.8 at its end, which is also the paw's fur
// colour.
Color PaintLeg(const Spot& spot) {
    return Layers(Brown).Over(Dark, 0.5f * spot.Along + 0.3f);
}

// The tiny first and last rings close the ends. The back is highest over the shoulders: 1.06 +
// 0.52 = 1.58 at z 0.28, against 1.40 at z -0.3.
MeshPtr Torso() {
    return Trunk("bear-torso",
                 {
                     {0.95f, -0.98f, 0.01f, 0.01f},
                     {0.95f, -0.82f, 0.32f, 0.36f},
                     {0.96f, -0.6f, 0.4f, 0.43f, 0.95f},
                     {0.96f, -0.3f, 0.43f, 0.44f, 0.92f},
                     {0.99f, 0, 0.44f, 0.46f, 0.95f},
                     {1.06f, 0.28f, 0.43f, 0.52f},
                     {1.07f, 0.5f, 0.38f, 0.48f, 1.03f},
                     {1.03f, 0.68f, 0.3f, 0.38f},
                     {1, 0.8f, 0.01f, 0.01f},
                 },
                 PaintCoat);
}

// Begins 0.16 behind its pivot, well inside the torso, so that no gap shows when the neck turns.
MeshPtr Neck() {
    return Trunk("bear-neck",
                 {
                     {0.03f, -0.16f, 0.32f, 0.38f},
                     {0, 0.04f, 0.3f, 0.34f},
                     {-0.04f, 0.2f, 0.24f, 0.26f},
                     {-0.06f, 0.3f, 0.01f, 0.01f},
                 },
                 PaintCoat);
}

void AddRoundEar(LoftBuilder& head, float side) {
    AddTube(head,
            {
                {0.14f * side, 0.19f, -0.03f, 0.035f, 0.022f},
                {0.15f * side, 0.24f, -0.03f, 0.055f, 0.028f},
                {0.16f * side, 0.29f, -0.03f, 0.038f, 0.022f},
                {0.16f * side, 0.31f, -0.03f, 0.01f, 0.01f},
            },
            Plain(Dark), {.Segments = 10});
}

MeshPtr Head() {
    LoftBuilder head;
    AddTrunk(head,
             {
                 {0.07f, -0.12f, 0.01f, 0.01f},
                 {0.07f, -0.06f, 0.2f, 0.19f},
                 {0.06f, 0.05f, 0.215f, 0.2f},
                 {0.03f, 0.16f, 0.15f, 0.14f},
                 {0, 0.25f, 0.095f, 0.09f},
                 {-0.01f, 0.34f, 0.072f, 0.064f},
                 {-0.01f, 0.37f, 0.01f, 0.01f},
             },
             PaintHead);
    AddEyes(head, {0.085f, 0.12f, 0.15f}, 0.015f);
    for (const float side : BothSides) AddRoundEar(head, side);
    return head.ToMesh("bear-head");
}

MeshPtr Tail() {
    LoftBuilder tail;
    tail.Sphere({0, -0.02f, -0.03f}, {0.07f, 0.07f, 0.06f}, 10, Dark, FurSubmesh);
    return tail.ToMesh("bear-tail");
}

}  // namespace

AnimalModel Bear() {
    return {
        .Torso = Torso(),
        .Neck = Neck(),
        .Head = Head(),
        .Tail = Tail(),
        .Front = Leg({0.25f, 0.8f, 0.46f}, {"bear-uf", 0.44f, 0.2f, 0.13f, 0.24f, 0.14f},
                     {"bear-mf", 0.2f, 0.125f, 0.11f, 0.135f, 0.12f}, {"bear-lf", 0.12f, 0.11f, 0.1f, 0.12f, 0.11f},
                     PaintLeg, {Foot::Kind::Paw, Pads, 0.17f}),
        .Hind = Leg({0.25f, 0.8f, -0.64f}, {"bear-uh", 0.46f, 0.23f, 0.13f, 0.3f, 0.14f},
                    {"bear-mh", 0.2f, 0.125f, 0.11f, 0.14f, 0.12f}, {"bear-lh", 0.12f, 0.11f, 0.1f, 0.12f, 0.11f},
                    PaintLeg, {Foot::Kind::Paw, Pads, 0.18f}),
        .NeckPivot = {0, 1.02f, 0.64f},
        .HeadPivot = {0, -0.05f, 0.26f},
        .TailPivot = {0, 1, -0.92f},
        .NeckPitch = 8.0f,
        .HeadPitch = 6.0f,
        .GrazePitch = 40.0f,
        .Lift = 0.13f,
        .BodyLength = 2.2f,
    };
}

}  // namespace OstrelKethra::Client::AnimalMeshes
