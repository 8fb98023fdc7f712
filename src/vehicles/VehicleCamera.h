// The camera while the own player rides: a chase view that swings back behind the vehicle, or the view from the seat.
#pragma once

#include "platform/math/Pose.h"
#include "platform/render/Fwd.h"
#include "settings/LookAngles.h"

namespace OstrelKethra::Shared {
class CollisionWorld;
struct ClientVehicle;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

struct VehicleShot {
    const ClientVehicle& Vehicle;
    const CollisionWorld& World;
    int Seat = 0;
    bool FirstPerson = false;
    // A script's overrides: the yaw from the vehicle's heading, or NaN; the pitch with it; the distance, if above 0.
    float ScriptYaw = NaN;
    float ScriptPitch = 0;
    float ScriptDistance = -1;
};

class VehicleCamera {
public:
    // Also turns `look` back behind the vehicle once the player has left it alone.
    void Update(Camera& camera, LookAngles& look, const VehicleShot& shot, float dt);
    // `normal` is level, and `severity` 0..1.
    void Jolt(Vector3 normal, float severity);

private:
    Pose CameraJolt(const Pose& view, float dt);

    float _jolt = 0;
    Vector3 _joltDir;
    float _joltPhase = 0;  // Seconds since the crash.
};

}  // namespace OstrelKethra::Client
