// What a hand is asked to do with the thing it holds.
#pragma once

#include <cstdint>

#include "hands/rig/HandJoints.h"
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
    // Squeezing, each fingertip bends with its middle joint wherever the finger still rests so, and a thumb that wraps,
    // its fingers closed further round, lies along the item where it can rather than stand off it reaching for them.
    bool CurlsTips = false;
    // The thumb lies along the item so as well, the fingertips closing as they would.
    bool LaysThumb = false;
};

// Whether the thumb closes over the fingers as a fist does: round a haft that the hand squeezes, or round a gun's grip
// beside an index kept for the trigger.
constexpr bool ClosesAFist(const GripRequest& request) {
    return request.Thumb == ThumbMode::Wrap && (request.Squeeze > 0.0f || request.Index != IndexMode::Wrap);
}

// Whether a segment of a hand should rest on what it holds: of the thumb only its tip, of an index on a trigger none
// and of a resting one its middle, and all of every other finger.
constexpr bool ShouldTouch(int joint, IndexMode index) {
    const int phalanx = HandJoints::PhalanxOf(joint);
    if (HandJoints::IsThumb(joint)) return phalanx == Phalanx::Distal;
    if (HandJoints::FingerOf(joint) != Finger::Index || index == IndexMode::Wrap) return true;
    return index == IndexMode::Rest && phalanx == Phalanx::Intermediate;
}

}  // namespace OstrelKethra::Client
