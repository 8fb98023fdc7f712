// What a hand is asked to do with the thing it holds.
#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

enum class IndexMode : std::uint8_t {
    Wrap,     // Curls round the item like the other fingers.
    Trigger,  // The fingertip's pad goes to the request's point.
    Rest,     // Lies nearly straight, with its middle pad on the point.
};

enum class ThumbMode : std::uint8_t { Wrap, Along };

struct GripRequest {
    IndexMode Index = IndexMode::Wrap;
    ThumbMode Thumb = ThumbMode::Wrap;
    Vector3 Point;         // In the world.
    float Fan = 0.0f;      // Degrees of spread between the fingers.
    float Squeeze = 0.0f;  // Metres that the fingers may sink in.
    int Version = 0;       // The caller's own; it only keeps cached answers apart.
    bool Corner = false;   // Also try stopping the knuckles as soon as any part of the finger touches.
};

}  // namespace OstrelKethra::Client
