/*
 * Answers where a ray meets a player's body and where that body is in the world. Each query first
 * assembles the upper half, because its primary set's anchor helps to place both halves, then
 * works out the frames, and then handles the upper and the lower half, each with its own rotation.
 * A body without an upper set has no place in the world and so counts as having no capsules. The
 * halves may point into buffers of the current thread that the next assembly overwrites, so they
 * are used at once and not kept.
 */
#include "shared/combat/hits/PlayerHits.h"

#include "shared/combat/hits/PlayerPose.h"

namespace OstrelKethra::Shared::PlayerHits {
namespace {

// A blended pose can reach outside the spheres of the sets it is made from, so it is measured itself.
BoundingSphere BoundsOf(const BodyHalf& half) {
    // The same data pointer means the half is the primary set itself, whose sphere was worked out
    // on decoding.
    return half.Caps.data() == half.Primary->Caps.data() ? half.Primary->Bounds : Bound(half.Caps);
}

// The pad is stretched along with each capsule.
float PadReach(const BodyHalf& half, float pad) {
    // Starting at 1 keeps the full pad for capsules with a smaller stretch. A pad of 0.05 and a
    // largest stretch of 1.4 widen the sphere by 0.07.
    float stretch = 1.0f;
    for (const HitCapsule& capsule : half.Caps) stretch = Max(stretch, capsule.K);
    return pad * stretch;
}

// Improves on `hit` with the capsules of one half.
void TestHalf(const BodyHalf& half, Vec3 bodyOrigin, Quat rotation, const HitRay& ray, std::optional<BodyHit>& hit) {
    if (!half.Primary) return;
    // Turning the ray into the body's frame once replaces turning every capsule into the world.
    // Rotation keeps lengths, so the distances found are still world distances.
    const Vec3 origin = rotation.Unrotate(ray.Origin - bodyOrigin);
    const Vec3 direction = rotation.Unrotate(ray.Direction);
    const BoundingSphere bounds = BoundsOf(half);
    if (!SphereNear(origin, direction, bounds.Centre, bounds.Radius + PadReach(half, ray.Pad), ray.Max)) return;

    for (const HitCapsule& capsule : half.Caps) {
        const std::optional<float> entry = AnimalHits::RayCapsule(origin, direction, capsule, ray.Pad);
        // The limit is the best hit so far, also one from the other half, or else the ray's
        // length. Being strict, the test keeps the earlier capsule on a tie and does not count an
        // entry at exactly `ray.Max`.
        if (entry && *entry < (hit ? hit->Distance : ray.Max)) hit = {*entry, capsule.Part};
    }
}

void AppendInWorld(const BodyHalf& half, Vec3 origin, Quat rotation, std::vector<HitCapsule>& into) {
    for (HitCapsule capsule : half.Caps) {
        capsule.A = origin + rotation.Rotate(capsule.A);
        capsule.B = origin + rotation.Rotate(capsule.B);
        capsule.U = rotation.Rotate(capsule.U);
        into.push_back(capsule);
    }
}

std::vector<HitCapsule> InWorld(const HitBody& body, const Table& table) {
    std::vector<HitCapsule> capsules;
    World(body, capsules, table);
    return capsules;
}

}  // namespace

std::optional<BodyHit> Ray(const HitBody& body, const HitRay& ray, const Table& table) {
    const BodyHalf upper = UpperCaps(body, table);
    if (!upper.Primary) return std::nullopt;
    const BodyFrames frames = Frames(body, *upper.Primary, table);

    std::optional<BodyHit> hit;
    TestHalf(upper, frames.Origin, frames.Upper, ray, hit);
    TestHalf(LowerCaps(body, table), frames.Origin, frames.Lower, ray, hit);
    return hit;
}

bool SphereNear(Vec3 origin, Vec3 direction, Vec3 centre, float radius, float max) {
    // The dot product is a distance only because `direction` has unit length. With the centre 5 m
    // straight ahead and `max` 3, the nearest point is at 3 m, so a radius of 1.5 does not reach
    // it.
    const float along = Clamp(Vec3::Dot(centre - origin, direction), 0.0f, max);
    return (origin + direction * along - centre).LengthSq() <= radius * radius;
}

void World(const HitBody& body, std::vector<HitCapsule>& into, const Table& table) {
    // Emptied before the early return, so a body without a pose does not leave the caller with old
    // capsules.
    into.clear();
    const BodyHalf upper = UpperCaps(body, table);
    if (!upper.Primary) return;
    const BodyFrames frames = Frames(body, *upper.Primary, table);
    AppendInWorld(upper, frames.Origin, frames.Upper, into);
    AppendInWorld(LowerCaps(body, table), frames.Origin, frames.Lower, into);
}

float Top(const HitBody& body, const Table& table) {
    // This value comes back unchanged when the body has no capsules.
    float top = -MaxFloat;
    for (const HitCapsule& capsule : InWorld(body, table))
        top = Max(top, Max(capsule.A.Y, capsule.B.Y) + capsule.Thickness());
    return top;
}

std::optional<Vec3> PartCentre(const HitBody& body, AnimalHitPart part, const Table& table) {
    Vec3 sum;
    int count = 0;
    for (const HitCapsule& capsule : InWorld(body, table)) {
        if (capsule.Part != part) continue;
        // Every capsule weighs the same, whatever its size.
        sum += capsule.Centre();
        ++count;
    }
    return count > 0 ? std::optional(sum / static_cast<float>(count)) : std::nullopt;
}

}  // namespace OstrelKethra::Shared::PlayerHits
