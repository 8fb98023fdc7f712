/*
 * Turns a blow into two fading strengths, a shake and a crumple, and plays them on a node. Hit
 * only ever raises them, while Apply wears them down and poses the root. The shudder is added to
 * whatever pose the root has, so the root must be placed anew before each Apply or the shaking
 * would pile up.
 */
#include "vehicles/CrashPose.h"

#include <cmath>

#include "platform/scene/Time.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ShakeDecay = 3.2f;  // A second, as is the next.
constexpr float CrumpleDecay = 2.4f;
constexpr float ShakeReach = 0.035f;
constexpr float DeepestCrumple = 0.07f;
constexpr float CrumpleTakeover = 0.8f;  // A weaker blow than this share of the running one leaves it alone.
constexpr float RehearsalStrength = 0.01f;

void Shudder(Node& root, float strength, float phase) {
    const float time = 38 * Time::Now() + phase;
    root.Translate(Vector3{std::sin(1.3f * time), 0.6f * std::sin(1.7f * time + 1), std::sin(1.1f * time + 2)} *
                   (ShakeReach * strength));
    root.RotateLocal(
        Quaternion::Euler(Vector3{2.2f * std::sin(time), 0, 2.6f * std::sin(1.4f * time + 0.5f)} * strength));
}

}  // namespace

void CrashPose::Rehearse() {
    _shake = _crumple = RehearsalStrength;
    _crumpleDir = Vector3::Right;
}

void CrashPose::Hit(float severity, Vector3 localNormal) {
    _shake = Max(_shake, 0.35f + 0.65f * severity);
    if (severity <= CrumpleTakeover * _crumple) return;
    _crumple = Max(_crumple, severity);
    // Without Abs, a blow along a negative axis would stretch the body in Apply instead of
    // squeezing it.
    _crumpleDir = localNormal.Flat().Normalized().Abs();
}

void CrashPose::Apply(Node& root, float phase, float dt) {
    if (_shake > 0) {
        _shake = Max(0.0f, _shake - ShakeDecay * dt);
        Shudder(root, Square(_shake), phase);
    }
    if (_crumple > 0) {
        _crumple = Max(0.0f, _crumple - CrumpleDecay * dt);
        const float depth = DeepestCrumple * Square(_crumple) * (1 + 0.35f * _crumple * std::sin(30 * Time::Now()));
        // The frame that brings the crumple down to 0 still gets here, with a depth of 0, and so
        // puts the scale back to one.
        root.SetLocalScale(Vector3::One + (Vector3::Up * 0.25f - _crumpleDir) * depth);
    }
}

}  // namespace OstrelKethra::Client
