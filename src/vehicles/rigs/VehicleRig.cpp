/*
 * Poses one wheel from its suspension length and the vehicle's motion, adding up its turning from
 * frame to frame.
 */
#include "vehicles/rigs/VehicleRig.h"

#include "net/client/vehicles/ClientVehicle.h"
#include "settings/Convert.h"
#include "shared/vehicles/BuggySim.h"
#include "shared/vehicles/VehicleFlags.h"

namespace OstrelKethra::Client {

// The length reaches to the bottom of the wheel: at 0.8 with a radius of 0.35, the centre lies
// 0.45 below the mount.
Vector3 RollingWheel::WheelCentre(const CarTuning& car, int index, float length) {
    return ToVector3(car.Wheels[index]) + Vector3::Down * (length - car.WheelRadius);
}

bool RollingWheel::Locked(const ClientVehicle& vehicle, int index) {
    return !BuggySim::IsFront(index) && (vehicle.Flags & VehicleFlags::Handbrake) != 0;
}

void RollingWheel::Roll(const RigFrame& frame, const CarTuning& car, int index, float length) {
    const VehicleState& state = frame.Vehicle.State;
    const Vector3 centre = WheelCentre(car, index, length);
    // Taken at the wheel itself, so the outer wheel turns faster in a bend, and sideways sliding
    // adds nothing.
    const float speed = Vec3::Dot(state.VelocityAt(state.ToWorld(ToVec3(centre))), state.Rot.Forward());
    const float turn = speed / car.WheelRadius * RadToDeg * frame.Dt;
    // SpinAngle accumulates, so a single NaN would stay in it for good.
    if (!Locked(frame.Vehicle, index) && std::isfinite(turn)) SpinAngle = Repeat(SpinAngle + turn, 360);
    Hub->SetLocalPosition(centre);
    Spin->SetLocalRotation(Quaternion::Euler(SpinAngle, 0, 0));
}

}  // namespace OstrelKethra::Client
