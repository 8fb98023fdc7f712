/*
 * Each move sets a body's target and may kick its spring. Each update then damps the node towards
 * the target, advances the spring, and drops the body once its node is gone or it has settled.
 */
#include "worldview/structures/SackMotion.h"

#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

constexpr float LongestStep = 0.05f;  // A longer one would throw the spring out.
constexpr float FollowRate = 16.0f;
constexpr float Stiffness = 180.0f;
constexpr float Damping = 14.0f;
constexpr float BumpImpulse = 9.0f;
constexpr float Flattest = -0.35f;
constexpr float Tallest = 0.25f;

}  // namespace

void SackMotion::OnMoved(int id, Node* sack, Vector3 target, std::uint8_t flags) {
    Body& body = _bodies[id];
    body.Sack = sack;
    body.Target = target;
    body.Rest = (flags & Rest) != 0;
    if (flags & Bump) body.SquashVel -= BumpImpulse;
}

void SackMotion::Update(float dt) {
    for (auto body = _bodies.begin(); body != _bodies.end();)
        body = body->second.Step(Min(dt, LongestStep)) ? std::next(body) : _bodies.erase(body);
}

bool SackMotion::Body::Step(float dt) {
    if (!Sack) return false;
    const Vector3 position = Vector3::Damp(Sack->Position(), Target, FollowRate, dt);
    // The velocity goes first, so that the squash moves by the new one; the other order would make
    // the spring less stable.
    SquashVel += dt * (-Stiffness * Squash - Damping * SquashVel);
    Squash = Clamp(Squash + dt * SquashVel, Flattest, Tallest);

    const bool settled = Rest && Vector3::DistanceSq(position, Target) < 0.00001f && std::abs(Squash) < 0.005f &&
                         std::abs(SquashVel) < 0.05f;
    const float height = settled ? 1.0f : 1.0f + Squash;
    // Keeps the volume: at the flattest the height is 0.65 and the width about 1.24, and 1.24 *
    // 1.24 * 0.65 is about 1.
    const float width = 1.0f / std::sqrt(height);
    Sack->SetPosition(settled ? Target : position);
    Sack->SetLocalScale({width, height, width});
    return !settled;
}

}  // namespace OstrelKethra::Client
