// What the driver reads off successive positions and the body record: velocity, acceleration, leans, the swim blend
// and the aim amount. Speeds are in m/s, angles in degrees.
#pragma once

#include <optional>

#include "hands/hold/HoldSpec.h"
#include "net/client/remote/RemotePlayer.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct AvatarMotion {
    Vector3 LastPos;
    bool HasPos = false;
    Vector3 Vel, Accel;
    Vector3 Raw;      // This frame's own motion, not eased: where the keys take the body now.
    float Vy = 0.0f;  // Smoothed apart from the rest.
    float Speed = 0.0f, PeakSpeed = 0.0f;
    float StillTime = 0.0f;  // Below 0.3 m/s; 0 while moving.
    float MoveYaw = 0.0f, TurnRate = 0.0f;
    float Lean = 0.0f, LeanPitch = 0.0f;  // Into turns, and forward with acceleration.
    float BodyYaw = 0.0f;                 // Of the body relative to the aim, wrapped.
    float Pitch = 0.0f;                   // Smoothed aim pitch.
    bool Crouched = false, Wounded = false;
    bool Swimming = false, Underwater = false;
    float Swim = 0.0f;  // Blend weight 0..1.
    // The swimming pose holds the body, from the moment it swims until its weight has eased out after.
    bool InSwimPose() const { return Swim > 0.001f; }
    float SwimMove = 0.0f;  // Stroke amount 0..1.
    float SwimDive = 0.0f;  // Dive pitch.
    float Aim = 0.0f;       // 0..1.

    // A raw velocity over this reads as a teleport, so as standing still.
    static constexpr float TeleportSpeed = 20.0f;
    static constexpr float StillSpeed = 0.3f;
    // Per second: how quickly the eased velocity follows this frame's own motion. Walking a curve, it lags that motion
    // by the rate the way turns at over this.
    static constexpr float VelocityRate = 10.0f;

    // `drawn` is the way the body is drawn moving, where its record gives one: another player's, drawn between the
    // server's samples, turns its way with its view, where its positions turn it all at once at each sample.
    void Estimate(Vector3 position, float dt, std::optional<Vector3> drawn = std::nullopt);
    void StepSwim(const RemotePlayer& body, float dt);
    void StepFlags(const RemotePlayer& body, float dt);
    void StepLeans(bool dead, float dt);
    // `shotAgo` is the seconds since the body's last shot: a shooter keeps a gun up after firing.
    void StepAim(const RemotePlayer& body, HoldClass hold, float shotAgo, float dt);
    float TravelYaw() const;
};

}  // namespace OstrelKethra::Client
