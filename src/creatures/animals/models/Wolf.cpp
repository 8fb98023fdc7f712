/*
 * Builds a wolf as separate lofted parts and returns them with the pivots and pitches that
 * assemble them. Paint functions decide each part's colours from the spot's direction, its Z or
 * its distance along the part, so colour limits and row positions have to be changed together. The
 * head collects trunk, eyes and ears in one builder before it becomes a mesh; torso, neck and tail
 * are one trunk each.
 */
#include "creatures/animals/models/Anatomy.h"
#include "creatures/animals/models/AnimalMeshes.h"

namespace OstrelKethra::Client::AnimalMeshes {
namespace {

using namespace Anatomy;

constexpr Color Grey = Color::FromBytes(110, 103, 93);
constexpr Color Tan = Color::FromBytes(146, 121, 93);
constexpr Color Saddle = Color::FromBytes(56, 51, 46);
constexpr Color Cream = Color::FromBytes(196, 186, 170);
constexpr Color Nose = Color::FromBytes(20, 18, 17);
constexpr Color TailTip = Color::FromBytes(28, 26, 24);
constexpr Foot Paw{Foot::Kind::Paw, Color::FromBytes(40, 36, 34), 0.075f};

Color PaintCoat(const Spot& spot) {
    // Two ramps multiplied give a plateau: the second has its limits reversed and so falls as Z
    // grows. The result is 0 at Z -0.5, 1 from -0.15 to 0.1 and 0 again at 0.5, which keeps the
    // saddle off the rump and shoulders. The limits are in torso space.
    const float midBack = SmoothRamp(-0.5f, -0.15f, spot.Z) * SmoothRamp(0.5f, 0.1f, spot.Z);
    return Layers(Grey)
        .Over(Tan, 0.45f * SmoothRamp(0.0f, 0.7f, spot.Flank))
        .Over(Saddle, 0.85f * SmoothRamp(0.4f, 0.95f, spot.Top) * midBack)
        .Over(Cream, SmoothRamp(0.3f, 0.85f, spot.Under));
}

Color PaintNeck(const Spot& spot) {
    return Layers(Grey).Over(Saddle, 0.5f * spot.Top).Over(Cream, SmoothRamp(0.25f, 0.85f, spot.Under));
}

// The pale throat climbs up the sides of the muzzle.
Color PaintHead(const Spot& spot) {
    // Under can be negative, which is how the pale colour climbs past the middle of the side. At
    // Under 0 the muzzle in front of Z 0.1 is half cream, while the skull behind it has none. The
    // switch falls between the rows at 0.09 and 0.15, where the head narrows to the muzzle.
    const float pale = spot.Z > 0.1f ? SmoothRamp(-0.3f, 0.3f, spot.Under) : SmoothRamp(0.0f, 0.6f, spot.Under);
    return Layers(Grey).Over(Saddle, 0.35f * spot.Top).Over(Cream, pale).Over(Nose, SmoothRamp(0.258f, 0.278f, spot.Z));
}

Color PaintEar(const Spot& spot) {
    return Layers(Saddle).Over(Grey, 0.7f * spot.Along);
}

Color PaintTail(const Spot& spot) {
    // The dark tip goes last so that it covers the cream underneath. It starts at 0.72 of Along
    // and is full from 0.95.
    return Layers(Grey).Over(Cream, 0.6f * spot.Under).Over(TailTip, SmoothRamp(0.72f, 0.95f, spot.Along));
}

Color PaintLeg(const Spot& spot) {
    // Cream never drops below 0.25 while Along is zero or more, and it rises to 0.6 at Along 1, so
    // the legs pale towards that end.
    return Layers(Grey).Over(Tan, 0.5f).Over(Cream, 0.35f * spot.Along + 0.25f);
}

MeshPtr Torso() {
    return Trunk("wolf-torso",
                 {
                     {0.75f, -0.58f, 0.01f, 0.01f},
                     {0.75f, -0.5f, 0.12f, 0.14f},
                     {0.76f, -0.36f, 0.145f, 0.16f},
                     {0.78f, -0.16f, 0.14f, 0.15f, 0.85f},
                     {0.76f, 0.04f, 0.17f, 0.21f, 1.05f},
                     {0.75f, 0.22f, 0.185f, 0.27f, 1.1f},
                     {0.78f, 0.36f, 0.175f, 0.26f, 1.05f},
                     {0.82f, 0.46f, 0.12f, 0.17f},
                     {0.84f, 0.52f, 0.01f, 0.01f},
                 },
                 PaintCoat);
}

MeshPtr Neck() {
    // The rows lie on one straight line through the pivot, at distances of about -0.14, 0, 0.12,
    // 0.22 and 0.29. The uneven decimals come from that slant. The head pivot is the point at 0.24
    // on the same line, so a new angle or length for the neck needs a new head pivot. The first
    // row stays wide because it is buried in the torso.
    return Trunk("wolf-neck",
                 {
                     {-0.0731f, -0.1194f, 0.17f, 0.24f},
                     {0, 0, 0.17f, 0.23f, 1.1f},
                     {0.0626f, 0.1024f, 0.15f, 0.18f, 1.1f},
                     {0.1148f, 0.1877f, 0.115f, 0.13f},
                     {0.1513f, 0.2474f, 0.01f, 0.01f},
                 },
                 PaintNeck);
}

MeshPtr Head() {
    LoftBuilder head;
    AddTrunk(head,
             {
                 {0.045f, -0.09f, 0.01f, 0.01f},
                 {0.045f, -0.05f, 0.09f, 0.085f},
                 {0.04f, 0.02f, 0.105f, 0.095f},
                 {0.02f, 0.09f, 0.08f, 0.072f, 0.9f},
                 {-0.005f, 0.15f, 0.048f, 0.047f},
                 {-0.015f, 0.23f, 0.035f, 0.035f},
                 {-0.012f, 0.275f, 0.026f, 0.023f},
                 {-0.012f, 0.29f, 0.01f, 0.01f},
             },
             PaintHead);
    AddEyes(head, {0.052f, 0.065f, 0.085f}, 0.013f);
    // The rows thin to 0.003 at 0.125, which closes the ear in a point.
    AddEars(head, {0.055f, 0.115f, -0.015f}, {0.32f, 0.94f, -0.08f},
            {
                {0, 0.04f, 0.018f},
                {0.045f, 0.038f, 0.016f},
                {0.09f, 0.022f, 0.011f},
                {0.125f, 0.003f, 0.003f},
            },
            PaintEar);
    return head.ToMesh("wolf-head");
}

MeshPtr Tail() {
    // The first row sits ahead of the pivot, within the rump, so the joint stays covered when the
    // tail swings. The tail is thickest at the fourth row, 0.09, and then tapers to give a bushy
    // shape.
    return Trunk("wolf-tail",
                 {
                     {0.03f, 0.04f, 0.01f, 0.01f},
                     {0, 0, 0.045f, 0.045f},
                     {-0.0783f, -0.0622f, 0.07f, 0.068f},
                     {-0.1722f, -0.1369f, 0.09f, 0.085f},
                     {-0.2662f, -0.2016f, 0.085f, 0.08f},
                     {-0.3444f, -0.2438f, 0.055f, 0.055f},
                     {-0.3914f, -0.2711f, 0.01f, 0.01f},
                 },
                 PaintTail, {.VScale = 3.0f, .UScale = 2.0f});
}

}  // namespace

AnimalModel Wolf() {
    // Fields must be named in their declared order, and those left out, such as TailPitch, keep
    // their defaults. The front leg parts add up to 0.34 + 0.22 + 0.1 = 0.66 under a hip at 0.72,
    // the hind ones to 0.72 under a hip at 0.74. NeckPivot is in the model's space, but HeadPivot
    // is measured from the neck's pivot, so moving the neck carries the head along.
    return {
        .Torso = Torso(),
        .Neck = Neck(),
        .Head = Head(),
        .Tail = Tail(),
        .Front = Leg({0.095f, 0.72f, 0.28f}, {"wolf-uf", 0.34f, 0.075f, 0.038f, 0.1f, 0.042f},
                     {"wolf-mf", 0.22f, 0.035f, 0.03f, 0.04f, 0.034f},
                     {"wolf-lf", 0.1f, 0.032f, 0.028f, 0.036f, 0.032f}, PaintLeg, Paw),
        .Hind = Leg({0.1f, 0.74f, -0.4f}, {"wolf-uh", 0.38f, 0.09f, 0.036f, 0.16f, 0.05f},
                    {"wolf-mh", 0.25f, 0.034f, 0.03f, 0.046f, 0.034f},
                    {"wolf-lh", 0.09f, 0.032f, 0.028f, 0.036f, 0.032f}, PaintLeg, Paw),
        .NeckPivot = {0, 0.86f, 0.38f},
        .HeadPivot = {0, 0.1252454f, 0.20472807f},
        .TailPivot = {0, 0.82f, -0.54f},
        .NeckPitch = 8.0f,
        .HeadPitch = 10.0f,
        .GrazePitch = 45.0f,
        .Lift = 0.11f,
        .BodyLength = 1.4f,
    };
}

}  // namespace OstrelKethra::Client::AnimalMeshes
