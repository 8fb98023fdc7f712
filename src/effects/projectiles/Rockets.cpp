/*
 * Flies rockets on the client, from Spawn until Burst or old age removes them. Spawn stores two
 * points, the drawn Position and the Track, and the server is not asked again: Update moves both
 * by one shared Velocity, while Fly pulls the first onto the second. A rocket that strikes
 * something is hidden but kept, because Burst must still find it when its explosion comes. Exhaust
 * and smoke are laid after the move, since they are placed from the new Position.
 */
#include "effects/projectiles/Rockets.h"

#include <algorithm>

#include "effects/particles/FxEmitter.h"
#include "effects/recipes/Scatter.h"
#include "net/client/GameClient.h"
#include "platform/render/Light.h"
#include "settings/Convert.h"
#include "shared/world/collision/CollisionWorld.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client {
namespace {

using namespace Scatter;

constexpr float Gravity = 2.5f;
constexpr float TrackPull = 8.0f;  // Per second.
// Age runs on for a stopped rocket too, so one whose explosion never comes is dropped after this
// many seconds.
constexpr float LongestFlight = 6.0f;
constexpr float BurstRange = 40.0f;

constexpr int LaunchPuffs = 6;
constexpr float SmokeSpacing = 0.35f;
// No trail this near the camera, where it would fill the view.
constexpr float OwnSmokeFreeRange = 25.0f;
constexpr float OtherSmokeFreeRange = 5.0f;

Light* AddMotor(Node* rocket) {
    Light* motor = Node::Create("Motor", rocket, {0.0f, 0.0f, -0.35f})->AddComponent<Light>(LightType::Point);
    motor->Tint = {1.0f, 0.6f, 0.3f};
    motor->Range = 6.0f;
    motor->Intensity = 3.0f;
    return motor;
}

}  // namespace

Rockets::Rockets(Node* parent, const GameClient& client, FxEmitter& fx, const MaterialTable& materials)
    : _parent(parent), _client(client), _fx(fx), _materials(materials) {}

void Rockets::Spawn(const ProjectileInfo& info, const SlottedMesh& model, Vector3 from) {
    const Vector3 velocity = ToVector3(info.Velocity());
    Node* body = Node::Create("Rocket", _parent);
    WeaponModels::Part(body, "Model", model, _materials, true, {0.0f, 0.0f, -0.62f});
    body->SetPose(from, Quaternion::LookRotation(velocity));
    _rockets.push_back({.Source = info.Source,
                        .Body = Owned(body),
                        .Motor = AddMotor(body),
                        .Position = from,
                        .Track = ToVector3(info.Position()),
                        .Velocity = velocity});
    EmitLaunch(_rockets.back());
}

void Rockets::EmitLaunch(const Rocket& rocket) {
    _fx.Lights.Flash(rocket.Position, {1.0f, 0.7f, 0.4f}, 5.0f, 10.0f, 0.12f);
    if (rocket.Source == _client.MyId) return;
    const Vector3 heading = rocket.Velocity.Normalized();
    for (int i = 0; i < LaunchPuffs; ++i) {
        _fx.Smoke.Puff(rocket.Position - heading * 0.8f, Within(1.5f) - heading * Range(2.0f, 6.0f), 0.6f, 2.5f,
                       {0.75f, 0.74f, 0.72f, 0.4f}, 1.2f, 0.4f);
    }
}

void Rockets::Burst(int source, Vector3 at) {
    // Rockets of other shooters count as infinitely far, so they lose to a match and, where there
    // is none, fail the range test below. Distances stay squared: a gap of 30 gives 900, under
    // 1600, and the rocket goes; a gap of 50 gives 2500 and it stays.
    const auto gapSq = [&](const Rocket& rocket) {
        return rocket.Source == source ? Vector3::DistanceSq(rocket.Position, at) : Infinity;
    };
    const auto nearest = std::ranges::min_element(_rockets, {}, gapSq);
    if (nearest != _rockets.end() && gapSq(*nearest) < Square(BurstRange)) _rockets.erase(nearest);
}

void Rockets::Update(float dt) {
    if (dt <= 0.0f) return;  // Frozen exhaust would pile up.
    for (Rocket& rocket : _rockets) rocket.Age += dt;
    std::erase_if(_rockets, [](const Rocket& rocket) { return rocket.Age > LongestFlight; });
    for (Rocket& rocket : _rockets) {
        if (!rocket.Stopped) Fly(rocket, dt);
    }
}

void Rockets::Fly(Rocket& rocket, float dt) {
    rocket.Velocity.Y -= Gravity * dt;
    rocket.Track += rocket.Velocity * dt;
    // Rocket and Track advance by the same velocity, then Damp closes part of the gap between
    // them. The step holds flight and correction together, so the ray below tests the path that is
    // really drawn.
    const Vector3 step =
        Vector3::Damp(rocket.Position + rocket.Velocity * dt, rocket.Track, TrackPull, dt) - rocket.Position;
    const float travelled = step.Length();

    // A step of almost no length has no direction, and dividing by it would give nonsense.
    if (travelled > 1e-4f && _client.World) {
        if (const auto hit = _client.World->Raycast(ToVec3(rocket.Position), ToVec3(step / travelled), travelled,
                                                    RayFilter::BlockersOnly)) {
            // Burst measures from Position, so it must be the point struck. The early return keeps
            // exhaust and smoke from a rocket that is no longer drawn.
            rocket.Stopped = true;
            rocket.Position = ToVector3(hit->Point());
            rocket.Body->SetActive(false);
            return;
        }
    }
    rocket.Position += step;
    rocket.Body->SetPose(rocket.Position, Quaternion::LookRotation(rocket.Velocity));
    rocket.Motor->Intensity = Range(2.5f, 4.0f);
    EmitExhaust(rocket);
    EmitTrail(rocket, travelled);
}

void Rockets::EmitExhaust(const Rocket& rocket) {
    const Vector3 heading = rocket.Velocity.Normalized();
    _fx.Flash.Add({.Pos = rocket.Position - heading * 0.38f,
                   .Life = 0.03f,
                   .Max = 0.03f,
                   .Size = 0.32f,
                   .Rot = AnyAngle(),
                   .Col = {1.0f, 0.8f, 0.5f}});
    _fx.Glow.Add({.Pos = rocket.Position - heading * 0.5f,
                  .Vel = heading * -0.01f,
                  .Life = 0.04f,
                  .Max = 0.04f,
                  .Size = 0.12f,
                  .Length = 0.8f,
                  .Col = {1.0f, 0.65f, 0.3f, 0.9f},
                  .Streak = true});
}

void Rockets::EmitTrail(Rocket& rocket, float travelled) {
    const Vector3 heading = rocket.Velocity.Normalized();
    const Vector3 fromEye = rocket.Position - _fx.CameraPose().Position;
    const bool tooNear = fromEye.Length() < (rocket.Source == _client.MyId ? OwnSmokeFreeRange : OtherSmokeFreeRange);
    // Along the line of flight the puffs stack up, so each is fainter.
    const float alpha = 0.38f * (1.0f - 0.75f * Square(Vector3::Dot(fromEye.Normalized(), heading)));

    // However fast the server says it flies, one frame lays no more puffs than the batch holds.
    rocket.SmokeAcc = Min(rocket.SmokeAcc + travelled, SmokeSpacing * static_cast<float>(_fx.Smoke.Capacity()));
    // Puffs are spread back along the path, not heaped at the rocket. With 1.0 flown and nothing
    // saved up, SmokeAcc drops to 0.65 and then 0.30, which lays puffs 1.15 and 0.80 behind the
    // rocket and carries 0.30 into the next frame.
    while (rocket.SmokeAcc > SmokeSpacing) {
        rocket.SmokeAcc -= SmokeSpacing;
        // The distance is used up even without a puff, or it would all come out at once when the
        // rocket gets far enough away.
        if (tooNear) continue;
        _fx.Smoke.Puff(rocket.Position - heading * (rocket.SmokeAcc + 0.5f), Within(0.3f) + Vector3::Up * 0.15f, 0.35f,
                       3.2f, {0.78f, 0.77f, 0.75f, alpha}, 0.9f, 0.1f);
    }
}

}  // namespace OstrelKethra::Client
