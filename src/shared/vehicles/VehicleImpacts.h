// What happens when a vehicle hits something: bounce, jolt and shove, whether a person or an animal is touched, how
// far it is thrown, how long it stays down and who takes what damage. `closing` is always a closing speed in m/s.
#pragma once

#include <optional>

#include "shared/vehicles/VehicleDef.h"
#include "shared/vehicles/VehicleState.h"

namespace OstrelKethra::Shared {

struct AnimalDef;

namespace VehicleImpacts {

inline constexpr float PersonMass = 80.0f;
inline constexpr float Restitution = 0.05f;  // Against anything that moves.
inline constexpr float Friction = 0.3f;
inline constexpr float Softness = 0.5f;    // The share of a nudge's change of velocity that is kept.
inline constexpr float NudgeSpeed = 2.0f;  // Anything slower is a nudge.
inline constexpr float HurtSpeed = 6.0f;
inline constexpr int FeedTicks = 3;
inline constexpr float PersonGive = 0.45f;  // The share of the exchanged momentum that throws the body.
inline constexpr float AnimalGive = 0.6f;
inline constexpr float PersonKnockMax = 5.5f;
inline constexpr float AnimalKnockMax = 8.0f;
inline constexpr float PitchPerDv = 0.35f;  // The jolt per m/s of change of velocity.
inline constexpr float RollPerDv = 0.2f;
inline constexpr float SquatPerDv = 0.06f;
inline constexpr float TipPerDv = 0.42f;
inline constexpr float ShockGrip = 0.45f;  // The tyre grip lost at full shock.
inline constexpr float ShockDecay = 2.2f;  // Per second.
inline constexpr float SpinShare = 0.45f;  // Of the yaw kick from another car.
inline constexpr float WallSpinShare = 1.0f;
inline constexpr float MaxSpinKick = 1.2f;
inline constexpr float CarSoftness = 0.6f;
inline constexpr float WallFriction = 0.32f;
inline constexpr float WallBump = 0.3f;
inline constexpr float KnockdownSpeed = 4.0f;
inline constexpr float KnockSlideDecay = 3.2f;
inline constexpr float MinClosing = 0.8f;  // A slower touch of a person or an animal is ignored.
inline constexpr float Cooldown = 0.5f;    // Before the same vehicle may hit the same body again.

// An impulse being fed into a vehicle over a few ticks.
struct Feed {
    Vec3 PerTick;
    Vec3 SpinPerTick;
    int Ticks = 0;

    // Spreads the new change, and whatever is still unfed, over the next `FeedTicks`.
    void Add(Vec3 velocityChange, Vec3 spinChange = {});
    void Apply(VehicleState& state);
};

// What a shove does to a vehicle.
struct Kick {
    Vec3 Velocity;
    Vec3 Spin;
};

// A person or an animal, as an upright cylinder.
struct Bystander {
    Vec3 Feet;
    float Radius = 0.0f;
    float Height = 0.0f;
    Vec3 Velocity;  // Only its horizontal part counts.
};

// Directions are horizontal unit vectors.
struct BodyContact {
    Vec3 Throw;   // Where the body is thrown.
    Vec3 Normal;  // From the vehicle to the body.
    float Closing = 0.0f;
};

struct Penetration {
    float Depth = 0.0f;  // Positive when overlapping.
    Vec3 Out;            // The horizontal unit direction that ends it.
};

float CarRestitution(float closing);
float WallRestitution(float approach);
float ShockFrom(float velocityChange);

// A sideways kick rolls the body, a lengthways one pitches it, and any kick makes it squat.
void Bump(VehicleState& state, Vec3 velocityChange);
Kick Struck(const VehicleState& state, const VehicleDef& def, Vec3 impulse, Vec3 point);

// From (x, z) to the nearest footprint circle; negative inside.
float EdgeDistance(const VehicleState& state, const VehicleDef& def, float x, float z);
std::optional<BodyContact> PersonContact(const VehicleState& state, const VehicleDef& def, const Bystander& body,
                                         float minClosing);
// Where a body that lies towards `outward` is thrown: mostly ahead, partly aside, a little straight away.
Vec3 Deflect(const VehicleState& state, Vec3 outward);
// The radius of an animal as a `Bystander`.
float AnimalReach(const AnimalDef& animal);
// Whether an animal with its feet at `y` is at the height of the vehicle's body.
bool AnimalLevel(const VehicleState& state, const VehicleDef& def, float y, float height);
// How deep a circle reaches into the footprint.
Penetration Inside(const VehicleState& state, const VehicleDef& def, float x, float z, float radius);
// Moves an animal horizontally out of the vehicle and stops its motion into it. Returns how far it was moved.
float PushAnimalOut(const VehicleState& state, const VehicleDef& def, const AnimalDef& animal, float yawDeg, bool lying,
                    Vec3& position, Vec3& velocity);

float Reduced(float mass, float otherMass);
// The momentum passed between vehicle and body.
float Exchange(float vehicleMass, float bodyMass, float closing);
// The speed at which the body is thrown.
float PersonKnock(float vehicleMass, float closing);
float AnimalKnock(float vehicleMass, float bodyMass, float closing);
// The speed that the vehicle loses, and the same as a change of velocity against `normal`.
float PersonRecoil(float vehicleMass, float closing);
Vec3 PersonRecoilDv(float vehicleMass, float closing, Vec3 normal);
Vec3 RecoilDv(float vehicleMass, float bodyMass, float closing, Vec3 normal);

float KnockSeverity(float closing);
float KnockdownSeconds(float closing);
// The closing speed from which an animal of that mass goes down.
float AnimalKnockdownSpeed(float mass);
float AnimalKnockdownSeconds(float closing);
float AnimalGetUpSeconds(float closing);
float AnimalLimpSeconds(float closing);
// The speed factor of an animal that is `progress` (0..1) through its limp.
float LimpPace(float progress);

float PersonDamage(float closing);
float AnimalDamage(float closing);
float VehicleDamage(float closing);

}  // namespace VehicleImpacts
}  // namespace OstrelKethra::Shared
