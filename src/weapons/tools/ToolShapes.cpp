// The hatchet, the pickaxe and the claw hammer.

#include <cmath>

#include "base/Math.h"
#include "weapons/tools/ToolBuilder.h"

namespace OstrelKethra::Client::ToolModels {
namespace {

// Vertex colours, in linear light.
constexpr Color Paint{0.17f, 0.018f, 0.014f};
constexpr Color Worn{0.42f, 0.42f, 0.43f};
constexpr Color Polished{0.78f, 0.78f, 0.8f};
constexpr Color HandleCol{0.045f, 0.047f, 0.05f};
constexpr Color RubberCol{0.018f, 0.018f, 0.02f};
constexpr Color HoleCol{0.004f, 0.004f, 0.004f};

constexpr Finish Rubber{RubberCol, SlotRubber};
constexpr float RibPitch = 0.011f;

// Heights along z, measured from the hand at the origin, so Bottom is negative. Below GripTop the
// shaft is thicker and made of rubber.
struct HandleSize {
    float Bottom, Top, GripTop;
};

Finish PaintedUnless(bool polished) {
    return polished ? Finish{Polished, SlotSteel} : Finish{Paint, SlotPaint};
}

// How far a head has thinned, `along` its length.
float Thinning(float along, float exponent) {
    // The clamp matters at both ends: a negative base with a fractional exponent would give NaN,
    // and a value past 1 would thin a radius to below its intended tip.
    return std::pow(Clamp01(along), exponent);
}

// The shaft bows forwards in the middle and leans back at the top.
Ring ShaftRing(const HandleSize& handle, float z) {
    // `along` is 0 at the bottom and 1 at the top. On the hatchet, which runs from -0.14 to 0.316,
    // the hand at z = 0 is at 0.14 / 0.456, or about 0.31.
    const float height = z - handle.Bottom, along = height / (handle.Top - handle.Bottom);
    // The knob is a bell curve centred 0.01 above the bottom; another 0.02 further up it has
    // fallen to about a quarter.
    const float knob = std::exp(-Square(height - 0.01f) / 0.0003f), bow = std::sin(along * Pi);
    const bool onGrip = z < handle.GripTop;
    const float rib = onGrip && height > 0.022f ? 0.0007f * std::cos(TwoPi * height / RibPitch) : 0.0f;
    // Halfway up, the centre is 0.007 - 0.002 = 0.005 forwards of the axis; at the top the bow is
    // gone and it sits 0.004 behind.
    return {{0, 0.007f * bow - 0.004f * along, z},
            0.0122f + (onGrip ? 0.0035f : 0.0f) + 0.006f * knob + 0.0012f * bow + rib,
            0.0158f + (onGrip ? 0.004f : 0.0f) + 0.007f * knob + 0.0014f * bow + rib,
            onGrip ? Rubber : Finish{HandleCol, SlotHandle}};
}

void AddHandle(Builder& builder, const HandleSize& handle) {
    std::vector<Ring> rings;
    for (int i = 0; i <= 4; ++i) {
        const float spread = std::sin(i * Pi / 8), scale = Max(spread, 0.08f);
        rings.push_back({{0, 0, handle.Bottom + 0.008f * (1 - spread)}, 0.0205f * scale, 0.0245f * scale, Rubber});
    }
    // The steps need not land on Top. The hatchet's last ring is at 0.312 instead of 0.316, which
    // its head hides, so a head has to cover the end of its shaft.
    for (float z = handle.Bottom + 0.008f; z <= handle.Top + 0.0001f; z += 0.006f)
        rings.push_back(ShaftRing(handle, z));
    builder.Tube(rings, 18, 2.3f);
    for (const float side : {1.0f, -1.0f})
        builder.Disc({0.0205f * side, 0, handle.Bottom + 0.012f}, {side, 0, 0}, 0.0042f, {HoleCol, SlotRubber});
}

// One cheek of the head: `toEdge` runs from the poll to the edge, and `up` from the beard to the top.
GridPoint HatchetCheek(float side, float toEdge, float up) {
    // Runs from -0.028 at the poll to 0.108 at the edge, which puts the shaft's axis inside the
    // head.
    const float y = 0.136f * toEdge - 0.028f;
    const float bit = Clamp01((y - 0.018f) / 0.09f), flare = SmoothStep(bit);
    // Goes from 0.0175 at the eye down to 0.0016 at the edge. The exponent below 1 makes it thin
    // fastest just in front of the eye.
    const float halfThickness = 0.0175f - 0.0159f * Thinning(bit, 0.75f);
    // Zero at the poll itself, so x is 0 there for either side and the two mirrored cheeks meet.
    // The rim rounding does the same along the top and the beard.
    const float pollRounding = toEdge < 0.12f ? std::sqrt(1 - std::pow(1 - toEdge / 0.12f, 6.0f)) : 1.0f;
    const float rimRounding = std::sqrt(Max(0.0f, 1 - std::pow(std::abs(2 * up - 1), 6.0f)));
    // The head is 0.074 tall at the eye, from 0.248 to 0.322, and 0.144 at the edge, from 0.190 to
    // 0.334. Most of the growth goes down into the beard.
    const float z = Lerp(0.248f - 0.058f * std::pow(flare, 1.4f), 0.322f + 0.012f * flare, up);
    const Vector3 position{side * pollRounding * halfThickness * rimRounding, y, z};
    // The ground bevel blends from worn at y = 0.088 to polished at 0.095.
    if (y > 0.088f) return {position, {Color::Lerp(Polished, Worn, (0.095f - y) / 0.007f), SlotSteel}};
    const float wear = Clamp01((0.25f - pollRounding) * 4) + Clamp01((0.5f - rimRounding) * 2);
    return {position, {Color::Lerp(Paint, Worn, wear), SlotPaint}};
}

// The pick points to +y and the adze to -y, with the eye between them.
Ring PickaxeRing(float y) {
    constexpr float Eye = 0.03f;
    // Both arms droop with the square of the distance: at y = 0.2 or -0.2 the centre has dropped
    // by 0.038, from 0.518 to 0.480.
    const Vector3 center{0, y, 0.518f - 0.038f * Square(y / 0.2f)};
    if (y >= Eye) {
        const float along = (y - Eye) / 0.185f;
        return {center, 0.016f - 0.0148f * Thinning(along, 0.8f), 0.022f - 0.0208f * Thinning(along, 0.85f),
                PaintedUnless(along > 0.8f)};
    }
    if (y <= -Eye) {
        const float along = (-Eye - y) / 0.17f;
        // The adze spreads sideways from 0.016 to 0.030 while it flattens from 0.022 to 0.0018.
        return {center, 0.016f + 0.014f * SmoothStep(along), 0.022f - 0.0202f * Thinning(along, 0.7f),
                PaintedUnless(along > 0.82f)};
    }
    // Swell is 0 at both ends of the eye, where the size is 0.016 by 0.022, the same as each arm
    // starts with. Change these numbers together, or a step appears in the head.
    const float swell = 1 - std::abs(y) / Eye;
    return {center, 0.016f + 0.004f * swell, 0.022f + 0.008f * swell, PaintedUnless(false)};
}

// `depth` runs from the face, through the neck, to the eye.
float HammerRadius(float depth) {
    // Rounds the rim of the face: the first ring, at depth -0.062, has a radius of about 0.0066,
    // against 0.0165 at -0.055. The floor of 0.02 keeps the root's argument positive.
    if (depth < -0.055f) return 0.001f + 0.0155f * std::sqrt(Max(1 - Square((-0.055f - depth) / 0.0075f), 0.02f));
    if (depth < -0.02f) return Remap(depth, -0.04f, -0.02f, 0.0165f, 0.0125f);
    return Remap(depth, -0.02f, -0.008f, 0.0125f, 0.0175f);
}

void AddHammerHead(Builder& builder) {
    std::vector<Ring> rings;
    for (int i = 0; i < 24; ++i) {
        // Depth runs from -0.062 to 0.030. As y is its negative, the face is at +0.062 and the
        // back of the eye at -0.030. Behind the neck only the sideways radius is capped, so the
        // eye is taller than it is wide.
        const float depth = -0.062f + 0.004f * i, radius = HammerRadius(depth);
        rings.push_back({{0, -depth, 0.238f},
                         depth <= -0.02f ? radius : Min(radius, 0.0145f),
                         radius,
                         PaintedUnless(depth < -0.05f)});
    }
    builder.Tube(rings, 16, 2.6f, Worn);
}

void AddClaw(Builder& builder, float side) {
    std::vector<Ring> rings;
    for (int i = 0; i < 17; ++i) {
        // The first ring, at 0.012, lies inside the head, which reaches back to 0.030, so the
        // joint is hidden. The last is at 0.092, where `along` is about 0.96 and the tip still has
        // some thickness.
        const float reach = 0.012f + 0.005f * i, along = Clamp01((reach - 0.012f) / 0.083f);
        // The side offset exceeds the half-width, which leaves a slot between the two claws:
        // 0.0075 - 0.0062 = 0.0013 on each side at the root, and about 0.0065 at the tip.
        rings.push_back({{side * (0.0075f + 0.001f * along), -reach, 0.238f - 0.045f * Square(along)},
                         0.0062f - 0.0044f * along,
                         0.0145f - 0.012f * Thinning(along, 0.8f),
                         PaintedUnless(along > 0.85f)});
    }
    builder.Tube(rings, 10, 2.4f, Worn);
}

}  // namespace

void Hatchet(Builder& builder) {
    AddHandle(builder, {-0.14f, 0.316f, 0.075f});
    for (const float side : {-1.0f, 1.0f})
        builder.Grid(26, 16, {side, 0, 0}, [side](float toEdge, float up) { return HatchetCheek(side, toEdge, up); });
}

void Pickaxe(Builder& builder) {
    AddHandle(builder, {-0.14f, 0.518f, 0.075f});
    std::vector<Ring> rings;
    // The rings go from y = -0.2, the very end of the adze, to 0.2125, just short of the 0.215 at
    // which the pick would be fully thinned.
    for (int i = 0; i < 56; ++i) rings.push_back(PickaxeRing(-0.2f + 0.0075f * i));
    builder.Tube(rings, 14, 3.2f, Worn);
}

void Hammer(Builder& builder) {
    AddHandle(builder, {-0.11f, 0.242f, 0.06f});
    AddHammerHead(builder);
    for (const float side : {1.0f, -1.0f}) AddClaw(builder, side);
}

}  // namespace OstrelKethra::Client::ToolModels
