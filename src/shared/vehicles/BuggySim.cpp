/*
 * Computes the forces and torque on a car for one substep and adds them to the caller's
 * accumulator. Steering, pedals and engine level are settled first, then each wheel on the ground
 * adds its strut force and either tyre force or pinned drag. The number of grounded wheels then
 * scales the torque that steadies or drives the spin, and air drag comes last. Forces that oppose
 * motion at the wheels are capped at what would stop it within the substep.
 */
#include "shared/vehicles/BuggySim.h"

#include <cmath>

#include "shared/vehicles/CarControls.h"
#include "shared/vehicles/SimMath.h"
#include "shared/vehicles/TruckSim.h"
#include "shared/vehicles/VehicleImpacts.h"

namespace OstrelKethra::Shared::BuggySim {
namespace {

using VehicleSim::Accum;
using VehicleSim::Limit;
using VehicleSim::Sign;
using VehicleSim::Tangential;

constexpr int WheelCount = 4;
constexpr float WheelShare = 0.25f;
constexpr float MinLoadShare = 0.3f;  // Of the strut's force, on ground that leans away from it.
constexpr float ForceHeight = 0.36f;  // Tyre forces act this far above the ground, which tames the body's roll.

// Shares of the tyres' grip.
constexpr float PinGrip = 1.25f;
// This and the next four multiply the car's own side or lengthways grip; they are not friction
// values in themselves.
constexpr float HandbrakeLatGrip = 0.42f;
constexpr float HandbrakeLongGrip = 0.75f;
constexpr float ParkedLatGrip = 0.75f;
constexpr float HoldGrip = 0.9f;
constexpr float CoastGrip = 0.4f;

// The tyre curve peaks at a slip of 0.139 rad and falls to 0.56 in a full slide.
constexpr float CurveB = 10.5f;
// Above 1, this takes the sine's argument past a quarter turn, which is what makes grip fall again
// after its peak.
constexpr float CurveC = 1.62f;

// Below this speed the slide has no usable direction, and dividing by its length could divide by
// zero.
constexpr float PinSlidingFrom = 0.0001f;
constexpr float AirAngularDamping = 120.0f;
constexpr float ShockYawLoss = 0.6f;

// The four wheels of one car during one substep.
class Chassis {
public:
    // Keeps references to its arguments, so it must not outlive them. The step must be above zero,
    // as the stopping force divides by it: for 760 kg and 0.01 s, a wheel's 190 kg need 19000 N
    // per m/s.
    Chassis(const VehicleState& state, const CarTuning& car, const VehicleInput& input, const Pedals& pedals, float dt)
        : _state(state),
          _car(car),
          _input(input),
          _pedals(pedals),
          _up(state.Rot.Up()),
          _stopForcePerSpeed(car.Mass * WheelShare / dt) {}

    // Returns how many wheels are on the ground.
    int AddForces(const CollisionWorld& world, Accum& sum) const {
        std::array<Wheel, WheelCount> wheels;
        // All wheels are probed before any force is computed, because each strut also needs the
        // compression of its partner.
        for (int index = 0; index < WheelCount; ++index) wheels[index] = Probe(_state, _car, index, world);

        int grounded = 0;
        for (int index = 0; index < WheelCount; ++index) {
            const Wheel& wheel = wheels[index];
            if (!wheel.Contact) continue;
            // Counted before the strut's force is checked, so a wheel that touches without
            // pressing still counts as grounded.
            ++grounded;

            const Vec3 mount = _state.ToWorld(_car.Wheels[index]);
            // Flipping the lowest bit gives the other wheel of the axle: 0 with 1, and 2 with 3.
            const float strut = StrutForce(mount, Compression(wheel), Compression(wheels[index ^ 1]));
            // A strut can push but not pull; without this, damping on a fast rebound would drag
            // the car down to the ground.
            if (strut <= 0.0f) continue;
            sum.AddAt(_up * strut, mount, _state.Pos);

            const float load = strut * Max(Vec3::Dot(wheel.Normal, _up), MinLoadShare);
            if (_input.Pin) {
                // Added without a point of attack, so holding a pinned car does not turn or tip
                // it.
                sum.F -= PinDrag(wheel, load);
            } else {
                sum.AddAt(TyreForce(index, wheel, load), wheel.Point + _up * ForceHeight, _state.Pos);
            }
        }
        return grounded;
    }

private:
    float Compression(const Wheel& wheel) const {
        // For the buggy 0.42 + 0.42 less a length of 0.7 leaves 0.14 m. A wheel in the air counts
        // as fully extended, which its partner's anti-roll term relies on.
        return wheel.Contact ? _car.Rest + _car.WheelRadius - wheel.Length : 0.0f;
    }

    float StrutForce(Vec3 mount, float compression, float acrossAxle) const {
        // A mount moving up lowers the force and one moving down raises it, so the damper works
        // against both.
        float force = compression * _car.Spring - _car.Damper * Vec3::Dot(_state.VelocityAt(mount), _up);
        if (compression > _car.Travel) force += (compression - _car.Travel) * _car.BumpStop;
        // Moves force to the more compressed side: 0.1 m of difference gives the buggy 380 N more
        // there and 380 N less across the axle.
        return force + _car.AntiRoll * (compression - acrossAxle);
    }

    // Against a pinned wheel's sliding off the pushed velocity.
    Vec3 PinDrag(const Wheel& wheel, float load) const {
        const Vec3 slide = Tangential(_state.VelocityAt(wheel.Point) - _input.Push, wheel.Normal);
        const float speed = slide.Length();
        // The smaller of what would stop the slide in this substep and what friction can give.
        // Without the first limit a slow slide would be reversed and the car would jitter.
        return speed > PinSlidingFrom ? slide / speed * Min(_stopForcePerSpeed * speed, load * PinGrip) : Vec3();
    }

    Vec3 TyreForce(int index, const Wheel& wheel, float load) const {
        const Vec3 along = Tangential(Heading(_state, index), wheel.Normal).Normalized();
        const Vec3 side = Vec3::Cross(wheel.Normal, along);
        const Vec3 velocity = _state.VelocityAt(wheel.Point);
        const float rollSpeed = Vec3::Dot(velocity, along);
        const float sideSpeed = Vec3::Dot(velocity, side);

        const float grip = SideGrip(index);
        const float slip = SlipAngle(sideSpeed, rollSpeed);
        float lengthways = LengthwaysForce(index, rollSpeed, load);
        // The cap matters at low speed, where even a tiny sideways drift can make a large slip
        // angle and the full curve would push the wheel past rest.
        float sideways =
            Limit(-Sign(slip) * load * grip * GripCurve(std::abs(slip)), _stopForcePerSpeed * std::abs(sideSpeed));

        // Both directions draw on the same friction.
        const float demand = std::sqrt(Square(lengthways) + Square(sideways));
        // Scaling both parts alike keeps the force's direction. With a supply of 1200, parts of
        // 900 and 1200 demand 1500, so they shrink to 720 and 960.
        if (const float supply = load * Max(_car.GripLong, grip); demand > supply) {
            lengthways *= supply / demand;
            sideways *= supply / demand;
        }
        return along * lengthways + side * sideways;
    }

    // The handbrake locks the rear wheels, or all four when parked. In a drift it locks none, so
    // the rear wheels can still be driven.
    bool Locked(int index) const { return _input.Handbrake && !_pedals.Drifting && (!IsFront(index) || _input.Parked); }

    float LengthwaysForce(int index, float rollSpeed, float load) const {
        // Has the sign of the rolling speed, so subtracting it opposes motion either way, and it
        // vanishes at rest.
        const auto braking = [&](float most) { return Limit(_stopForcePerSpeed * rollSpeed, most); };
        if (Locked(index)) return -braking(HandbrakeLongGrip * _car.GripLong * load);
        if (_pedals.Holding) return -braking(HoldGrip * _car.GripLong * load);

        const float frontShare = _pedals.Drifting ? 0.0f : _car.FrontDrive;
        // Half of an axle's share goes to each of its wheels. A drive of 7400 with 0.3 at the
        // front gives 1110 per front wheel and 2590 per rear one; a drift sends it all to the
        // rear.
        float force = _pedals.Drive * (IsFront(index) ? frontShare : 1.0f - frontShare) * 0.5f;
        if (_pedals.Brake > 0.0f) force -= braking(_pedals.Brake * WheelShare);
        return force - rollSpeed * _car.RollingResistance;
    }

    float SideGrip(int index) const {
        // The reductions multiply. A drifting buggy's rear wheel keeps 1.12 * 0.3 = 0.336 before
        // shock and coasting.
        float grip = _car.GripLat;
        if (Locked(index)) grip *= _input.Parked ? ParkedLatGrip : HandbrakeLatGrip;
        if (_input.Coast) grip *= CoastGrip;
        grip *= 1.0f - VehicleImpacts::ShockGrip * _state.Shock;
        if (_pedals.Drifting && !IsFront(index)) grip *= _car.DriftRearGrip;
        return grip;
    }

    const VehicleState& _state;
    const CarTuning& _car;
    const VehicleInput& _input;
    const Pedals& _pedals;
    Vec3 _up;
    float _stopForcePerSpeed;  // Stops one wheel's share of the car within the substep.
};

Vec3 SpinTorque(const VehicleState& state, const CarTuning& car, float steerAxis, CarMotion motion, bool drifting,
                int grounded) {
    // Off the ground, rotation about all axes is damped; with wheels down, only yaw is handled
    // here.
    if (grounded == 0) return -(state.AngVel * AirAngularDamping);
    const Vec3 up = state.Rot.Up();
    const float yawRate = Vec3::Dot(state.AngVel, up);
    const auto wheels = static_cast<float>(grounded);
    // A drift needs two wheels down; with one, the ordinary yaw damping below applies. Both scale
    // with contact, so two wheels give half the torque.
    if (drifting && grounded >= 2) return up * (DriftTorque(car, steerAxis, motion, yawRate) * wheels * WheelShare);
    return -(up * (yawRate * car.YawDamping * wheels * WheelShare * (1.0f - ShockYawLoss * state.Shock)));
}

}  // namespace

const CarTuning& For(VehicleKind kind) {
    return kind == VehicleKind::Truck ? TruckSim::Tuning() : Buggy;
}

void Forces(VehicleState& state, const CarTuning& car, const VehicleInput& input, float dt, const CollisionWorld& world,
            Accum& sum) {
    const CarMotion motion{Vec3::Dot(state.Vel, state.Rot.Forward()), Vec3::Dot(state.Vel, state.Rot.Right())};
    // Stored before the wheels are handled, as Chassis reads this same state by reference.
    state.Steer = Steered(state.Steer, car, input.Steer, motion, dt);
    const Pedals pedals = PedalsOf(state, car, input, motion.Forward);
    state.Rotor = Revved(state.Rotor, car, pedals.Drive, motion.Forward, dt);

    const int grounded = Chassis(state, car, input, pedals, dt).AddForces(world, sum);
    sum.T += SpinTorque(state, car, input.Steer, motion, pedals.Drifting, grounded);
    // Speed times velocity makes the drag grow with the square of speed: 300 N at 20 m/s for the
    // buggy's 0.75.
    sum.F -= state.Vel * (state.Speed() * car.AirDrag);
}

float GripCurve(float slip) {
    // A slip of 0.05 gives 0.525, whose arctangent of about 0.48 times 1.62 is 0.78, with a sine
    // of about 0.71. The caller passes the absolute slip and restores the sign itself.
    return std::sin(CurveC * std::atan(CurveB * slip));
}

}  // namespace OstrelKethra::Shared::BuggySim
