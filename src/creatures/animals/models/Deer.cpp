/*
 * Builds a stag or a doe from the same torso, tail and legs, with a neck and head that depend on
 * the sex. A paint function colours each lofted part by where a spot lies on it, and later layers
 * go over earlier ones. The flag reaches the neck as a paler or darker throat and the head as
 * antlers, and both parts then get a mesh name of their own. The finished parts are returned with
 * the pivots and pitches that join and pose them.
 */
#include "creatures/animals/models/Anatomy.h"
#include "creatures/animals/models/AnimalMeshes.h"
#include "meshes/builders/MeshBuilder.h"

namespace OstrelKethra::Client::AnimalMeshes {
namespace {

using namespace Anatomy;

constexpr Color Flank = Color::FromBytes(110, 81, 57);
constexpr Color Back = Color::FromBytes(86, 63, 45);
constexpr Color Belly = Color::FromBytes(186, 172, 150);
constexpr Color Dark = Color::FromBytes(52, 39, 29);
constexpr Color Rump = Color::FromBytes(220, 214, 200);
constexpr Color Muzzle = Color::FromBytes(150, 132, 112);
constexpr Color Nose = Color::FromBytes(24, 20, 18);
constexpr Color AntlerBeam = Color::FromBytes(150, 126, 96);
constexpr Color AntlerTine = Color::FromBytes(232, 222, 202);
constexpr Foot Hoof{Foot::Kind::Hoof, Color::FromBytes(30, 26, 23), 0.07f};

// A dark line along the spine, and a pale rump.
Color PaintCoat(const Spot& spot) {
    // The rump ramp has its limits reversed, so it grows towards the tail: nothing at Z -0.5, full
    // at -0.66. Its factor of 1 - 0.85 * Top leaves just 0.15 of it along the spine, which keeps
    // the dark line visible there. These limits are in torso space and belong to the torso's rows,
    // which end at -0.72. The Back weight passes zero at Top 0.154 and reaches 1 at about 0.923.
    return Layers(Flank)
        .Over(Back, 1.3f * spot.Top - 0.2f)
        .Over(Belly, SmoothRamp(0.45f, 0.9f, spot.Under))
        .Over(Dark, 0.6f * SmoothRamp(0.94f, 0.995f, spot.Top))
        .Over(Rump, (1.0f - 0.85f * spot.Top) * SmoothRamp(-0.5f, -0.66f, spot.Z));
}

Color PaintHead(const Spot& spot) {
    // Muzzle and nose are placed by Z in the head's own space. The nose is complete at 0.275,
    // exactly where the next to last row sits, so a longer or shorter head needs new limits. Nose
    // goes last because the muzzle tint is still at 0.6 there.
    return Layers(Flank)
        .Over(Back, 0.8f * spot.Top)
        .Over(Belly, SmoothRamp(0.35f, 0.95f, spot.Under))
        .Over(Muzzle, 0.6f * SmoothRamp(0.18f, 0.24f, spot.Z))
        .Over(Nose, SmoothRamp(0.25f, 0.275f, spot.Z));
}

Color PaintEar(const Spot& spot) {
    return Layers(Back).Over(Belly, 0.6f * spot.Top);
}

Color PaintTail(const Spot& spot) {
    // The factor of 1.5 makes the pale colour full once Under reaches two thirds, so it covers a
    // broad band underneath rather than a thin line.
    return Layers(Back).Over(Rump, 1.5f * spot.Under);
}

Color PaintLeg(const Spot& spot) {
    return Layers(Flank).Over(Dark, 0.5f * spot.Along).Over(Belly, 0.15f * spot.Under);
}

MeshPtr Torso() {
    return Trunk("deer-torso",
                 {
                     {1, -0.72f, 0.01f, 0.01f},
                     {1, -0.64f, 0.15f, 0.19f, 1.1f},
                     {1, -0.48f, 0.185f, 0.235f, 1.1f},
                     {0.98f, -0.24f, 0.2f, 0.25f},
                     {0.97f, 0.02f, 0.21f, 0.27f, 1.02f},
                     {0.99f, 0.24f, 0.2f, 0.3f, 1.08f},
                     {1.03f, 0.4f, 0.17f, 0.28f, 1.05f},
                     {1.08f, 0.5f, 0.12f, 0.2f},
                     {1.1f, 0.56f, 0.01f, 0.01f},
                 },
                 PaintCoat);
}

// The doe's throat is the paler.
MeshPtr Neck(bool male) {
    // Stag and doe share the rows below and differ in this one weight: at Under 0.95 and beyond
    // the belly colour covers 0.5 on a stag and 0.8 on a doe.
    const auto paint = [male](const Spot& spot) -> Color {
        return Layers(Flank)
            .Over(Back, spot.Top)
            .Over(Belly, SmoothRamp(0.5f, 0.95f, spot.Under) * (male ? 0.5f : 0.8f));
    };
    // The rows climb in a nearly straight line of 4 up to 3 forward through the pivot, at
    // distances of about -0.16, 0, 0.2, 0.4, 0.51 and 0.56. The head pivot of 0.4 up and 0.3
    // forward lies on the same line at 0.5, just short of the neck's end, so the neck's tip stays
    // inside the head. Bend or lengthen the neck and that pivot has to follow.
    return Trunk(male ? "deer-neck-stag" : "deer-neck",
                 {
                     {-0.128f, -0.096f, 0.14f, 0.22f},
                     {0, 0, 0.135f, 0.21f, 1.1f},
                     {0.16f, 0.12f, 0.1f, 0.15f, 1.1f},
                     {0.32f, 0.24f, 0.085f, 0.11f},
                     {0.41f, 0.31f, 0.078f, 0.095f},
                     {0.448f, 0.336f, 0.01f, 0.01f},
                 },
                 paint);
}

// A beam with five tines, from the brow upwards, on a burr.
void AddAntlers(LoftBuilder& head) {
    // The beam comes first because the other points are chosen from it: each tine begins on or
    // close to the beam's path, where the beam's thickness hides the root. The brow tine's start
    // of 0.07, 0.13, -0.04, for instance, lies between the beam's first two points. Moving the
    // beam means moving the tines.
    AddHorns(head,
             {
                 {0.045f, 0.09f, -0.02f},
                 {0.11f, 0.19f, -0.08f},
                 {0.21f, 0.3f, -0.13f},
                 {0.28f, 0.44f, -0.12f},
                 {0.3f, 0.58f, -0.05f},
                 {0.27f, 0.7f, 0.04f},
             },
             0.028f, 0.012f, 9, AntlerBeam);
    AddHorns(head, {{0.07f, 0.13f, -0.04f}, {0.11f, 0.15f, 0.06f}, {0.12f, 0.2f, 0.15f}}, 0.016f, 0.005f, 7,
             AntlerTine);
    AddHorns(head, {{0.15f, 0.24f, -0.1f}, {0.2f, 0.26f, 0}, {0.22f, 0.31f, 0.07f}}, 0.014f, 0.005f, 7, AntlerTine);
    AddHorns(head, {{0.27f, 0.42f, -0.12f}, {0.33f, 0.47f, -0.04f}, {0.36f, 0.53f, 0.03f}}, 0.013f, 0.005f, 7,
             AntlerTine);
    AddHorns(head, {{0.3f, 0.6f, -0.05f}, {0.37f, 0.68f, -0.06f}, {0.4f, 0.76f, -0.03f}}, 0.011f, 0.004f, 7,
             AntlerTine);
    AddHorns(head, {{0.28f, 0.68f, 0.02f}, {0.26f, 0.77f, 0.08f}}, 0.01f, 0.004f, 7, AntlerTine);
    // The burr is centred on the beam's first point. Its x is multiplied by the side here because
    // a sphere is placed singly, at the position given.
    for (const float side : BothSides)
        head.Sphere({0.045f * side, 0.09f, -0.02f}, {0.034f, 0.024f, 0.034f}, 8, AntlerBeam, PlainSubmesh);
}

MeshPtr Head(bool male) {
    LoftBuilder head;
    AddTrunk(head,
             {
                 {0.035f, -0.08f, 0.01f, 0.01f},
                 {0.035f, -0.04f, 0.068f, 0.075f},
                 {0.035f, 0.02f, 0.078f, 0.085f},
                 {0.015f, 0.09f, 0.062f, 0.07f},
                 {-0.015f, 0.17f, 0.046f, 0.054f},
                 {-0.03f, 0.24f, 0.036f, 0.042f},
                 {-0.035f, 0.275f, 0.028f, 0.033f},
                 {-0.04f, 0.29f, 0.01f, 0.01f},
             },
             PaintHead);
    // Half the skull's width at Z 0.045 is about 0.072 between the neighbouring rows. An eye
    // centred at 0.066 with a radius of 0.017 reaches 0.083, so it bulges out a little; a wider
    // skull would swallow it.
    AddEyes(head, {0.066f, 0.045f, 0.045f}, 0.017f);
    AddEars(head, {0.05f, 0.095f, -0.035f}, {0.8f, 0.5f, -0.3f},
            {
                {0, 0.02f, 0.012f},
                {0.05f, 0.045f, 0.014f},
                {0.11f, 0.042f, 0.012f},
                {0.165f, 0.022f, 0.008f},
                {0.19f, 0.003f, 0.003f},
            },
            PaintEar);
    // Antlers must go into the builder before ToMesh, as they are part of the head's mesh and turn
    // with it.
    if (male) AddAntlers(head);
    return head.ToMesh(male ? "deer-head-stag" : "deer-head");
}

MeshPtr Tail() {
    return Trunk("deer-tail",
                 {
                     {0.02f, 0.03f, 0.01f, 0.01f},
                     {0, 0, 0.035f, 0.03f},
                     {-0.06f, -0.04f, 0.05f, 0.035f},
                     {-0.12f, -0.05f, 0.042f, 0.03f},
                     {-0.16f, -0.05f, 0.01f, 0.01f},
                 },
                 PaintTail, {.Segments = 12});
}

}  // namespace

AnimalModel Deer(bool male) {
    // The sex is passed to the neck and head alone. In front the leg parts add up to 0.44 + 0.34 +
    // 0.13 = 0.91, which leaves 0.07 of the 0.98 hip height, the same as the last number of Hoof.
    // Behind they add up to 1, the whole hip height. Keep these sums in mind when changing a part
    // or the hip.
    return {
        .Torso = Torso(),
        .Neck = Neck(male),
        .Head = Head(male),
        .Tail = Tail(),
        .Front = Leg({0.105f, 0.98f, 0.33f}, {"deer-uf", 0.44f, 0.085f, 0.04f, 0.12f, 0.046f},
                     {"deer-mf", 0.34f, 0.036f, 0.026f, 0.044f, 0.03f},
                     {"deer-lf", 0.13f, 0.03f, 0.024f, 0.034f, 0.028f}, PaintLeg, Hoof),
        .Hind = Leg({0.11f, 1, -0.48f}, {"deer-uh", 0.5f, 0.1f, 0.04f, 0.19f, 0.06f},
                    {"deer-mh", 0.38f, 0.034f, 0.026f, 0.05f, 0.032f},
                    {"deer-lh", 0.12f, 0.03f, 0.024f, 0.034f, 0.028f}, PaintLeg, Hoof),
        .NeckPivot = {0, 1.1f, 0.38f},
        .HeadPivot = {0, 0.4f, 0.3f},
        .TailPivot = {0, 1.04f, -0.7f},
        .HeadPitch = 2.0f,
        .TailPitch = 10.0f,
        .GrazePitch = 75.0f,
        .Lift = 0.14f,
        .BodyLength = 1.7f,
    };
}

}  // namespace OstrelKethra::Client::AnimalMeshes
