// What a player asked for during one tick: the input of the motor and of the vehicle simulation.
#pragma once

#include <cstdint>

namespace OstrelKethra::Shared {

struct InputCmd {
    static constexpr uint8_t FlagJump = 1;
    static constexpr uint8_t FlagSprint = 2;
    static constexpr uint8_t FlagCrouch = 4;
    static constexpr uint8_t FlagAim = 8;
    static constexpr uint8_t FlagUp = 64;
    static constexpr uint8_t FlagVehicle = 128;  // On the wire only: the vehicle bytes follow.

    uint32_t Seq = 0;
    float MoveX = 0.0f;  // -1..1, right positive.
    float MoveZ = 0.0f;  // -1..1, forward positive.
    float Yaw = 0.0f;    // Degrees; 0 faces +z, 90 faces +x.
    float Pitch = 0.0f;  // Degrees; positive looks down.
    bool Jump = false;
    bool Sprint = false;
    bool Crouch = false;
    bool Up = false;  // Swim upwards.
    bool Aim = false;
    int8_t VThrottle = 0;
    int8_t VSteer = 0;
    int8_t VRoll = 0;
    int8_t VLift = 0;
    uint8_t VButtons = 0;

    // The five buttons as a byte; never includes FlagVehicle.
    constexpr uint8_t PackFlags() const {
        return static_cast<uint8_t>((Jump ? FlagJump : 0) | (Sprint ? FlagSprint : 0) | (Crouch ? FlagCrouch : 0) |
                                    (Aim ? FlagAim : 0) | (Up ? FlagUp : 0));
    }

    constexpr void UnpackFlags(uint8_t flags) {
        Jump = (flags & FlagJump) != 0;
        Sprint = (flags & FlagSprint) != 0;
        Crouch = (flags & FlagCrouch) != 0;
        Aim = (flags & FlagAim) != 0;
        Up = (flags & FlagUp) != 0;
    }

    constexpr bool HasVehicleInput() const {
        return VThrottle != 0 || VSteer != 0 || VRoll != 0 || VLift != 0 || VButtons != 0;
    }

    bool operator==(const InputCmd&) const = default;
};

}  // namespace OstrelKethra::Shared
