/*
 * Checks a posed hand for joints outside their range and for fingers that run through each other
 * or through the other hand. Angles splits a joint's turn into bend, sideways swing and twist,
 * which CheckJoints holds against limits; CheckCollisions compares capsules along the bones. Both
 * gather what they find in a Failures object, which appends a line for each to the optional
 * report, and return the count.
 */
#include "hands/diagnostics/HandAnatomy.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "hands/solver/FingerFit.h"

namespace OstrelKethra::Client::HandAnatomy {
namespace {

constexpr std::array Fingers{"index", "middle", "ring", "little", "thumb"};
constexpr std::array JointNames{"root", "middle", "tip"};
constexpr int ThumbRoot = HandRig::Id(Finger::Thumb, Phalanx::Proximal);

// Degrees.
constexpr float FlexSlack = 3.0f;
constexpr float ThumbCone = 45.0f;
constexpr float KnuckleSpread = 12.0f;
constexpr float HingeSpread = 6.0f;
constexpr float MostTwist = 10.0f;
// Below this bend of the middle joint the tip is not compared with it at all.
constexpr float TipFollowsFrom = 20.0f;
constexpr float TipSlack = 22.0f;

// Flesh gives, so only the core of a finger counts, and even that may overlap by some metres.
constexpr float CoreShare = 0.8f;
constexpr float ThumbAllowance = 0.004f;
constexpr float NeighbourAllowance = 0.0045f;
constexpr float Allowance = 0.003f;

// Counts even when there is no report to write to. The report is appended to and not cleared, so
// several checks can share one string; the tag is only a view and must outlive the object.
class Failures {
public:
    Failures(std::string* report, std::string_view tag) : _report(report), _tag(tag) {}

    int Count() const { return _count; }

    template <typename... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        ++_count;
        if (_report) *_report += fmt::format("FAIL {}: {}\n", _tag, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    std::string* _report;
    std::string_view _tag;
    int _count = 0;
};

std::string Whole(float degrees) {
    return FormatLocal(degrees, "0");
}

void CheckJoint(const HandRig& rig, int joint, Failures& failures) {
    const JointTurn turn = Angles(rig, joint);
    const float least = HandRig::MinOf(joint);
    const float most = HandRig::MaxOf(joint);
    if (turn.Flex < least - FlexSlack || turn.Flex > most + FlexSlack)
        failures.Add("{} bent {}° (range {}..{}°)", Name(joint), Whole(turn.Flex), Whole(least), Whole(most));

    if (joint == ThumbRoot) {
        if (std::abs(turn.Side) > ThumbCone) failures.Add("thumb root swung {}° out of its cone", Whole(turn.Side));
        // The thumb's root moves in a cone instead of on a hinge, so the sideways and twist limits
        // below do not apply to it.
        return;
    }
    if (std::abs(turn.Side) > (HandRig::PhalanxOf(joint) == Phalanx::Proximal ? KnuckleSpread : HingeSpread))
        failures.Add("{} bent sideways {}°", Name(joint), Whole(turn.Side));
    // Angles already returns the twist without its sign, so one comparison covers both directions.
    if (turn.Twist > MostTwist) failures.Add("{} twisted {}°", Name(joint), Whole(turn.Twist));
}

void CheckTipFollows(const HandRig& rig, int finger, Failures& failures) {
    const int tipJoint = HandRig::Id(finger, Phalanx::Distal);
    const float middle = Angles(rig, tipJoint - 1).Flex;
    const float tip = Angles(rig, tipJoint).Flex;
    // With a share of two thirds, a middle joint at 60° expects the tip at 40° and accepts 18° to
    // 62°.
    if (middle > TipFollowsFrom && std::abs(tip - HandContact::DipShare * middle) > TipSlack)
        failures.Add("{} {}° against the middle joint's {}° (should follow it, about two thirds)", Name(tipJoint),
                     Whole(tip), Whole(middle));
}

// The distance between two segments is least at an end of one, unless they pass each other in between.
float SegSeg(const GripCapsule& first, const GripCapsule& second) {
    const auto distanceTo = [](const GripCapsule& segment, Vector3 point) {
        return Vector3::Distance(point, Vector3::ClosestPointOnSegment(point, segment.A, segment.B));
    };
    const float atEnds = Min(distanceTo(first, second.A), distanceTo(first, second.B), distanceTo(second, first.A),
                             distanceTo(second, first.B));

    const Vector3 secondAxis = second.B - second.A;
    const Vector3 across = Vector3::Cross(first.B - first.A, secondAxis);
    // Parallel or zero-length segments have no single crossing point and would divide by almost
    // nothing; the ends already give their distance.
    if (across.LengthSq() < 1e-20f) return atEnds;
    // How far along the first segment its line comes closest to the second's. From (0,0,0) to
    // (2,0,0) against (1,-1,1) to (1,1,1) it is 8 / 16 = 0.5, and the distance there is 1, less
    // than the 1.41 at the ends.
    const float passing = Vector3::Dot(Vector3::Cross(second.A - first.A, secondAxis), across) / across.LengthSq();
    return Min(atEnds, distanceTo(second, Vector3::Lerp(first.A, first.B, passing)));
}

GripCapsule CoreOf(const HandRig& rig, int joint) {
    return {rig.A(joint), rig.B(joint), rig.GirthW(joint) * CoreShare};
}

// A capsule from 25% to 85% of the way from the wrist to the middle knuckle, slightly thicker than
// that finger's root. Unlike the fingers it is not reduced to a core.
GripCapsule PalmOf(const HandRig& rig) {
    const int knuckle = HandRig::Id(Finger::Middle, Phalanx::Proximal);
    const Vector3 wrist = rig.Hand->Position();
    return {Vector3::Lerp(wrist, rig.A(knuckle), 0.25f), Vector3::Lerp(wrist, rig.A(knuckle), 0.85f),
            rig.GirthW(knuckle) * 1.1f};
}

// For two joints of one hand, the lower first. Nothing for those that are joined by flesh anyway.
std::optional<float> AllowanceBetween(int first, int second) {
    const int fingersApart = HandRig::FingerOf(second) - HandRig::FingerOf(first);
    if (fingersApart == 0 || HandRig::PhalanxOf(second) == Phalanx::Proximal) return std::nullopt;
    // Comes before the test of the first joint's phalanx, so the thumb's outer joints are checked
    // against the other fingers' roots too.
    if (HandRig::IsThumb(second)) return ThumbAllowance;
    if (HandRig::PhalanxOf(first) == Phalanx::Proximal) return std::nullopt;
    return fingersApart == 1 ? NeighbourAllowance : Allowance;
}

}  // namespace

std::string Name(int joint) {
    return fmt::format("{} {}", Fingers[HandRig::FingerOf(joint)], JointNames[HandRig::PhalanxOf(joint)]);
}

// The turn is taken relative to the bind pose. A pure turn about a hinge at right angles to the
// bone shows up as Flex alone; any lean of the bone towards the hinge becomes Side, and a roll
// about the bone itself becomes Twist.
JointTurn Angles(const HandRig& rig, int joint) {
    const Quaternion turn = rig.Bind[joint].Inverse() * rig.Bone[joint]->LocalRotation();
    const Vector3 bone = rig.End[joint].Normalized();
    const Vector3 hinge = rig.Flex[joint].Normalized();
    const Vector3 turned = turn * bone;
    return {.Flex = Vector3::SignedAngle(bone, Vector3::ProjectOnPlane(turned, hinge).Normalized(), hinge),
            .Side = AsinDeg(Vector3::Dot(hinge, turned)),
            .Twist = std::abs(turn.TwistAngle(bone))};
}

// Positive is the depth of the overlap, negative the gap between them. Radii of 8 mm each with
// axes 12 mm apart overlap by 4 mm.
float Overlap(const GripCapsule& first, const GripCapsule& second) {
    return first.Radius + second.Radius - SegSeg(first, second);
}

int CheckJoints(const HandRig* rig, std::string* report, std::string_view tag) {
    // A missing or invalid hand also counts 0 failures, so a caller that needs to tell it from a
    // passing one must check the rig itself.
    if (!rig || !rig->Valid) return 0;
    Failures failures(report, tag);
    for (int joint = 0; joint < HandRig::Count; ++joint) CheckJoint(*rig, joint, failures);
    // The thumb is left out, as its tip is not held to follow its middle joint.
    for (int finger = Finger::Index; finger <= Finger::Little; ++finger) CheckTipFollows(*rig, finger, failures);
    return failures.Count();
}

int CheckCollisions(const HandRig* rig, const HandRig* other, std::string* report, std::string_view tag) {
    if (!rig || !rig->Valid) return 0;
    Failures failures(report, tag);
    const auto check = [&](int joint, const GripCapsule& obstacle, std::string_view obstacleName, float allowance) {
        const float overlap = Overlap(CoreOf(*rig, joint), obstacle);
        if (overlap > allowance)
            failures.Add("{} through {} ({} mm)", Name(joint), obstacleName, FormatLocal(overlap * 1000.0f, "0.0"));
    };

    for (int joint = 0; joint < HandRig::Count; ++joint) {
        // Starting after `joint` visits each pair once and passes the lower id first, as
        // AllowanceBetween expects.
        for (int later = joint + 1; later < HandRig::Count; ++later) {
            if (const std::optional<float> allowance = AllowanceBetween(joint, later))
                check(joint, CoreOf(*rig, later), Name(later), *allowance);
        }
    }
    if (!other || !other->Valid) return failures.Count();

    for (int joint = 0; joint < HandRig::Count; ++joint) {
        // Nothing joins the two hands by flesh, so every pair is checked, roots included.
        for (int theirs = 0; theirs < HandRig::Count; ++theirs)
            check(joint, CoreOf(*other, theirs), "the other hand's " + Name(theirs), Allowance);
        // Only the other hand's palm is an obstacle here; its fingers against this hand's palm
        // need a second call with the hands swapped.
        check(joint, PalmOf(*other), "the other hand's palm", Allowance);
    }
    return failures.Count();
}

}  // namespace OstrelKethra::Client::HandAnatomy
