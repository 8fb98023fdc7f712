#include "shared/vehicles/CopterSkids.h"

#include <array>
#include <optional>

#include "shared/core/GameConfig.h"
#include "shared/vehicles/CopterSim.h"
#include "shared/vehicles/SimMath.h"
#include "shared/vehicles/VehicleDefs.h"

namespace OstrelKethra::Shared::CopterSkids {
namespace {

using namespace VehicleSim;

constexpr float ProbeHeight = 0.4f;
constexpr float FloatLevel = GameConfig::SeaLevel - 0.35f;  // Where the skids ride on the sea.
constexpr float AfloatAbove = 0.01f;                        // Over the sea bed.
constexpr float MaxDepth = 0.4f;
constexpr float Stiffness = 60000.0f;
constexpr float Damping = 5200.0f;
constexpr float Friction = 0.85f;
constexpr float Share = 1.0f / static_cast<float>(CopterSim::Skids.size());
constexpr float PinnedMass = CopterSim::Mass * Share;
constexpr float PinForce = 1633.5f;  // Per skid.
constexpr float SlidingFrom = 0.001f;

struct Touch {
    Vec3 Point;
    Vec3 Normal;
    Vec3 Velocity;
    float Pressure = 0.0f;
};

std::optional<Touch> TouchAt(const VehicleState& state, const CollisionWorld& world, Vec3 point) {
    const float ground = Ground(world, point.X, point.Z, point.Y + ProbeHeight);
    const float support = Max(ground, FloatLevel);
    if (point.Y >= support) return std::nullopt;

    const Vec3 normal = support > ground + AfloatAbove ? Vec3::Up : GroundNormal(world, point.X, point.Z, support);
    const Vec3 velocity = state.VelocityAt(point);
    const float pressure = Min(support - point.Y, MaxDepth) * Stiffness - Vec3::Dot(velocity, normal) * Damping;
    if (pressure <= 0.0f) return std::nullopt;
    return Touch{point, normal, velocity, pressure};
}

// How much of the copter a push along `direction` at the point moves: less than its mass, as the push turns it too.
// A skid that stopped the whole mass would overshoot, and the copter would judder on the ground and walk downhill.
float MassAt(const VehicleState& state, Vec3 point, Vec3 direction) {
    const Vec3 arm = point - state.Pos;
    const Vec3 turn = InvInertia(state, VehicleDefs::Minicopter(), Vec3::Cross(arm, direction));
    return 1.0f / (1.0f / CopterSim::Mass + Vec3::Dot(Vec3::Cross(turn, arm), direction));
}

// Dragged along at `Push`, at the centre.
void Pin(const Touch& touch, const VehicleInput& input, Accum& sum) {
    const Vec3 slide = Tangential(touch.Velocity, touch.Normal) - Tangential(input.Push, touch.Normal);
    if (const float speed = slide.Length(); speed > SlidingFrom)
        sum.F -= slide * (Min(PinForce, StoppingForce(speed * PinnedMass)) / speed);
}

// Stops the skid's slide within the substep and holds its share of the push, as far as friction goes.
Vec3 Grip(const VehicleState& state, const Touch& touch, Vec3 pushed, float carried) {
    const Vec3 slide = Tangential(touch.Velocity, touch.Normal);
    const float speed = slide.Length();
    // However slowly the skid slides, it stops: a slide let be below some speed goes on for ever.
    const Vec3 stop = speed > 0.0f ? slide * StoppingForce(Share * MassAt(state, touch.Point, slide / speed)) : Vec3{};
    const Vec3 grip = stop + Tangential(pushed, touch.Normal) * (touch.Pressure / carried);
    const float needed = grip.Length();
    return needed > 0.0f ? grip * (-Min(touch.Pressure * Friction, needed) / needed) : Vec3{};
}

}  // namespace

void Press(const VehicleState& state, const VehicleInput& input, const CollisionWorld& world, Vec3 pushed, Accum& sum) {
    std::array<std::optional<Touch>, CopterSim::Skids.size()> touches;
    float carried = 0.0f;
    for (std::size_t skid = 0; skid < touches.size(); ++skid) {
        touches[skid] = TouchAt(state, world, state.ToWorld(CopterSim::Skids[skid]));
        if (touches[skid]) carried += touches[skid]->Pressure;
    }
    for (const std::optional<Touch>& touch : touches) {
        if (!touch) continue;
        Vec3 force = touch->Normal * touch->Pressure;
        if (input.Pin) {
            Pin(*touch, input, sum);
        } else {
            force += Grip(state, *touch, pushed, carried);
        }
        sum.AddAt(force, touch->Point, state.Pos);
    }
}

}  // namespace OstrelKethra::Shared::CopterSkids
