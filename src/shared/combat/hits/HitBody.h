// One player's body as the hit model needs it.
#pragma once

#include <cstdint>

#include "shared/core/Quat.h"

namespace OstrelKethra::Shared {

enum class HitLook : std::uint8_t { Player, Bot };
enum class HitBase : std::uint8_t { Stand, Crouch, Walk, Run, CrouchWalk, Swim, SwimStroke, Sit, Drive, Hurt, Knocked };
enum class HitHold : std::uint8_t { Unarmed, OneHand, TwoHand, LongGun, LongGunAim, Handgun, HandgunAim, Bow, BowAim };

struct HitBody {
    float X = 0.0f, Y = 0.0f, Z = 0.0f;  // The ground under the feet.
    float Yaw = 0.0f;                    // Of the upper body, degrees.
    float Pitch = 0.0f;                  // Positive bends forward and down.
    float FeetYaw = 0.0f;
    HitBase Base = HitBase::Stand;
    HitHold Hold = HitHold::Unarmed;
    HitLook Look = HitLook::Player;

    // When seated: the seat in the world.
    Vec3 Hip;
    Quat SeatRot;

    // When swimming.
    float Surface = 0.0f;
    bool Underwater = false;

    bool HasPhase = false;
    float Phase = 0.0f;  // Of the walk cycle; only the fraction counts.
};

}  // namespace OstrelKethra::Shared
