/*
 * Gives trees, bushes and rocks one common surface, addressed by angle and height, and tests
 * points and rays against it. Radius is the base of it all: Point places a spot with it, Normal
 * measures the slope between neighbouring Points, and Contains compares a point's distance from
 * the axis with it. Raycast picks a method by kind: rocks are solved exactly, bushes are marched
 * with Contains, and trunks are solved as a circle and then confirmed with Contains.
 */
#include "shared/world/nodes/NodeShapes.h"

#include <cmath>

#include "base/Math.h"

namespace OstrelKethra::Shared::NodeShapes {
namespace {

constexpr float TrunkBottom = -1.0f;
constexpr float TrunkTop = 7.0f;
constexpr float TrunkHitSlack = 0.001f;
constexpr float BushRadius = 0.6f;
constexpr float BushTop = 1.1f;
constexpr float BushMarchStep = 0.015f;
constexpr float LongestBushMarch = 2048.0f;  // Ends the march of an endless ray.
constexpr int BushBisections = 5;
constexpr float NormalProbe = 0.06f;  // Both radians and metres.

std::optional<float> RayRock(const NodeSpawn& node, Vec3 origin, Vec3 direction, float from, float to) {
    const std::optional<float> distance = NodeShape::Ray(node, origin, direction);
    if (!distance || *distance > to) return std::nullopt;
    // A meeting point nearer than `from` is reported at `from`.
    return Max(*distance, from);
}

// Steps along the ray until a sample lies inside, then halves the last step to narrow down the
// entry. Steps are distances along the ray, so 0.015 means metres only for a direction of unit
// length.
std::optional<float> RayBush(const NodeSpawn& node, Vec3 origin, Vec3 direction, float from, float to,
                             float tolerance) {
    const auto insideAt = [&](float distance) { return Contains(node, origin + direction * distance, tolerance); };
    const float end = Min(to, LongestBushMarch);
    float inside = Max(0.0f, from);
    while (inside <= end && !insideAt(inside)) inside += BushMarchStep;
    if (!(inside <= end)) return std::nullopt;

    float outside = Max(0.0f, inside - BushMarchStep);
    // Five halvings shrink the 0.015 step to about 0.0005. `inside` only moves to distances that
    // passed the test, so the result lies within the tolerance.
    for (int i = 0; i < BushBisections; ++i) {
        const float middle = (inside + outside) * 0.5f;
        (insideAt(middle) ? inside : outside) = middle;
    }
    return inside;
}

std::optional<float> RayTrunk(const NodeSpawn& node, Vec3 origin, Vec3 direction, float from, float to,
                              float tolerance) {
    const PlanVec offset{origin.X - node.X, origin.Z - node.Z};
    const float radius = tolerance + TrunkRadius;
    const float outside = offset.LengthSq() - radius * radius;
    float distance = 0.0f;
    // Seen from above the trunk is a circle. From 2 m away, heading straight at it with radius
    // 0.25, `outside` is 3.9375, the discriminant 4 - 3.9375 = 0.0625, and the distance 2 - 0.25 =
    // 1.75. An origin already within the circle keeps distance 0.
    if (outside > 0.0f) {
        const PlanVec heading{direction.X, direction.Z};
        const float receding = offset.Dot(heading);
        const float discriminant = receding * receding - heading.LengthSq() * outside;
        if (heading.LengthSq() < 1e-9f || discriminant < 0.0f) return std::nullopt;
        distance = (-receding - std::sqrt(discriminant)) / heading.LengthSq();
    }
    distance = Max(distance, from);
    // Contains checks the height, and also turns down a trunk behind the origin, whose negative
    // distance was raised to `from`. The slack keeps rounding from pushing a point on the bark
    // outside.
    if (distance > to || !Contains(node, origin + direction * distance, tolerance + TrunkHitSlack)) return std::nullopt;
    return distance;
}

}  // namespace

float Radius(const NodeSpawn& node, float height) {
    if (node.Kind == NodeKind::Tree) return TrunkRadius;
    if (node.Kind == NodeKind::Bush) return BushRadius;
    // RadiusAt clamps heights below the base to the full radius, so the cut has to be made here.
    if (height < NodeShape::Base(node) || height >= Top(node)) return 0.0f;
    return NodeShape::RadiusAt(node, height);
}

float Top(const NodeSpawn& node) {
    if (IsRock(node.Kind)) return NodeShape::Rock(node).Top;
    return node.Kind == NodeKind::Bush ? BushTop : TrunkTop;
}

Vec3 Point(const NodeSpawn& node, float angle, float height) {
    const float radius = Radius(node, height);
    return {node.X + std::sin(angle) * radius, node.Y + height, std::cos(angle) * radius + node.Z};
}

Vec3 Normal(const NodeSpawn& node, float angle, float height) {
    const Vec3 outward{std::sin(angle), 0.0f, std::cos(angle)};
    const Vec3 around = Point(node, angle + NormalProbe, height) - Point(node, angle - NormalProbe, height);
    const Vec3 upward = Point(node, angle, height + NormalProbe) - Point(node, angle, height - NormalProbe);
    // In this order the cross product points away from the axis: at angle 0, around is +x and
    // upward is +y, which gives +z.
    const Vec3 normal = Vec3::Cross(around, upward);
    const float length = normal.Length();
    // Where a probe height has radius 0, as within 0.06 m of a rock's top, the slope would be
    // measured against a point on the axis, so the flat outward direction is used instead.
    if (length < 1e-6f || Radius(node, height - NormalProbe) <= 0.0f || Radius(node, height + NormalProbe) <= 0.0f)
        return outward;
    const Vec3 unit = normal / length;
    return Vec3::Dot(unit, outward) < 0.0f ? -unit : unit;
}

bool Contains(const NodeSpawn& node, Vec3 point, float tolerance) {
    const float height = point.Y - node.Y;
    if (node.Kind == NodeKind::Tree && (height < TrunkBottom || height > TrunkTop)) return false;
    const float radius = Radius(node, height);
    const float reach = radius + tolerance;
    // Without the test for a positive radius, the tolerance would let points on the axis above a
    // rock count as inside.
    return radius > 0.0f && PlanVec{point.X - node.X, point.Z - node.Z}.LengthSq() <= reach * reach;
}

std::optional<float> Raycast(const NodeSpawn& node, Vec3 origin, Vec3 direction, float from, float to,
                             float tolerance) {
    if (IsRock(node.Kind)) return RayRock(node, origin, direction, from, to);
    if (node.Kind == NodeKind::Bush) return RayBush(node, origin, direction, from, to, tolerance);
    return RayTrunk(node, origin, direction, from, to, tolerance);
}

}  // namespace OstrelKethra::Shared::NodeShapes
