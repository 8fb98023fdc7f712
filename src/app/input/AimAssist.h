// Helps a thumb to aim: near a target the look slows down, and while the player aims it is drawn towards the target.
#pragma once

namespace OstrelKethra::Client {

class PlayState;

// Angles are in degrees; `strength` is the player's setting, 0..1.
namespace AimAssistMath {

inline constexpr float MaxSlow = 0.55f;
inline constexpr float MaxPull = 0.35f;

// How far off the crosshair a target of that size still counts.
float Cone(float distance, float radius);
// The factor on the look speed.
float Slowdown(float offDegrees, float cone, float strength);
// Per second.
float PullRate(float offDegrees, float cone, float strength);

}  // namespace AimAssistMath

namespace AimAssist {

inline constexpr float Range = 80.0f;

// After the controls' update.
void Step(PlayState& play, float dt);

}  // namespace AimAssist
}  // namespace OstrelKethra::Client
