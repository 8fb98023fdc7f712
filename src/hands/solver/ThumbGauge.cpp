#include "hands/solver/ThumbGauge.h"

#include "hands/solver/Closing.h"
#include "hands/solver/ThumbShape.h"
#include "hands/surface/DistanceLattice.h"

namespace OstrelKethra::Client::HandContact {
namespace {

using Closing::Tol;

constexpr float DepthWeight = 3.0f;
// How much deeper than the search lets it a lying fit may sink in on the exact surface, which the quick distances read
// a little off.
constexpr float ExactLeeway = Tol;
// How much deeper than it may a thumb resting on the item and its own fingers alone sinks in before it tries the other
// hand's fingers as well.
constexpr float DeepOnItsOwn = 2.0f * Tol;

}  // namespace

FingerAngles ThumbGauge::Pose(const FingerAngles& angles) {
    _pose.SetFinger(Finger::Thumb, angles.Flex, angles.Side);
    return angles;
}

void ThumbGauge::AllowForRootMissed(float missed) {
    _rootMissed = Min(_rootMissed, missed);
}

float ThumbGauge::RootClearance() const {
    return SegContact(_pose, _target, RootJoint) + _rootMissed;
}

// How far the tip is from what it may rest on: the item, or the outer segments of the three fingers it closes over, and
// after a search that found no rest the other hand's fingers. Beside a knuckle or on the little finger it holds
// nothing. Beyond the reach of the quick distances the tip's end is measured exactly, so that a far tip still knows
// which way is nearer.
float ThumbGauge::TipRest() const {
    if (_pose.Rig().Skin[TipJoint]->Empty()) return SegContact(_pose, _target, TipJoint);
    const float clearance = _pose.Nearest(*_pose.Rig().Skin[TipJoint], [&](Vector3 at) {
        return Min(_target.ItemDistance(at, RestRange), FingersDistance(at));
    });
    if (clearance < DistanceLattice::FieldRange - Tol) return clearance;
    const Vector3 end = _pose.B(TipJoint);
    return Min(clearance, _target.SurfaceDistance(end, RestRange).Distance, FingersDistance(end));
}

float ThumbGauge::FingersDistance(Vector3 at) const {
    if (!_mayRestOnOtherHand) return OuterFingersDistance(at);
    float clearance = OuterFingersDistance(at);
    for (const GripCapsule& finger : _otherHand) clearance = Min(clearance, finger.Distance(at));
    return clearance;
}

float ThumbGauge::OuterFingersDistance(Vector3 at) const {
    float clearance = MaxFloat;
    for (const int finger : {Finger::Index, Finger::Middle, Finger::Ring}) {
        for (const int phalanx : {Phalanx::Intermediate, Phalanx::Distal})
            clearance = Min(clearance, GripCapsule::Of(_pose, HandRig::Id(finger, phalanx)).Distance(at));
    }
    return clearance;
}

// How far the tip is from resting, or how deep any segment, or the ball of the thumb that swings with it, sinks in,
// depth counting three times: what the hand is judged by.
float ThumbGauge::Misfit(const FingerAngles& angles) {
    _pose.SetFinger(Finger::Thumb, angles.Flex, angles.Side);
    return Max(Max(0.0f, TipRest() - Stop), DepthWeight * Depth());
}

bool ThumbGauge::SinksDeep(const FingerAngles& angles) {
    return Depth(angles) > DeepOnItsOwn;
}

float ThumbGauge::Depth(const FingerAngles& angles) {
    _pose.SetFinger(Finger::Thumb, angles.Flex, angles.Side);
    return Depth();
}

// How far the posed thumb's deepest segment, or the ball of the thumb that swings with it, sinks in beyond what it may.
float ThumbGauge::Depth() const {
    const float root = RootClearance();
    const float middle = SegContact(_pose, _target, RootJoint + 1) - Stop;
    const float tip = SegContact(_pose, _target, TipJoint) - Stop;
    const float ball =
        _pose.Nearest(*_pose.Rig().ThumbBall, [&](Vector3 at) { return _target.ItemDistance(at, RestRange); });
    return Max(Max(0.0f, -RootAllowance - root, -Tol - middle, -Tol - tip), -RootAllowance - ball);
}

float ThumbGauge::Gaps() const {
    return RootGapCost * Max(0.0f, RootClearance()) + Max(0.0f, SegContact(_pose, _target, RootJoint + 1) - Stop);
}

float ThumbGauge::StandingGap() const {
    return Max(0.0f, RootClearance(), SegContact(_pose, _target, RootJoint + 1) - Stop);
}

// Of the coarse fits whose tips rest alike, the one whose root and middle lie on what they hold as well is taken where
// it rests as well on the item's exact surface. Left to the first that rested, a body's thumb round the pickaxe's haft
// stood up off it with only its tip on it, its root and middle 5.5 and 13.7 mm off, where one further round lay along
// the haft. Refined so that the gaps were traded too, it crept under the index's tip, which closed onto it 4.6 mm off
// the haft; taken on the quick distances alone, a first-person thumb round the stone hatchet's haft stood with its tip
// 7.1 mm off.
bool ThumbGauge::RestsExactly(const FingerAngles& angles) {
    _pose.SetFinger(Finger::Thumb, angles.Flex, angles.Side);
    const float tip = _pose.Nearest(*_pose.Rig().Skin[TipJoint], [&](Vector3 at) {
        return Min(_target.SurfaceDistance(at, RestRange).Distance, FingersDistance(at));
    });
    return tip - Stop <= Tol && SegContactExact(_pose, _target, RootJoint) >= -RootAllowance - ExactLeeway &&
           SegContactExact(_pose, _target, RootJoint + 1) >= -Tol - ExactLeeway &&
           SegContactExact(_pose, _target, TipJoint) >= -Tol - ExactLeeway;
}

float ThumbGauge::ExactDepth(const FingerAngles& angles) {
    _pose.SetFinger(Finger::Thumb, angles.Flex, angles.Side);
    const auto item = [&](Vector3 at) { return _target.SurfaceDistance(at, RestRange).Distance; };
    const HandRig& rig = _pose.Rig();
    float deepest = -_pose.Nearest(*rig.ThumbBall, item);
    for (int joint = RootJoint; joint <= TipJoint; ++joint)
        deepest = Max(deepest, -_pose.Nearest(*rig.Skin[joint], item));
    return Max(0.0f, deepest);
}

}  // namespace OstrelKethra::Client::HandContact
