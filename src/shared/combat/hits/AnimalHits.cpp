/*
 * Places an animal's hit capsules in the world and finds where a ray first meets them. A ray is
 * tested against a bounding sphere in world units, then carried into the unscaled body frame,
 * where the capsules are tried one by one. The other ray tests all end in RayPitched and differ
 * only in the scale, root height and pitch they pass. ToWorld goes the opposite way, so its turn
 * and that of InBodyFrame must stay exact inverses.
 */
#include "shared/combat/hits/AnimalHits.h"

#include <cmath>

#include "shared/combat/Degrees.h"
#include "shared/combat/hits/AnimalBounds.h"
#include "shared/combat/hits/AnimalShapes.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared::AnimalHits {
namespace {

constexpr float DoeScale = 0.92f;
constexpr float SmallestScale = 0.94f;
constexpr float ScaleVariety = 0.12f;

constexpr float StanceHalfLength = 0.4f;  // Of the body's length: where the ground is felt.
constexpr float MaxGroundPitch = 26.0f;
constexpr float PitchedSlack = 0.2f;  // Of the body's height: how far a pitch moves the bound sphere.

// The bigger a capsule, the better it stands for its part; of the legs, a low shank is better than a round haunch.
float Prominence(const HitCapsule& capsule) {
    // Away from the legs, thickness counts most. A leg scores by lowness, and a near ball loses 5:
    // a shank from 0.5 down to 0.1 gets 10 - 0.6 = 9.4, a haunch with ends at 0.8 and 0.7 gets
    // 3.5.
    const float length = (capsule.B - capsule.A).Length();
    if (capsule.Part != AnimalHitPart::Leg) return capsule.R * capsule.R * capsule.K * (capsule.R + length);
    const bool nearlyBall = length < 1.5f * capsule.R;
    return 10.0f - (capsule.A.Y + capsule.B.Y) - (nearlyBall ? 5.0f : 0.0f);
}

bool PassesBoundSphere(const AnimalBody& body, float scale, bool pitched, const HitRay& ray) {
    float radius = (BoundRadius(body.Kind, body.Male) + ray.Pad) * scale;
    // The pitch turns the body about its root, not about the sphere's centre. At 26 degrees a
    // centre 0.4 of the height up swings by 2 * 0.4 * sin 13, about 0.18 of the height, which this
    // covers.
    if (pitched) radius += PitchedSlack * Animals::Get(body.Kind).Height * scale;
    const Vec3 toCentre = (body.Root + BoundCentre(body.Kind) * scale) - ray.Origin;
    const float along = Vec3::Dot(toCentre, ray.Direction);
    const float missSq = toCentre.LengthSq() - along * along;
    // Turned away if the sphere starts beyond the ray's end, lies wholly behind its origin or is
    // passed too wide. The sums hold only for a direction of length 1.
    return !(along - radius > ray.Max || along < -radius || missSq > radius * radius);
}

HitRay InBodyFrame(const AnimalBody& body, float scale, float pitchDeg, const HitRay& ray) {
    const Vec3 facing = Degrees::Facing(body.Yaw);
    // Takes the yaw out: for a body facing world X, a vector along world X becomes Z, which is
    // ahead in the body frame.
    const auto unturned = [&](Vec3 vector) {
        return Vec3(facing.Z * vector.X - facing.X * vector.Z, vector.Y, facing.X * vector.X + facing.Z * vector.Z);
    };
    // Lengths are divided by the scale but the direction is not, so it keeps its length and
    // distances come out in body units.
    HitRay local{unturned(ray.Origin - body.Root) / scale, unturned(ray.Direction), ray.Max / scale, ray.Pad / scale};
    if (pitchDeg != 0.0f) {
        // The pitch is undone after the yaw, because ToWorldOnGround applies it before the yaw.
        local.Origin = RotX(local.Origin, -pitchDeg);
        local.Direction = RotX(local.Direction, -pitchDeg);
    }
    return local;
}

}  // namespace

AnimalPose PoseOf(bool dead, bool knocked, AnimalState state) {
    // Lying wins over the state: an animal knocked down in the middle of an attack has its lying
    // shapes.
    if (dead || knocked || state == AnimalState::Dead) return AnimalPose::Lying;
    if (state == AnimalState::Graze) return AnimalPose::Grazing;
    return state == AnimalState::Attack ? AnimalPose::Fighting : AnimalPose::Standing;
}

float Multiplier(AnimalHitPart part) {
    switch (part) {
        case AnimalHitPart::Head: return HeadMultiplier;
        case AnimalHitPart::Leg: return LegMultiplier;
        default: return BodyMultiplier;
    }
}

float Scale(AnimalKind kind, int id, bool male) {
    // A doe whose Individuality is 0.5 comes to 0.92 * (0.94 + 0.06) = 0.92.
    return (kind == AnimalKind::Deer && !male ? DoeScale : 1.0f) * (SmallestScale + ScaleVariety * Individuality(id));
}

int LieSide(int id) {
    // Compared with 0 because the remainder of a negative odd id is -1, not 1.
    return id % 2 == 0 ? 1 : -1;
}

Vec3 PartCentre(AnimalKind kind, int id, bool male, AnimalPose pose, AnimalHitPart part) {
    Vec3 centre;
    // Below any score of a body or head capsule, so that even one scoring 0 is taken. Of equals
    // the first stays.
    float best = -1.0f;
    for (const HitCapsule& capsule : AnimalShapes(kind, id, pose, male)) {
        if (capsule.Part != part || Prominence(capsule) <= best) continue;
        best = Prominence(capsule);
        centre = capsule.Centre();
    }
    return centre;
}

Footing GroundFit(const HeightField* field, const AnimalBody& body, float scale) {
    // Without a fit the body keeps its own height and pitch 0, which RayPitched takes as level.
    if (!field || body.Pose == AnimalPose::Lying || !HasRealBody(body.Kind, body.Male)) return {body.Root.Y, 0.0f};
    const float half = Animals::Get(body.Kind).Length * StanceHalfLength * scale;
    const Vec3 reach = Degrees::Facing(body.Yaw) * half;
    const float front = field->Sample(body.Root.X + reach.X, body.Root.Z + reach.Z);
    const float back = field->Sample(body.Root.X - reach.X, body.Root.Z - reach.Z);
    // Ground that rises towards the head gives a negative pitch. With half at 0.5 and the front
    // 0.2 higher, it is -atan(0.2 / 1), about -11.3 degrees.
    const float pitch = -Degrees::FromRadians(std::atan2(front - back, 2.0f * half));
    // The body may sink to the mean of the two samples but is never lifted above its given root.
    return {Min(body.Root.Y, (front + back) * 0.5f), Clamp(pitch, -MaxGroundPitch, MaxGroundPitch)};
}

Vec3 ToWorld(Vec3 point, float scale, Vec3 root, float yawDeg) {
    const Vec3 scaled = point * scale;
    const Vec3 facing = Degrees::Facing(yawDeg);
    return {root.X + facing.Z * scaled.X + facing.X * scaled.Z, root.Y + scaled.Y,
            root.Z - facing.X * scaled.X + facing.Z * scaled.Z};
}

Vec3 ToWorldOnGround(const HeightField* field, const AnimalBody& body, Vec3 point) {
    const float scale = Scale(body.Kind, body.Id, body.Male);
    const Footing footing = GroundFit(field, body, scale);
    if (footing.PitchDeg != 0.0f) point = RotX(point, footing.PitchDeg);
    return ToWorld(point, scale, {body.Root.X, footing.RootY, body.Root.Z}, body.Yaw);
}

std::optional<BodyHit> RayOnGround(const HeightField* field, const AnimalBody& body, const HitRay& ray) {
    const float scale = Scale(body.Kind, body.Id, body.Male);
    const Footing footing = GroundFit(field, body, scale);
    AnimalBody fitted = body;
    fitted.Root.Y = footing.RootY;
    return RayPitched(fitted, scale, footing.PitchDeg, ray);
}

std::optional<BodyHit> Ray(const AnimalBody& body, const HitRay& ray) {
    return RayScaled(body, Scale(body.Kind, body.Id, body.Male), ray);
}

std::optional<BodyHit> RayScaled(const AnimalBody& body, float scale, const HitRay& ray) {
    return RayPitched(body, scale, 0.0f, ray);
}

std::optional<BodyHit> RayPitched(const AnimalBody& body, float scale, float pitchDeg, const HitRay& ray) {
    // The scale is checked first because InBodyFrame divides by it.
    if (scale <= 0.0f || !PassesBoundSphere(body, scale, pitchDeg != 0.0f, ray)) return std::nullopt;

    const HitRay local = InBodyFrame(body, scale, pitchDeg, ray);
    float nearest = local.Max;
    std::optional<BodyHit> hit;
    for (const HitCapsule& capsule : AnimalShapes(body.Kind, body.Id, body.Pose, body.Male)) {
        const std::optional<float> entry = RayCapsule(local.Origin, local.Direction, capsule, local.Pad);
        // Starting from the ray's end, this drops hits out of range and keeps one exactly at it.
        // Of two equal entries the later capsule decides the part.
        if (entry && *entry <= nearest) {
            nearest = *entry;
            // Back to world units: an entry at 4 on a body of scale 0.92 is 3.68 away.
            hit = {nearest * scale, capsule.Part};
        }
    }
    return hit;
}

}  // namespace OstrelKethra::Shared::AnimalHits
