// A frame that stands on the ground under a body and turns with it. Offsets in it are written for a 1.8 m figure and
// grow or shrink with the character.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct BodyFrame {
    Vector3 Root;                    // On the ground, in the world.
    Vector3 Fwd = Vector3::Forward;  // Unit and level.
    Vector3 Right = Vector3::Right;  // Unit and level.
    float Scale = 1.0f;              // Height / 1.8 m.

    static constexpr Vector3 Up = Vector3::Up;

    // Metres right, up and forward of a 1.8 m body, in the world.
    constexpr Vector3 At(float x, float y, float z) const {
        return Root + Right * (x * Scale) + Up * (y * Scale) + Fwd * (z * Scale);
    }
    constexpr Vector3 At(Vector3 offset) const { return At(offset.X, offset.Y, offset.Z); }
};

}  // namespace OstrelKethra::Client
