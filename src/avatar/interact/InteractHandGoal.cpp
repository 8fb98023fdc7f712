// A hand along its plan: it hovers off the contact, eases onto it by the moment of contact, acts (carries a picked-up
// item in, lifts a load, taps keys), and after letting go backs off a little while it fades out.
#include "avatar/arms/HandFrame.h"

#include <algorithm>
#include "avatar/interact/InteractPlan.h"
#include "meshes/motion/Ease.h"

namespace OstrelKethra::Client {
namespace {

constexpr Vector3 Up = Vector3::Up;
constexpr float PointHover = 0.09f;  // Metres off a keypad.
constexpr float PalmHover = 0.075f;  // Metres off any other surface.
constexpr float HoverRise = 0.025f;
constexpr float BackOff = 0.06f;  // Metres along the normal after letting go.
constexpr float KeyAcross = 0.026f;
constexpr float KeyDown = 0.028f;
constexpr float KeyStepTime = 0.28f;  // Seconds per idle key tap.
constexpr float PressStepTime = 0.3f;
constexpr float KeyHover = 0.022f;  // Metres the fingertip floats off the keypad between keys.
constexpr float KeyPress = 0.004f;  // Metres it presses in.

using Contact = InteractPlan::Contact;

// How far the knuckles turn toward the line from the shoulder.
float ArmAim(Contact shape) {
    switch (shape) {
        case Contact::Hook:
        case Contact::Lever: return 0.45f;
        case Contact::Point: return 0.55f;
        case Contact::Heavy: return 0.15f;
        default: return 0.3f;
    }
}

// `t` and `right` matter only to the open hand; the other shapes give a fixed pose.
FingerPose GripPose(Contact shape, float t, bool right) {
    switch (shape) {
        case Contact::Hook: return FingerPose::Of(0.62f, 0.68f, 0.72f, 0.78f, 0.45f, 1);
        case Contact::Bar: return FingerPose::Power;
        case Contact::Palm: return FingerPose::Of(0.06f, 0.05f, 0.07f, 0.10f, 0.12f, 1);
        case Contact::PalmUp: return FingerPose::Of(0.42f, 0.46f, 0.50f, 0.55f, 0.30f, 1);
        case Contact::Pinch: return FingerPose::Pinch;
        case Contact::Heavy: return FingerPose::Of(0.55f, 0.60f, 0.62f, 0.66f, 0.40f, 1);
        case Contact::Point: return FingerPose::Of(0.02f, 0.90f, 0.94f, 0.96f, 0.62f, 1);
        case Contact::Lever: return FingerPose::Of(0.70f, 0.76f, 0.80f, 0.84f, 0.55f, 1);
        case Contact::Open: {
            // The open hand keeps flexing, about once a second.
            const float phase = right ? 0.0f : 1.7f;
            // The two hands are 1.7 radians apart, so that they don't flex in step.
            const FingerPose flexed = FingerPose::Of(0.55f, 0.60f, 0.62f, 0.66f, 0.45f, 1);
            return FingerPose::Lerp(FingerPose::Open, flexed, 0.5f + 0.5f * std::sin(6.3f * t + phase));
        }
    }
    return FingerPose::Open;
}

// The seed's decimal digit j, truncated toward zero so that a negative seed gives negative digits.
int SeedDigit(int seed, int place) {
    // For seed 4271, place 0 gives 1 and place 2 gives 42 % 10 = 2. The place must stay small, as
    // the divisor is an int; KeypadStep asks for 0 to 3.
    int divisor = 1;
    for (int i = 0; i < place; ++i) divisor *= 10;
    return (seed / divisor) % 10;
}

// Takes out the part of `axis` that lies along `against`. A zero `against` returns the axis as it
// is, which avoids dividing by zero.
Vector3 Orthogonal(Vector3 axis, Vector3 against) {
    const float lengthSq = against.LengthSq();
    if (lengthSq <= 0.0f) return axis;
    return (axis - against * (Vector3::Dot(axis, against) / lengthSq)).Normalized();
}

}  // namespace

// Rises, holds and falls from 1 back to 0. `fall` must be above zero. With rise 0.12, hold 0.3 and
// fall 0.1, the value at 0.47 s is 0.5.
float InteractPlan::Bump(float t, float rise, float hold, float fall) {
    if (t <= 0.0f) return 0.0f;
    if (t < rise) return Ease::InOutSine(t / rise);
    if (t < rise + hold) return 1.0f;
    return 1.0f - Ease::InOutSine(Clamp01((t - rise - hold) / fall));
}

Vector3 InteractPlan::Key(int digit, Vector3 up, Vector3 across) {
    // Stands for "no key yet" and also catches the negative digits of a negative seed.
    if (digit < 0) digit = 5;
    if (digit == 0) return -up * 0.042f;
    const int index = digit - 1;
    const int keyColumn = index % 3, keyRow = index / 3;
    const float column = static_cast<float>(keyColumn - 1);
    const float row = static_cast<float>(keyRow) - 1.5f;
    // The offset is from the pad's centre: 1 lies 0.026 m against `across` and 0.042 m up, 5 lies
    // 0.014 m up, and 0 takes the fourth row, 0.042 m down.
    return across * (column * KeyAcross) - up * (row * KeyDown);
}

InteractHandGoal InteractPlan::Hand(bool right, const BodyFrame& body, Vector3 shoulder) {
    InteractHandGoal goal;
    goal.Rotation = Quaternion::Identity;
    if (!(right ? UseRight : UseLeft) || Info.Motion == InteractMotion::SackNudge) return goal;

    const Vector3 contact = PointW(right);
    const Vector3 normal = NormalW();
    const float t = T;
    // A heavy load is approached from outside: each hand waits 0.08 m beyond its contact, on the
    // line away from the other hand.
    const Vector3 hover = Shape == Contact::Heavy
                              ? contact + (contact - PointW(!right)).Normalized() * 0.08f + Up * 0.06f
                              : contact + normal * (Shape == Contact::Point ? PointHover : PalmHover) + Up * HoverRise;
    // The hand holds its hover until 55% of Grab, and its weight is full at 85%. With Grab at 0.6
    // s it leaves the hover at 0.33 s, has full weight at 0.51 s and touches at 0.6 s.
    const float reach = Ease::InOutSine(Clamp01((t - 0.55f * Grab) / (0.45f * Grab)));
    Vector3 position = Vector3::Lerp(hover, contact, reach) + Act(right, body, contact, normal, t);
    float weight = Ease::InOutSine(Clamp01(t / (0.85f * Grab)));

    Quaternion rotation = Rot(right, body, normal, t);
    // Closer than 1 cm to the shoulder the direction to the hand means nothing, so the plain
    // rotation stays.
    if (Vector3::DistanceSq(position, shoulder) > 1e-4f) {
        const Vector3 toHand = (position - shoulder).Normalized();
        const Vector3 knuckle = Vector3::Slerp(rotation * Vector3::Forward, toHand, ArmAim(Shape));
        rotation = HandFrame::Basis(rotation * Up, knuckle);
    }

    if (t >= Release) {
        Vector3& remembered = right ? _releaseR : _releaseL;
        bool& released = right ? _releasedR : _releasedL;
        // The first call at or after Release fixes the point the hand lets go from. Without it the
        // hand would go on following the contact or the carried position while it fades.
        if (!released) {
            remembered = position;
            released = true;
        }
        const float q = Clamp01((t - Release) / Max(End - Release, 0.05f));
        // Backing off ends halfway through the fade. With Release at 1.0 s and End at 1.4 s, the
        // hand is the full 0.06 m away at 1.2 s, while its weight is still 0.5.
        position = remembered + normal * (BackOff * Ease::OutQuad(Clamp01(2.0f * q)));
        weight = 1.0f - Ease::InOutSine(q);
    }

    goal.Position = position;
    goal.Rotation = rotation;
    goal.Fingers = Fingers(t, right);
    goal.Weight = weight;
    goal.Active = weight > 0.001f;
    return goal;
}

// Where the contact should be at the plan's present time, without the hover or the release, so
// that MeasureGrab compares the hand with the goal itself.
Vector3 InteractPlan::ContactW(bool right, const BodyFrame& body) const {
    const Vector3 contact = PointW(right);
    return contact + Act(right, body, contact, NormalW(), T);
}

// Returns an offset from the contact, not a position. It is zero up to the grab except on a
// keypad, where the finger already floats before the first key.
Vector3 InteractPlan::Act(bool right, const BodyFrame& body, Vector3 contact, Vector3 normal, float t) const {
    using enum InteractMotion;
    const InteractMotion motion = Info.Motion;
    const float sinceGrab = t - Grab;
    if (sinceGrab <= 0.0f && motion != Keypad) return {};
    if (sinceGrab > 0.0f && motion != PickUp && motion != PickUpHeavy && motion != Keypad) return {};
    const float held = Max(sinceGrab, 0.0f);
    const float side = right ? 1.0f : -1.0f;
    if (motion == PickUp) {
        // The carry starts 0.06 s after the grab and arrives at Release, so Release has to come
        // more than 0.06 s after Grab. With Grab at 0.5 s and Release at 1.06 s the item is
        // halfway at 0.81 s.
        const float carry = Ease::InOutSine(Clamp01((held - 0.06f) / (Release - Grab - 0.06f)));
        return (body.At(0.2f * side, 0.98f, 0.14f) - contact) * carry;
    }
    if (motion == PickUpHeavy) {
        const float lift = Ease::InOutSine(Clamp01((held - 0.12f) / 0.6f));
        // The carry begins at 0.72 s, just when the lift is complete, so the load goes up first
        // and only then comes in to the body.
        const float carry = Ease::InOutSine(Clamp01((held - 0.72f) / 0.3f));
        const Vector3 lifted = Vector3::Lerp({contact.X, body.Root.Y + 0.95f * body.Scale, contact.Z},
                                             body.Root + body.Fwd * (0.3f * body.Scale), 0.35f);
        const Vector3 carried = body.At(0.16f * side, 1.22f, 0.3f);
        return Vector3::Lerp(Vector3::Lerp(contact, lifted, lift), carried, carry) - contact;
    }
    // Only a keypad gets this far.
    return KeypadAct(body, normal, t);
}

InteractPlan::KeyStep InteractPlan::KeypadStep(Vector3 up, Vector3 across, float t) const {
    if (_live) {
        // A first press has no key to travel from, so it starts at 0.65, the deepest point of the
        // press in KeypadAct. A press reported before the grab waits for Grab.
        float progress = (t - Max(_pressAt, Grab)) / PressStepTime + (_prevDigit < 0 ? 0.65f : 0.0f);
        const Vector3 from = Key(_prevDigit, up, across);
        // Until the press is due the finger floats over the previous key.
        if (progress < 0.0f) return {from, from, 0.0f};
        return {from, Key(_liveDigit, up, across), progress};
    }
    // An idle plan, such as another player entering a code: four digits of the seed, one every step.
    const float s = Max(t - Grab, 0.0f) + 0.182f;
    // The step stops at 3, so after the fourth digit the progress runs past 1 and KeypadAct leaves
    // the finger floating over the last key.
    const int step = std::clamp(static_cast<int>(s / KeyStepTime), 0, 3);
    const float progress = (s - KeyStepTime * static_cast<float>(step)) / KeyStepTime;
    if (step == 0) {
        const Vector3 first = Key(_seed % 10, up, across);
        return {first, first, progress};
    }
    // Digits are typed from the lowest place up: seed 4271 gives 1, 7, 2, 4.
    return {Key(SeedDigit(_seed, step - 1), up, across), Key(SeedDigit(_seed, step), up, across), progress};
}

Vector3 InteractPlan::KeypadAct(const BodyFrame& body, Vector3 normal, float t) const {
    Vector3 across = AxisW();
    // The axis may point either way along the pad; it is flipped so that the columns run from the
    // body's left to its right.
    if (Vector3::Dot(across, body.Right) < 0.0f) across = -across;
    const KeyStep step = KeypadStep(Up, across, t);
    const float progress = Clamp01(step.Progress);
    const float move = Ease::InOutSine(Clamp01(progress / 0.4f));
    // The first 0.4 of a step travels to the key and the press fills 0.4 to 0.9, deepest at 0.65.
    // There the fingertip sits 0.004 m inside the surface; at the ends it floats 0.022 m off.
    const float press = std::sin(Pi * Clamp01(2.0f * (progress - 0.4f)));
    return Vector3::Lerp(step.From, step.To, move) + normal * (KeyHover * (1.0f - press) - KeyPress * press);
}

Quaternion InteractPlan::Rot(bool right, const BodyFrame& body, Vector3 normal, float t) const {
    const Vector3 flatNormal{normal.X, 0.0f, normal.Z};
    // A surface facing straight up or down has no horizontal direction, so the body's forward
    // takes its place.
    const Vector3 into = flatNormal.LengthSq() > 1e-4f ? -flatNormal.Normalized() : body.Fwd;
    const Vector3 inward = right ? -body.Right : body.Right;
    // True up to about 45 degrees from the vertical for a unit normal.
    const bool facingUp = Vector3::Dot(normal, Up) > 0.7f;
    Quaternion rotation;
    switch (Shape) {
        case Contact::Hook:
        case Contact::Lever: rotation = HandFrame::Basis(inward, (0.75f * into - 0.62f * Up).Normalized()); break;
        case Contact::Bar: rotation = HandFrame::Basis(Up, (into + 0.35f * inward).Normalized()); break;
        case Contact::Palm:
            rotation = facingUp ? HandFrame::Basis(inward, (body.Fwd - 0.15f * Up).Normalized())
                                : HandFrame::Basis(Orthogonal(inward, into), (0.9f * Up + 0.25f * into).Normalized());
            break;
        case Contact::PalmUp: {
            if (!facingUp) {
                rotation = HandFrame::Basis(-inward, (into + 0.3f * Up).Normalized());
                break;
            }
            const Vector3 out = (PointW(right) - body.Root).Flat();
            const Vector3 away = out.LengthSq() > 1e-4f ? out.Normalized() : body.Fwd;
            rotation = HandFrame::Basis(-inward, (away + 0.25f * Up).Normalized());
            break;
        }
        case Contact::Pinch: rotation = HandFrame::Basis(inward, (0.45f * body.Fwd - 0.9f * Up).Normalized()); break;
        case Contact::Heavy: rotation = HandFrame::Basis(body.Fwd, (0.35f * inward - Up).Normalized()); break;
        case Contact::Point: rotation = HandFrame::Basis(inward, (into - 0.15f * Up).Normalized()); break;
        case Contact::Open: rotation = HandFrame::Basis(inward, (0.6f * into - 0.8f * Up).Normalized()); break;
    }

    const float sinceGrab = t - Grab;
    // The turns below belong to the hand while it works a handle, so they start only after the
    // grab.
    if ((Shape != Contact::Hook && Shape != Contact::Lever) || sinceGrab <= 0.0f) return rotation;
    const float side = right ? 1.0f : -1.0f;
    if (Shape == Contact::Lever) {
        // The handle is pressed down before the door swings.
        const float press = Bump(sinceGrab, 0.12f, SwingStart - Grab + 0.4f * SwingLen, 0.1f);
        rotation = Quaternion::AngleAxis(28.0f * side * press, into) * rotation;
    }
    if (Info.Motion == InteractMotion::DoorLocked) {
        // Cutting off the negative half of the sine gives 0.3 s of turning and 0.3 s of rest, over
        // and over.
        const float rattle = Max(std::sin(2.0f * Pi * sinceGrab / 0.6f), 0.0f);
        rotation = Quaternion::AngleAxis(22.0f * side * rattle, into) * rotation;
    }
    return rotation;
}

FingerPose InteractPlan::Fingers(float t, bool right) const {
    const FingerPose before =
        Shape == Contact::Point ? FingerPose::Of(0.10f, 0.55f, 0.60f, 0.65f, 0.35f, 1) : FingerPose::Open;
    // The fingers close from 0.09 s before the grab to 0.05 s after it, so they are already more
    // than half closed on contact.
    const float close = Ease::InOutSine(Clamp01((t - (Grab - 0.09f)) / 0.14f));
    const FingerPose gripped = FingerPose::Lerp(before, GripPose(Shape, t, right), close);
    // The pose carries full weight even after letting go; ReachHand fades it by the goal's own
    // weight.
    return FingerPose::Lerp(gripped, FingerPose::Relaxed, Clamp01((t - Release) / 0.15f)).WithWeight(1.0f);
}

}  // namespace OstrelKethra::Client
