// One vehicle's model in the scene, which knows how to move its own parts.
#pragma once

#include <vector>

#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class CollisionWorld;
struct CarTuning;
struct ClientVehicle;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class VehicleDust;

struct RigFrame {
    const ClientVehicle& Vehicle;
    const CollisionWorld& World;
    float Dt;
    VehicleDust* Dust = nullptr;  // Null when the vehicle is too far away for effects.
    // A script's overrides for the buggy; NaN when there is none.
    float WheelLength = NaN;
    float Steer = NaN;
};

class VehicleRig {
public:
    virtual ~VehicleRig() = default;

    virtual void Animate(const RigFrame& frame) = 0;
    // Lets go of what the vehicle it showed left behind, for a model that another vehicle takes over.
    virtual void Forget() {}

    Owned<Node> Root;
    std::vector<Handle<Node>> Seats;
};

// What the wheels of both cars have in common.
struct RollingWheel {
    // Of the hub in vehicle space, when the suspension is this long.
    static Vector3 WheelCentre(const CarTuning& car, int index, float length);
    static bool Locked(const ClientVehicle& vehicle, int index);

    // Moves the hub up and down, and turns the wheel as fast as it travels, unless the handbrake holds it.
    void Roll(const RigFrame& frame, const CarTuning& car, int index, float length);

    Handle<Node> Hub;
    Handle<Node> Spin;
    float SpinAngle = 0;
};

}  // namespace OstrelKethra::Client
