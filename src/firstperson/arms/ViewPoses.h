// The ways an item is held in first person: where it sits before the camera, how the hands take it, and how it is used.
// Metres in the camera's frame, unless a field says otherwise.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client::ViewPoses {

enum class Act : std::uint8_t { Chop, Tap, Stab, Slash, Punch, Shoot, Throw, Use, Hold };

struct Grip {
    Vector3 Point;                    // In the item's frame.
    Vector3 Axis = Vector3::Forward;  // Of the handle there; unit.
    float Radius = 0.017f;
    Vector3 Elbow;          // A hint.
    bool Fist = false;      // Closed on nothing.
    bool IndexOut = false;  // The index finger is on a trigger.
};

struct HoldPose {
    Vector3 Grip;                    // Where the right hand's grip point is.
    Vector3 Fwd = Vector3::Forward;  // Of the item; neither need be a unit vector.
    Vector3 Up = Vector3::Up;
    bool CanAim = false;
    Vector3 AimGrip;
    Vector3 AimFwd = Vector3::Forward;
    Vector3 AimUp = Vector3::Up;
    Vector3 Pivot{0.3f, -0.5f, 0.1f};  // Item and hands swing about it.
    ViewPoses::Grip Right;
    std::optional<ViewPoses::Grip> Left;
    bool LeftFree = false;  // The left grip is given in the free hand's frame, not on the item.
    ViewPoses::Act Act = ViewPoses::Act::Chop;
    float Scale = 1.0f;
    bool NoHands = false;
};

// Items share a pose when they get the very same record.
const HoldPose& For(ItemId item);
const HoldPose& Bare();
// Writable, so that scripts can tune it.
HoldPose& BowPose();

// The chainsaw's front handle, from its rear one.
Vector3 SawFront();
Vector3 SawFrontAxis();

}  // namespace OstrelKethra::Client::ViewPoses
