// What the view model wants of one arm: the grip that the hold pose gave it, the grip it rests in, and the one it has
// this frame. Either the procedural arm or the character's arms then draw it.
#pragma once

#include <optional>

#include "hands/hold/GripShape.h"
#include "hands/rig/HandJoints.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Node.h"
#include "weapons/clips/HandTarget.h"

namespace OstrelKethra::Client {

struct ViewModelArm {
    static constexpr float TriggerCurl = 0.35f;  // Of an index finger that rests on the trigger.

    // A grip that is put aside to come back to.
    struct KeptGrip {
        Vector3 Pos;  // Of the grip node, in its parent's space.
        Quaternion Rot;
        float Curl = 1.0f;
        float Radius = 0.016f;
        float Slide = 0.0f;
        bool Trigger = false;
    };

    bool Shown = false;
    bool OnItem = false;  // Not in the free hand's frame.

    // The procedural arm
    Handle<Node> Go;
    Handle<SkinnedMeshRenderer> R;
    Handle<Node> Hand;
    Handle<Node> Forearm;
    Vector3 WristLocal;  // In Hand's space.

    // The grip of the character's arm
    Handle<Node> Grip;
    float Curl = 1.0f;
    float Radius = 0.016f;
    float Slide = 0.0f;  // Along the palm, in palm lengths.
    bool Trigger = false;
    std::optional<FingerValues> Fingers;  // In place of Curl.

    KeptGrip Def;   // As the hold pose placed it.
    KeptGrip Rest;  // What hand targets blend from.
    std::optional<FingerValues> FingersRest;

    bool HasElbow = false;
    bool ClipElbow = false;  // The hint comes from a baked clip.
    Vector3 Elbow;           // In the view model's space.

    // Fitting the fingers
    bool FitOn = true;
    GripShape ShapeLocal;  // In ShapeParent's space, as TriggerLocal is.
    Handle<Node> ShapeParent;
    bool Seat = false;
    bool HasTrigger = false;
    Vector3 TriggerLocal;
    bool ThumbFlat = false;
    float Align = 0.0f;
    bool Legacy = false;  // An authored pose gives plain curls, so nothing is fitted.
    std::optional<FingerValues> FitOffsets;

    // The curl of each finger: Fingers where set, else Curl, with the index finger laid on a trigger.
    FingerValues Curls() const;

    // These three do nothing without a grip node.
    void KeepRest();
    void KeepDef();
    // Blends from the rest grip towards the target by its weight.
    void Apply(const HandTarget& target);
};

}  // namespace OstrelKethra::Client
