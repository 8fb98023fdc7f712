// What the character's arms are asked to do in a frame. "The view" is the frame of the node they hang under.
#pragma once

#include <optional>

#include "hands/hold/GripShape.h"
#include "hands/rig/HandJoints.h"
#include "hands/solver/GripRequest.h"
#include "hands/surface/GripSurface.h"
#include "platform/math/Pose.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {

// What a closed hand holds without opening. The palm moves back for anything thicker.
inline constexpr float ClosedHandRadius = 0.016f;

struct ArmGoal {
    // In the view. Forward runs along the handle towards the thumb, and up towards the wrist. Without one the arm
    // hangs.
    std::optional<Pose> Grip;
    FingerValues Curls = AllFingers(1.0f);  // 0 open, 1 closed; for fingers that are not fitted.
    std::optional<Vector3> Elbow;           // A hint, in the view.
    float Radius = ClosedHandRadius;
    float Slide = 0.0f;  // Of the grip along the palm, in palm lengths.
};

// A goal with one curl for all fingers and no elbow hint.
struct PlainArmGoal {
    std::optional<Pose> Grip;
    float Curl = 1.0f;
    bool Trigger = false;  // Only the right hand has a trigger finger,
    float Radius = ClosedHandRadius;
    float Slide = 0.0f;  // and only the left one slides.
};

// Closes the fingers on a simple shape.
struct ShapeFitRequest {
    GripShape Shape;                 // In the world. Nothing is fitted, to the mesh either, unless it is valid.
    bool Seat = false;               // Lay the palm on the shape.
    std::optional<Vector3> Trigger;  // In the world.
    float Pull = 0.0f;
    FingerValues Offsets{};  // Corrections from -1 to 1.
    bool ThumbFlat = false;
    float AlignWrist = 0.0f;  // How far the hand turns about the handle towards the forearm, 0..1.
};

// Closes the fingers on the item's real surface. The shape stands in until there is an answer.
struct MeshFitRequest {
    GripSurfacePtr Surface;
    Handle<Node> Space;
    GripRequest A;
    GripRequest B;
    float Blend = 0.0f;      // From A to B.
    bool WrapOther = false;  // The right hand's fingers are in this one's way.
    float Along = 0.0f;      // Palm lengths from the wrist to the item; 0 leaves the grip point where it is.
    float SeatMax = 0.03f;   // The furthest that the palm is moved back.
    // A hand that may ease its wrist by turning on the item, and roll about it as about a handle. A long gun's firing
    // hand holds its grip as placed: the middle finger lies just under the trigger guard, and a turn either way drives
    // the fingers' roots into the gun or lifts them off the grip, which a reload's tilt shows from the side.
    bool TurnsOnGrip = true;
};

// Scripts switch these off to compare.
struct ViewArmsSwitches {
    static inline bool MeshContact = true;
    static inline bool SmoothSeat = true;
    static inline bool SmoothTurn = true;
};

}  // namespace OstrelKethra::Client
