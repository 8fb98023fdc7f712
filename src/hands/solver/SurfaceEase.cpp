#include "hands/solver/SurfaceEase.h"

#include <cmath>
#include <utility>

#include "hands/solver/Closing.h"
#include "hands/solver/FingerFit.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ArrivedDegrees = 0.01f;
constexpr float NearerDegrees = 0.1f;  // That a lifted finger must have come nearer its answer, over its joints.
constexpr Closing::Range Lifting{1.0f, 0.0f, 1.0f, 0.1f};  // Shares of the finger's eased curl.
constexpr float AheadStep = 0.1f;                          // Of the way still left to the answer.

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

void SurfaceEase::Keep(const HandAngles& before, HandAngles& eased, const HandAngles& goal, const GripTarget& target,
                       float limit) {
    _target = &target;
    bool placed = false;
    for (int finger = 0; finger < Finger::Count; ++finger) {
        if (Remaining(eased, goal, finger) <= ArrivedDegrees) continue;
        if (!std::exchange(placed, true)) _pose.Snapshot();
        KeepFinger(finger, before, eased, goal);
        HoldToLimit(finger, before, eased, limit);
    }
    _target = nullptr;
}

void SurfaceEase::KeepFinger(int finger, const HandAngles& before, HandAngles& eased, const HandAngles& goal) {
    Pose(goal, finger);
    _allowed = Min(Clearance(finger), 0.0f);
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
