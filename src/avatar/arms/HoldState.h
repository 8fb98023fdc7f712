// What the held-item solver is told about the body each frame. The pose pass fills it; the solver works on a copy.
#pragma once

#include <optional>

#include "platform/math/Quaternion.h"
#include "settings/Namespaces.h"
#include "weapons/clips/ReloadClip.h"

namespace OstrelKethra::Client {

struct HoldState {
    Quaternion Yaw;       // The body's facing about world up, the look's yaw offset included.
    float Pitch = 0.0f;   // Degrees; positive looks down.
    float Aim = 0.0f;     // Hip 0 to fully aimed 1.
    float Action = 0.0f;  // The share of an upper-body action that owns the arms.
    float Recoil = 0.0f;
    float Reload = -1.0f;              // Reload or rack progress 0..1; negative when neither runs.
    float Speed = 0.0f;                // m/s over the ground.
    float Thrust = 0.0f;               // Progress of a spear thrust; 0 when none.
    float Scale = 1.0f;                // Height / 1.8 m.
    const ReloadClip* Clip = nullptr;  // The reload or rack clip the hands follow; owned by the avatar.
    float BowSeq = -1.0f;
    float BowLoose = 0.0f;
    float Stow = 0.0f;  // 1: put away.
    // Where the main hand's grip was as the draw began, in the world: the item is taken there, and carried from there
    // onto its way out.
    std::optional<Vector3> DrawnFrom;
    float Dt = 0.0f;
    float Stride = 0.0f;     // -1..1: +1 with the left foot ahead.
    float ClipCarry = 0.0f;  // How much the rifle clips carry the arms.
};

}  // namespace OstrelKethra::Client
