// The whole physical state of a vehicle: what the simulation advances and the server sends to the driver.
#pragma once

#include "shared/core/Quat.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra {
class ByteReader;
class ByteWriter;
}  // namespace OstrelKethra

namespace OstrelKethra::Shared {

struct VehicleState {
    Vec3 Pos;  // Of the centre of mass.
    Vec3 Vel;
    Vec3 AngVel;  // World axes, rad/s.
    Quat Rot;
    float Steer = 0.0f;  // The front wheels' angle, radians.
    float Rotor = 0.0f;  // 0..1: the copter's rotor spool, or a car's engine level.
    float Shock = 0.0f;  // The jolt left by impacts; it costs grip.

    // Upright and at rest.
    static VehicleState At(float x, float y, float z, float yawDeg);

    bool IsFinite() const;
    float Speed() const { return Vel.Length(); }
    float HorizontalSpeed() const { return std::sqrt(Vel.X * Vel.X + Vel.Z * Vel.Z); }
    Vec3 ToWorld(Vec3 local) const { return Pos + Rot.Rotate(local); }
    // Of the point of the body that is now at a world position.
    Vec3 VelocityAt(Vec3 point) const { return Vel + Vec3::Cross(AngVel, point - Pos); }

    // 64 bytes, copied as they are: the receiver asks `IsFinite`.
    void Write(ByteWriter& writer) const;
    static VehicleState Read(ByteReader& reader);

    bool operator==(const VehicleState&) const = default;
};

}  // namespace OstrelKethra::Shared
