/*
 * Answers how wide and how high a rock's dome is and where a ray meets it. All three node
 * functions take their size from Rock and Base, so a broken rock shrinks alike in each; RayDome
 * works on plain world heights and knows no node.
 */
#include "shared/world/nodes/NodeShape.h"

#include <cmath>

#include "base/Math.h"

namespace OstrelKethra::Shared::NodeShape {

float RadiusAt(const NodeSpawn& node, float height) {
    const RockSize size = Rock(node);
    // A whole rock runs from -0.35 to 1.6, so height 0.625 gives rise 0.5 and radius 1.2 *
    // sqrt(0.75), about 1.04. Below the base the clamp keeps the full radius.
    const float rise = Clamp01((height - Base(node)) / (size.Top - Base(node)));
    return size.Radius * std::sqrt(1.0f - rise * rise);
}

float SurfaceAt(const NodeSpawn& node, float x, float z) {
    const RockSize size = Rock(node);
    const float outwardSq = PlanVec{x - node.X, z - node.Z}.LengthSq() / (size.Radius * size.Radius);
    if (outwardSq >= 1.0f) return -MaxFloat;
    return (size.Top - Base(node)) * std::sqrt(1.0f - outwardSq) + (Base(node) + node.Y);
}

std::optional<float> Ray(const NodeSpawn& node, Vec3 origin, Vec3 direction) {
    const RockSize size = Rock(node);
    return RayDome({node.X, node.Z}, size.Radius, Base(node) + node.Y, node.Y + size.Top, origin, direction);
}

// Solved in the space where the ellipsoid is the unit sphere.
std::optional<float> RayDome(PlanVec centre, float radius, float y0, float y1, Vec3 origin, Vec3 direction) {
    const float height = y1 - y0;
    // The heading is scaled but not normalised, so the solved distance also holds for the unscaled
    // ray. The radius and y1 - y0 must not be 0.
    const Vec3 heading{direction.X / radius, direction.Y / height, direction.Z / radius};
    const Vec3 start{(origin.X - centre.X) / radius, (origin.Y - y0) / height, (origin.Z - centre.Z) / radius};
    const float quadratic = heading.LengthSq();
    const float linear = Vec3::Dot(start, heading) * 2.0f;
    const float constant = start.LengthSq() - 1.0f;
    const float discriminant = linear * linear - constant * (quadratic * 4.0f);
    // Rejects a ray without direction, a miss, and a NaN discriminant.
    if (quadratic < 1e-12f || !(discriminant >= 0.0f)) return std::nullopt;

    const float root = std::sqrt(discriminant);
    float distance = (-linear - root) / (quadratic + quadratic);
    if (distance < 0.0f) distance = (root - linear) / (quadratic + quadratic);
    // The unit sphere has a lower half that the dome lacks, so a meeting point below y0 is no hit.
    if (distance < 0.0f || distance * direction.Y + origin.Y < y0) return std::nullopt;
    return distance;
}

}  // namespace OstrelKethra::Shared::NodeShape
