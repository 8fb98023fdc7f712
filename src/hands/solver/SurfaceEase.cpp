#include "hands/solver/SurfaceEase.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "hands/solver/Closing.h"
#include "hands/solver/FingerFit.h"
#include "hands/solver/OwnSegments.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ArrivedDegrees = 0.01f;
constexpr float NearerDegrees = 0.1f;  // That a lifted finger must have come nearer its answer, over its joints.
constexpr Closing::Range Lifting{1.0f, 0.0f, 1.0f, 0.1f};  // Shares of the finger's eased curl.
constexpr float AheadStep = 0.1f;                          // Of the way still left to the answer.
// Capsules: those a hand's target holds, the other hand's segments among them, and the four fingers laid among them.
// Made room for once, so that a thumb easing in any frame, even a hand's first, allocates nothing.
constexpr std::size_t AmongRoom = 2 * HandRig::Count + HandContact::LastFingerJoint + 1;

// One finger this share of the way from one pose to another; the other fingers as in the first.
HandAngles PartWay(const HandAngles& from, const HandAngles& to, int finger, float share) {
    HandAngles angles = from;
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        const int joint = HandRig::Id(finger, phalanx);
        angles.Flex[joint] = Lerp(from.Flex[joint], to.Flex[joint], share);
        angles.Side[joint] = Lerp(from.Side[joint], to.Side[joint], share);
    }
    return angles;
}

// The finger's flex scaled by `curl`, its spread kept.
HandAngles Curled(const HandAngles& angles, int finger, float curl) {
    HandAngles curled = angles;
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) curled.Flex[HandRig::Id(finger, phalanx)] *= curl;
    return curled;
}

void CopyFinger(const HandAngles& from, HandAngles& to, int finger) {
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        const int joint = HandRig::Id(finger, phalanx);
        to.Flex[joint] = from.Flex[joint];
        to.Side[joint] = from.Side[joint];
    }
}

}  // namespace

SurfaceEase::SurfaceEase(const HandRig& rig) : _pose(rig) {
    _amongAnswersFingers.Capsules.reserve(AmongRoom);
    _amongEasedFingers.Capsules.reserve(AmongRoom);
}

void SurfaceEase::Keep(const HandAngles& before, HandAngles& eased, const HandAngles& goal, const GripTarget& target,
                       float limit, bool thumbPresses) {
    bool placed = false;
    for (int finger = 0; finger < Finger::Count; ++finger) {
        if (Remaining(eased, goal, finger) <= ArrivedDegrees) continue;
        if (!std::exchange(placed, true)) _pose.Snapshot();
        _target = &target;
        if (finger != Finger::Thumb) {
            KeepFinger(finger, before, eased, goal);
            HoldToLimit(finger, before, eased, limit);
            continue;
        }
        KeepThumb(before, eased, goal, thumbPresses);
        const HandAngles kept = eased;
        HoldToLimit(finger, before, eased, limit);
        if (HeldInside(finger, before, eased, kept)) CopyFinger(kept, eased, finger);
    }
    _target = nullptr;
}

void SurfaceEase::KeepFinger(int finger, const HandAngles& before, HandAngles& eased, const HandAngles& goal) {
    Pose(goal, finger);
    _allowed = Min(Clearance(finger), 0.0f);
    KeepOut(finger, before, eased, goal);
}

// The thumb keeps out of the other fingers as well: an answer's thumb is solved among them, and two answers' thumbs may
// rest on either side of them. Eased straight from one rest to the other, the machine gun's second thumb bent its tip
// 7 mm into its own fingers. The answer's thumb is measured among the answer's fingers, the eased one among the
// fingers where this frame has eased them, both at the girth the solve gave them: laid thinner by their give under an
// open thumb, which the solve keeps out of their whole girth, a body's second thumb on the machine gun went 2.1 mm
// into them between two answers that lay clear of them.
void SurfaceEase::KeepThumb(const HandAngles& before, HandAngles& eased, const HandAngles& goal, bool thumbPresses) {
    const GripTarget& target = *_target;
    LayFingers(goal, target, _amongAnswersFingers, thumbPresses);
    Pose(goal, Finger::Thumb);
    _allowed = Min(Clearance(Finger::Thumb), 0.0f);
    LayFingers(eased, target, _amongEasedFingers, thumbPresses);
    KeepOut(Finger::Thumb, before, eased, goal);
}

void SurfaceEase::LayFingers(const HandAngles& angles, const GripTarget& target, GripTarget& among, bool thumbPresses) {
    for (int finger = 0; finger < Finger::Thumb; ++finger) Pose(angles, finger);
    among = target;  // Into the room the copy already has, while it is enough.
    HandContact::LayFingers(among, _pose, thumbPresses);
    _target = &among;
}

// A finger eased deeper into the target than its answer lies is moved out.
void SurfaceEase::KeepOut(int finger, const HandAngles& before, HandAngles& eased, const HandAngles& goal) {
    Pose(eased, finger);
    if (Clearance(finger) - _allowed >= -Closing::Tol) return;
    if (!LiftedNearer(finger, before, eased, goal)) GoOnToTheSurface(finger, eased, goal);
}

// Opens the finger until it rests on the surface, as a closing search does from inside the item. Kept only when the
// finger still moves towards its answer, so that the ease cannot stand still between the item and its answer.
bool SurfaceEase::LiftedNearer(int finger, const HandAngles& before, HandAngles& eased, const HandAngles& goal) {
    const auto contact = [&](float curl) {
        Pose(Curled(eased, finger, curl), finger);
        return Clearance(finger) - _allowed;
    };
    const float curl = Closing::OpenUntilClear(contact, Lifting);
    if (contact(curl) < -Closing::Tol) return false;
    const HandAngles lifted = Curled(eased, finger, curl);
    if (Remaining(lifted, goal, finger) > Remaining(before, goal, finger) - NearerDegrees) return false;
    CopyFinger(lifted, eased, finger);
    return true;
}

// The answer itself rests on the surface: the first angles on the way to it that do too.
void SurfaceEase::GoOnToTheSurface(int finger, HandAngles& eased, const HandAngles& goal) {
    const auto contact = [&](float share) {
        Pose(PartWay(eased, goal, finger, share), finger);
        return Clearance(finger) - _allowed;
    };
    float share = AheadStep;
    while (share < 1.0f && contact(share) < -Closing::Tol) share += AheadStep;
    share = share < 1.0f ? Closing::Between(contact, share, share - AheadStep) : 1.0f;
    CopyFinger(PartWay(eased, goal, finger, share), eased, finger);
}

// The finger goes only part of the way there, its joints in step, when one of them would turn further than the limit.
// Each frame then still brings it nearer its answer, as the whole way would have.
void SurfaceEase::HoldToLimit(int finger, const HandAngles& before, HandAngles& eased, float limit) {
    float furthest = 0.0f;
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        const int joint = HandRig::Id(finger, phalanx);
        const float bend = eased.Flex[joint] - before.Flex[joint], spread = eased.Side[joint] - before.Side[joint];
        furthest = Max(furthest, std::sqrt(Square(bend) + Square(spread)));
    }
    if (furthest <= limit) return;
    CopyFinger(PartWay(before, eased, finger, limit / furthest), eased, finger);
}

// Whether a finger held back to part of its way lies in the target, deeper than where it lay before, where it would
// lie out of it had it gone the whole way. A thumb that can rest only on the other side of the item, as the machine
// gun's second thumb swung from under the fore-end to over it, would otherwise pass through it a few degrees a frame,
// 7 mm deep; it goes over in one frame instead. So does one that the other fingers, easing too, close onto.
bool SurfaceEase::HeldInside(int finger, const HandAngles& before, const HandAngles& held, const HandAngles& whole) {
    const auto clearance = [&](const HandAngles& angles) {
        Pose(angles, finger);
        return Clearance(finger) - _allowed;
    };
    const float heldClearance = clearance(held);
    const bool inside = heldClearance < -Closing::Tol && heldClearance < clearance(before) - Closing::Tol &&
                        clearance(whole) >= -Closing::Tol;
    Pose(inside ? whole : held, finger);
    return inside;
}

float SurfaceEase::Remaining(const HandAngles& angles, const HandAngles& goal, int finger) {
    float degrees = 0.0f;
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        const int joint = HandRig::Id(finger, phalanx);
        degrees += std::abs(angles.Flex[joint] - goal.Flex[joint]) + std::abs(angles.Side[joint] - goal.Side[joint]);
    }
    return degrees;
}

void SurfaceEase::Pose(const HandAngles& angles, int finger) {
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        const int joint = HandRig::Id(finger, phalanx);
        _pose.Set(joint, angles.Flex[joint], angles.Side[joint]);
    }
}

float SurfaceEase::Clearance(int finger) const {
    return HandContact::FingerNear(_pose, *_target, finger, Phalanx::Proximal);
}

}  // namespace OstrelKethra::Client
