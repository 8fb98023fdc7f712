#include "shared/combat/hits/HitCapsule.h"

#include <cmath>

namespace OstrelKethra::Shared::AnimalHits {
namespace {

constexpr float PointLengthSq = 1e-10f;  // A shorter axis makes the capsule an ellipsoid.
constexpr float NoDirectionSq = 1e-12f;
// Widen the sphere around a capsule well beyond any rounding, so that it never turns away a ray that meets the shape.
constexpr float WideShare = 1.01f;
constexpr float WideMargin = 0.01f;

// Whether the ray passes outside a sphere that holds the whole capsule. Most rays at a body pass most of its capsules
// by, and this spares them the exact test.
bool PassesWide(Vec3 origin, Vec3 direction, const HitCapsule& capsule, float pad) {
    const float lengthSq = direction.LengthSq();
    if (!(lengthSq >= NoDirectionSq)) return false;
    const Vec3 centre = capsule.Centre();
    const float nearest = Max(0.0f, Vec3::Dot(centre - origin, direction) / lengthSq);
    const float thickness = std::abs(capsule.R + pad) * Max(1.0f, capsule.K);
    const float reach = ((capsule.B - capsule.A).Length() * 0.5f + thickness) * WideShare + WideMargin;
    return (origin + direction * nearest - centre).LengthSq() > reach * reach;
}

// The first time, if it is not in the past, at which `offset + direction * t` is `radius` long.
std::optional<float> Entry(Vec3 offset, Vec3 direction, float radius) {
    const float quadratic = direction.LengthSq();
    if (quadratic < NoDirectionSq) return std::nullopt;
    const float linear = 2.0f * Vec3::Dot(direction, offset);
    const float discriminant = linear * linear - 4.0f * quadratic * (offset.LengthSq() - radius * radius);
    if (discriminant < 0.0f) return std::nullopt;
    const float root = (-linear - std::sqrt(discriminant)) / (2.0f * quadratic);
    return root >= 0.0f ? std::optional(root) : std::nullopt;
}

// The cylinder between the two ends of an axis that starts at the origin.
std::optional<float> Side(Vec3 origin, Vec3 direction, Vec3 axis, float axisLengthSq, float radius) {
    const Vec3 along = axis / std::sqrt(axisLengthSq);
    const auto across = [&](Vec3 vector) { return vector - along * Vec3::Dot(vector, along); };
    const std::optional<float> entry = Entry(across(origin), across(direction), radius);
    if (!entry) return std::nullopt;
    const float height = Vec3::Dot(origin + direction * *entry, along);
    return height >= 0.0f && height * height <= axisLengthSq ? entry : std::nullopt;
}

std::optional<float> Nearer(std::optional<float> first, std::optional<float> second) {
    return second && (!first || *second < *first) ? second : first;
}

}  // namespace

std::optional<float> RayCapsule(Vec3 origin, Vec3 direction, const HitCapsule& capsule, float pad) {
    if (PassesWide(origin, direction, capsule, pad)) return std::nullopt;

    // Undoing the stretch leaves a round capsule, and being linear it keeps the ray's parameter.
    const float shrink = 1.0f / capsule.K - 1.0f;
    const auto squash = [&](Vec3 vector) { return vector + capsule.U * (shrink * Vec3::Dot(capsule.U, vector)); };
    const Vec3 from = squash(origin - capsule.A);
    const Vec3 heading = squash(direction);
    const Vec3 axis = squash(capsule.B - capsule.A);
    const float axisLengthSq = axis.LengthSq();
    const float radius = capsule.R + pad;

    if (DistSqToSegment(from, axis, axisLengthSq) <= radius * radius) return 0.0f;
    const std::optional<float> nearEnd = Sphere(from, heading, Vec3::Zero, radius);
    if (axisLengthSq <= PointLengthSq) return nearEnd;
    return Nearer(Nearer(Side(from, heading, axis, axisLengthSq, radius), nearEnd),
                  Sphere(from, heading, axis, radius));
}

std::optional<float> Sphere(Vec3 origin, Vec3 direction, Vec3 centre, float radius) {
    return Entry(origin - centre, direction, radius);
}

float DistSqToSegment(Vec3 point, Vec3 end, float endLengthSq) {
    const float along = endLengthSq > PointLengthSq ? Clamp01(Vec3::Dot(point, end) / endLengthSq) : 0.0f;
    return (point - end * along).LengthSq();
}

}  // namespace OstrelKethra::Shared::AnimalHits
