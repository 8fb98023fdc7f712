// The choreography of one interaction that a body is seen to perform: where each hand touches the target and with
// which shape of hand, when it reaches, acts and lets go, how the body steps in and crouches, and where the head
// looks. Plain data and arithmetic; the only scene object it refers to is the target's own frame (a door leaf, a
// wreck part), so that contact points given in that frame follow the target while it swings. Main thread only.
#pragma once

#include <cstdint>

#include "avatar/arms/BodyFrame.h"
#include "avatar/arms/FingerPose.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "shared/core/InteractInfo.h"

namespace OstrelKethra::Shared {
struct Structure;
}

namespace OstrelKethra::Client {

// Where a hand should be now, in the world.
struct InteractHandGoal {
    bool Active = false;
    Vector3 Position;
    Quaternion Rotation;
    FingerPose Fingers = FingerPose::Open;
    float Weight = 0.0f;
};

// How much of the body's approach to apply now.
struct InteractBodyShare {
    Vector3 Offset;     // Metres, horizontal.
    float Drop = 0.0f;  // Metres the hips sink.
    float Lean = 0.0f;  // Degrees forward.
    float Weight = 0.0f;
};

class InteractPlan {
public:
    // The shape of a hand on its contact; it decides the hover distance, the palm's turn and the fingers.
    enum class Contact : std::uint8_t { Hook, Bar, Palm, PalmUp, Pinch, Heavy, Point, Open, Lever };

    static constexpr float Settle = 0.35f;     // Seconds the plan lasts past its end.
    static constexpr float PalmDepth = 0.03f;  // Metres a palm contact sits off the surface point.

    InteractInfo Info;
    bool UseRight = false;
    bool UseLeft = false;
    Handle<Node> Space;  // When set, the contact points, normal and axis are in its local space.
    float Grab = 0.0f;   // Seconds of plan time; the hands touch.
    float SwingStart = -1.0f;
    float SwingLen = 0.0f;
    float Release = 0.0f;  // The hands let go.
    float End = 0.0f;
    float T = 0.0f;  // Plan time.
    Contact Shape = Contact::Hook;

    // The body's approach; filled once by `SolveBody`.
    Vector3 StepDir = Vector3::Forward;
    float Approach = 0.0f;
    Vector3 ApproachV;
    float Drop = 0.0f;
    float Lean = 0.0f;
    float BackShift = 0.0f;
    bool Surface = false;  // The contact is on a steep face, such as a door.

    // `structure` is the target looked up by `info.Target`, `frame` the node of its scene object (moved while a door
    // or a wreck part opens); either may be missing. `bodyYaw` in degrees.
    static InteractPlan Create(const InteractInfo& info, const Structure* structure, Node* frame, Vector3 bodyPosition,
                               float bodyYaw, int seed);

    void Tick(float dt) { T += dt; }
    // A keypad digit was pressed on this plan.
    void Press(int digit);

    bool Done() const { return T > End + Settle; }
    // Contact happens in the frame whose time before its tick was `before`.
    bool AtGrab(float before) const { return before < Grab && Grab <= T; }
    InteractMotion Motion() const { return Info.Motion; }
    // Only the arms move, and the upper body turns a little.
    bool Simple() const;
    bool Swings() const { return SwingStart >= 0.0f; }

    Vector3 PointW(bool right) const;
    Vector3 NormalW() const;
    Vector3 AxisW() const;
    Vector3 LookPoint() const;
    float LookWeight() const;

    // +1 or -1: the side of the target's own x axis on which a hand lies.
    static float HandSide(const Node& frame, Vector3 bodyRight, bool rightHand);

    // Where a hand should be now. Remembers the hand's place when it first lets go.
    InteractHandGoal Hand(bool right, const BodyFrame& body, Vector3 shoulder);
    // The world point the hand should touch now.
    Vector3 ContactW(bool right, const BodyFrame& body) const;
    Vector3 Act(bool right, const BodyFrame& body, Vector3 contact, Vector3 normal, float t) const;
    Quaternion Rot(bool right, const BodyFrame& body, Vector3 normal, float t) const;
    FingerPose Fingers(float t, bool right) const;
    // 0 before `t` = 0, up to 1 over `rise`, 1 for `hold`, back to 0 over `fall`.
    static float Bump(float t, float rise, float hold, float fall);
    // The offset of a keypad key from the keypad's contact point; a negative digit means 5.
    static Vector3 Key(int digit, Vector3 up, Vector3 across);

    // Heights above the body's root, metres.
    void SolveBody(const BodyFrame& body, float hipHeight, float shoulderHeight, float armLength);
    InteractBodyShare Body() const;

private:
    Vector3 _pR;
    Vector3 _pL;
    Vector3 _n;     // The side a hand hovers on before contact and backs off to after.
    Vector3 _axis;  // Sideways along the target: a door's local x, a keypad's rows.
    Vector3 _releaseR;
    Vector3 _releaseL;
    bool _releasedR = false;
    bool _releasedL = false;
    int _seed = 0;
    bool _live = false;
    int _liveDigit = -1;
    int _prevDigit = -1;
    float _pressAt = -1.0f;

    struct KeyStep {
        Vector3 From;
        Vector3 To;
        float Progress = 0.0f;
    };

    bool DoorContact(const Structure* structure, Node* frame, Vector3 bodyRight, Vector3 bodyPosition);
    bool WreckContact(const Structure* structure, Node* frame, Vector3 bodyRight);
    void WorldContact(const Structure* structure, Node* frame, Vector3 bodyRight);
    void Times(float reach);
    Vector3 Target() const;
    Vector3 KeypadAct(const BodyFrame& body, Vector3 normal, float t) const;
    KeyStep KeypadStep(Vector3 up, Vector3 across, float t) const;
};

}  // namespace OstrelKethra::Client
