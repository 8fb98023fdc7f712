// The limits the rig self-checks hold the animation to. Lengths in metres, angles in degrees, all per frame at about
// 60 frames a second.
#pragma once

#include "settings/Namespaces.h"

namespace OstrelKethra::Client::RigLimits {

// The frame that the figures per frame are given for: a figure read over a longer or shorter frame is scaled to it.
inline constexpr int FramesPerSecond = 60;
inline constexpr float FrameSeconds = 1.0f / FramesPerSecond;

// The whole-body check.
inline constexpr float JitterLimit = 8.0f;  // Back-and-forth snaps per second of any bone.
inline constexpr float KneeLimit = 20.0f;
inline constexpr float FootLimit = 45.0f;
inline constexpr float KneeMeanLimit = 15.0f;  // Of the knees bent further than 30 degrees.
inline constexpr float FootMeanLimit = 40.0f;
inline constexpr float SupportLimit = 0.03f;
inline constexpr float SpineShareLimit = 0.42f;
inline constexpr float WristRollLimit = 25.0f;
inline constexpr float FreeWristBendLimit = 75.0f;
inline constexpr float SwimHeadLimit = 0.02f;

// The hand check.
inline constexpr float HandJumpMm = 5.0f;
inline constexpr float FingerJumpDeg = 6.0f;

// The leg check: knee and foot limits are wider for diagonal and sideways gaits.
inline constexpr float KneeStraight = 6.0f;
inline constexpr float KneeSide = 10.0f;
inline constexpr float FootStraight = 10.0f;
inline constexpr float FootSide = 20.0f;
inline constexpr float FootPitchLimit = 8.0f;
inline constexpr float KneeWobble = 1.2f;  // Degrees per 1/60 s.
inline constexpr float KneeTurns = 6.0f;   // Reversals per second.
inline constexpr float ToesUpLimit = 18.0f;

// The swimming check.
inline constexpr float HeadUnderLine = 0.03f;
inline constexpr float ShouldersLowest = -0.2f;
inline constexpr float ShouldersHighest = 0.12f;
inline constexpr float HipsPopLimit = 0.04f;

// The bow check.
inline constexpr float StringLimit = 0.01f;  // Of the string off the drawing fingers.
inline constexpr float ArrowLimit = 1.0f;    // Of the drawn arrow off the look.
inline constexpr float TorsoLimit = 0.01f;   // Of an arm inside the torso.

// The grab checks.
inline constexpr float GrabLimit = 0.03f;  // Of a hand off its grab point.
inline constexpr float ClearLimit = 0.2f;  // Of the head or the chest from the door and the walls.

}  // namespace OstrelKethra::Client::RigLimits
