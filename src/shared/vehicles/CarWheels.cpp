// Where a car's wheels meet the ground.
#include <cmath>

#include "shared/vehicles/BuggySim.h"
#include "shared/vehicles/SimMath.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Shared::BuggySim {
namespace {

// Up to the crawl the buggy climbs `RockLift`; from the fast speed on, only a lip.
constexpr float RockCrawl = 4.0f;
constexpr float RockFast = 8.5f;
constexpr float RockLip = 0.12f;
constexpr float RockLiftRange = 0.78f;
constexpr float RockFeel = 0.34f;

constexpr float WheelsDownFrom = 0.25f;  // The height of the body's up axis.
constexpr float ProbeHeight = 0.25f;
constexpr float TyreSquash = 0.25f;  // Of the travel.

}  // namespace

Wheel Probe(const VehicleState& state, const CarTuning& car, int index, const CollisionWorld& world) {
    const Wheel hanging{.Length = car.Rest + car.WheelRadius};
    const Vec3 up = state.Rot.Up();
    if (up.Y < WheelsDownFrom) return hanging;

    const Vec3 mount = state.ToWorld(car.Wheels[index]);
    const float climb = car.ClimbsRocks ? RockLiftAt(state) : 0.0f;
    const float rockCap = Min(state.Pos.Y + car.BandBottom + climb, mount.Y - car.Rest * 0.5f);
    const float fromY = mount.Y + ProbeHeight;

    // The strut leans with the body, so the ground under the mount is only a first guess of where it lands.
    const float guess = WheelGroundHeight(world, mount.X, mount.Z, fromY, RockFeel, rockCap);
    const Vec3 landing = mount - up * ((mount.Y - guess) / up.Y);
    const Support ground = WheelGround(world, landing.X, landing.Z, fromY, RockFeel, rockCap);
    const float distance = (mount.Y - ground.Height) / up.Y;
    if (distance >= hanging.Length) return hanging;
    return {true, Max(distance, car.WheelRadius - car.Travel * TyreSquash), mount - up * distance, ground.Normal};
}

void Wheels4(const VehicleState& state, const CarTuning& car, const CollisionWorld& world,
             std::array<Wheel, 4>& wheels) {
    for (int index = 0; index < std::ssize(wheels); ++index) {
        Wheel wheel = Probe(state, car, index, world);
        wheel.Load = wheels[index].Load;
        if (wheel.Contact) {
            const Vec3 heading = Heading(state, index);
            const Vec3 velocity = state.VelocityAt(wheel.Point);
            wheel.SlipSpeed = std::abs(Vec3::Dot(velocity, Vec3::Cross(wheel.Normal, heading).Normalized()));
            wheel.Slip = SlipAngle(wheel.SlipSpeed, Vec3::Dot(velocity, heading));
        }
        wheels[index] = wheel;
    }
}

Vec3 Heading(const VehicleState& state, int index) {
    const float angle = IsFront(index) ? state.Steer : 0.0f;
    return state.Rot.Rotate({std::sin(angle), 0.0f, std::cos(angle)});
}

float SlipAngle(float sideSpeed, float rollSpeed) {
    return std::atan2(sideSpeed, Max(std::abs(rollSpeed), MinSlipSpeed));
}

Support WheelGround(const CollisionWorld& world, float x, float z, float fromY, float feel, float rockCap) {
    const float ground = VehicleSim::Ground(world, x, z, fromY);
    const SurfacePoint rock = world.RockUnder(x, z, feel, fromY);
    if (ground < rock.Height && rock.Height <= rockCap)
        return {rock.Height, Vec3(-rock.Slope.X, 1.0f, -rock.Slope.Z).Normalized()};
    return {ground, VehicleSim::GroundNormal(world, x, z, ground)};
}

float WheelGroundHeight(const CollisionWorld& world, float x, float z, float fromY, float feel, float rockCap) {
    const float ground = VehicleSim::Ground(world, x, z, fromY);
    const float rock = world.RockUnder(x, z, feel, fromY).Height;
    return ground < rock && rock <= rockCap ? rock : ground;
}

float RockLiftAt(const VehicleState& state) {
    const float slowness = 1.0f - (state.HorizontalSpeed() - RockCrawl) / (RockFast - RockCrawl);
    return slowness > 1.0f ? RockLift : RockLip + RockLiftRange * Clamp01(slowness);
}

}  // namespace OstrelKethra::Shared::BuggySim
