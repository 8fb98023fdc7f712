// Where an animal can be hit: its pose, size and capsules, their place in the world, and the ray tests against them.
// The client aims with the same shapes that the server judges hits with. Queries are safe from any thread.
//
// The body frame is metres with X to the animal's right, Y up and Z from tail to head, its origin on the ground.
#pragma once

#include <optional>
#include <vector>

#include "shared/combat/animals/AnimalKind.h"
#include "shared/combat/hits/AnimalPose.h"
#include "shared/combat/hits/HitCapsule.h"

namespace OstrelKethra::Shared {

class HeightField;

// One animal as the hit model needs it.
struct AnimalBody {
    AnimalKind Kind = AnimalKind::Boar;
    int Id = 0;
    bool Male = true;
    AnimalPose Pose = AnimalPose::Standing;
    Vec3 Root;         // In the world, on the ground under the body.
    float Yaw = 0.0f;  // Degrees.
};

namespace AnimalHits {

inline constexpr float HeadMultiplier = 1.6f;
inline constexpr float BodyMultiplier = 1.0f;
inline constexpr float LegMultiplier = 0.6f;
inline constexpr float MeleePad = 0.1f;
inline constexpr float LieRoll = 84.0f;

// How a body stands on a slope.
struct Footing {
    float RootY = 0.0f;
    float PitchDeg = 0.0f;  // Negative lifts the head.
};

// Whether animals that have a body fitted to an imported model (see RealBody.h) use it instead of their skeleton's.
// The client keeps this in step with the models it shows. Off until then.
bool UseRealBodies();
void SetUseRealBodies(bool use);
bool HasRealBody(AnimalKind kind, bool male);
// Whether this animal's imported model and its hit shapes are mirrored left to right.
bool RealMirrored(AnimalKind kind, int id, bool male);

AnimalPose PoseOf(bool dead, bool knocked, AnimalState state);
// The damage factor of a hit on a part.
float Multiplier(AnimalHitPart part);
float Scale(AnimalKind kind, int id, bool male);
// The sign of X towards which the legs of the lying animal point.
int LieSide(int id);

// In the body frame, unscaled.
std::vector<HitCapsule> Shapes(AnimalKind kind, int id, AnimalPose pose, bool male = true);
// The middle of a part's chief capsule, in the body frame, unscaled.
Vec3 PartCentre(AnimalKind kind, int id, bool male, AnimalPose pose, AnimalHitPart part);
// Of a sphere that holds every pose of the kind and sex, unscaled.
float BoundRadius(AnimalKind kind, bool male);

// Only upright real bodies follow the slope, and only when there is a `field`.
Footing GroundFit(const HeightField* field, const AnimalBody& body, float scale);
Vec3 ToWorld(Vec3 point, float scale, Vec3 root, float yawDeg);
Vec3 ToWorldOnGround(const HeightField* field, const AnimalBody& body, Vec3 point);

// The test on the fitted ground, at the animal's own scale: the one that the client aims with.
std::optional<BodyHit> RayOnGround(const HeightField* field, const AnimalBody& body, const HitRay& ray);
std::optional<BodyHit> Ray(const AnimalBody& body, const HitRay& ray);
std::optional<BodyHit> RayScaled(const AnimalBody& body, float scale, const HitRay& ray);
std::optional<BodyHit> RayPitched(const AnimalBody& body, float scale, float pitchDeg, const HitRay& ray);

}  // namespace AnimalHits
}  // namespace OstrelKethra::Shared
