/*
 * Advances a flare by one time step and finds its peak by repeating that same step on copies, so
 * that the forecast and the flight share one set of drag and gravity rules.
 */
#include "shared/loot/Flares.h"

#include "base/Math.h"

namespace OstrelKethra::Shared::Flares {
namespace {

constexpr float ApexStep = 0.05f;
constexpr int MaxApexSteps = 400;
constexpr float FallingSpeed = -0.01f;

}  // namespace

void Step(Vec3& position, Vec3& velocity, float dt) {
    velocity *= Max(0.0f, 1.0f - Drag * dt);
    velocity.Y = Max(velocity.Y - Gravity * dt, -MaxFall);
    position += velocity * dt;
}

float ApexHeight(Vec3 position, Vec3 velocity) {
    float highest = position.Y;
    // At 0.05 s a step, the limit of 400 covers 20 seconds of climb.
    for (int step = 0; step < MaxApexSteps && velocity.Y > FallingSpeed; ++step) {
        Step(position, velocity, ApexStep);
        highest = Max(highest, position.Y);
    }
    return highest;
}

}  // namespace OstrelKethra::Shared::Flares
