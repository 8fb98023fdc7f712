/*
 * Tests two oriented boxes for overlap with the separating-axis method and, if they meet, works
 * out a contact. The four side directions are tried in turn; one without overlap ends the test,
 * and otherwise the shallowest gives the normal and depth. The contact point is then built from
 * that normal and the boxes' corners.
 */
#include "shared/vehicles/BoxContact.h"

#include "base/Math.h"

namespace OstrelKethra::Shared::VehicleSim {
namespace {

constexpr float CornerSlop = 0.15f;  // A corner this close to the other box counts as inside it.

// How far a box reaches from its centre along an axis, added to `reach`.
float AddReach(float reach, const BodyBox& box, Vec3 axis) {
    // The absolute values make the reach the same to both sides of the centre. Chaining two calls
    // adds up the reaches of both boxes.
    return reach + std::abs(Vec3::Dot(axis, box.Forward())) * box.HalfLength +
           std::abs(Vec3::Dot(axis, box.Right())) * box.HalfWidth;
}

// A box projected onto an axis.
struct Shadow {
    Shadow(const BodyBox& box, Vec3 axis) {
        const float middle = Vec3::Dot(axis, box.Centre());
        const float reach = AddReach(0.0f, box, axis);
        Low = middle - reach;
        High = middle + reach;
    }

    bool NearlyHolds(float value) const { return value >= Low - CornerSlop && value <= High + CornerSlop; }

    float Low;
    float High;
};

// The mean of the corners that have entered the other box, moved to the middle of the overlap.
Vec3 ContactPoint(const BodyBox& box, const BodyBox& other, Vec3 normal) {
    const std::array corners = Corners(box);
    const std::array otherCorners = Corners(other);
    float face = MaxFloat;
    float otherFace = -MaxFloat;
    // The normal points from the other box towards this one, so the faces that meet are this box's
    // lowest corner along it and the other's highest.
    for (const Vec3 corner : corners) face = Min(face, Vec3::Dot(corner, normal));
    for (const Vec3 corner : otherCorners) otherFace = Max(otherFace, Vec3::Dot(corner, normal));

    // The normal turned by a quarter in the ground plane; which way it turns does not matter here.
    const Vec3 tangent(-normal.Z, 0.0f, normal.X);
    const Shadow shadow(box, tangent);
    const Shadow otherShadow(other, tangent);
    Vec3 sum;
    int count = 0;
    const auto consider = [&](Vec3 corner, float depth, const Shadow& across) {
        if (!(depth > -CornerSlop && across.NearlyHolds(Vec3::Dot(corner, tangent)))) return;
        sum += corner;
        ++count;
    };
    for (const Vec3 corner : corners) consider(corner, otherFace - Vec3::Dot(corner, normal), otherShadow);
    for (const Vec3 corner : otherCorners) consider(corner, Vec3::Dot(corner, normal) - face, shadow);
    // Boxes crossed like a plus sign overlap with no corner inside the other, so the midpoint of
    // the centres stands in.
    const Vec3 mean = count > 0 ? sum / static_cast<float>(count) : (box.Centre() + other.Centre()) * 0.5f;

    const float from = Max(shadow.Low, otherShadow.Low);
    const float to = Min(shadow.High, otherShadow.High);
    // The mean only chooses the place along the tangent; along the normal the point lies halfway
    // between the two faces. Min and Max keep the clamp's bounds in order should rounding swap
    // them.
    return normal * ((face + otherFace) / 2.0f) +
           tangent * Clamp(Vec3::Dot(mean, tangent), Min(from, to), Max(from, to));
}

}  // namespace

std::optional<BoxOverlap> BoxContact(const BodyBox& box, const BodyBox& other) {
    BoxOverlap overlap{.Depth = MaxFloat};
    for (const Vec3 axis : {box.Forward(), box.Right(), other.Forward(), other.Right()}) {
        const float offset = Vec3::Dot(box.Centre() - other.Centre(), axis);
        const float depth = AddReach(AddReach(0.0f, box, axis), other, axis) - std::abs(offset);
        if (depth <= 0.0f) return std::nullopt;
        // Two aligned boxes of half-length 2 and half-width 1, with centres 3 apart lengthways,
        // overlap by 1 along that axis and by 2 across it, so the lengthwise axis wins. On a tie
        // the earlier axis stays.
        if (depth < overlap.Depth) overlap = {offset >= 0.0f ? axis : -axis, depth};
    }
    overlap.Point = ContactPoint(box, other, overlap.Normal);
    return overlap;
}

std::array<Vec3, 4> Corners(const BodyBox& box) {
    const Vec3 front = box.Centre() + box.Forward() * box.HalfLength;
    const Vec3 back = box.Centre() - box.Forward() * box.HalfLength;
    const Vec3 right = box.Right() * box.HalfWidth;
    return {front + right, front - right, back - right, back + right};
}

}  // namespace OstrelKethra::Shared::VehicleSim
