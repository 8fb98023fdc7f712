/*
 * Measures a third-person avatar's legs frame by frame and turns the totals into text with FAIL
 * lines. Sample adds one frame: speed, direction of motion and hip yaw, then each leg through
 * MeasureLeg, which hands the bones to the knee, foot pitch and toe measurements. These write into
 * the two LegStats, left at index 0 and right at 1. Report runs on those totals: Worsts names the
 * gait and takes the larger value of both legs, and FailLines holds that against the limits.
 */
#include "runner/checks/LegCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "avatar/driver/CharacterLibrary.h"
#include "avatar/driver/PlayerAvatar.h"
#include "platform/scene/Time.h"
#include "runner/checks/AvatarCheckRun.h"
#include "runner/checks/RigLimits.h"
#include "runner/checks/WatchedAvatar.h"
#include "runner/script/Report.h"
#include "runner/stage/Stage.h"

namespace OstrelKethra::Client {
namespace {

using Platform::HumanBone;

constexpr float BentKnee = 25.0f;
constexpr float MovingSpeed = 0.5f;
constexpr float WalkingSpeed = 1.0f;

// Leaves the part of v that lies across the axis: (1, 2, 0) without the axis (0, 1, 0) is (1, 0,
// 0). A near-zero axis gives no direction, so v stays whole.
Vector3 WithoutAlong(Vector3 v, Vector3 unitAxis) {
    return unitAxis.Length() < std::numeric_limits<float>::epsilon() ? v : v - unitAxis * Vector3::Dot(v, unitAxis);
}

// Floor rather than truncation brings negative angles into range too: -10 / 360 floors to -1,
// which gives 350.
float Wrapped360(float degrees) {
    return std::clamp(degrees - std::floor(degrees / 360.0f) * 360.0f, 0.0f, 360.0f);
}

// The start is also the floor of the result, so Worsts passes -1 for Across, where a negative
// value means that the foot kept to its own side.
template <typename Value>
Value Largest(const std::array<LegStats, 2>& legs, Value start, auto measure) {
    Value result = start;
    for (const LegStats& leg : legs) result = std::max(result, measure(leg));
    return result;
}

}  // namespace

Routine LegCheck::Run(const Stage& stage, std::string name, float seconds, std::string who) {
    return RunAvatarCheck<LegCheck>(stage, "legs", std::move(name), seconds, std::move(who));
}

LegCheck::LegCheck(PlayerAvatar& avatar, std::string name, std::string who)
    : _avatar(&avatar), _name(std::move(name)), _who(std::move(who)) {}

std::string_view LegCheck::Gait(float meanSpeed, float meanAngleOffAim) {
    if (meanSpeed < MovingSpeed) return "still";
    // Folds backward onto forward, so that walking straight back counts as straight: 170° becomes
    // 10°. 135° becomes 45°, a diagonal, and 90° stays a strafe.
    const float off = std::min(meanAngleOffAim, 180.0f - meanAngleOffAim);
    return off < 22.5f ? "straight" : off < 67.5f ? "diagonal" : "strafe";
}

bool LegCheck::Sample(float dt) {
    if (!_avatar) return false;
    const PlayerAvatar& avatar = *_avatar;
    ++_frames;
    _elapsed += dt;
    const Node& body = *avatar.Model();
    const Vector3 flat = body.Forward().Flat();
    // A body that faces almost straight up or down has no heading; the zero vector then fails the
    // 0.6 test in MeasureKnee, so no knee angle is recorded.
    const Vector3 forward = flat.Length() > 0.00001f ? flat.Normalized() : Vector3();
    const Vector3 aim = body.Parent() ? body.Parent()->Forward().Flat() : forward;
    const Vector3 velocity = avatar.Velocity().Flat();
    const float speed = velocity.Length();
    _speedSum += speed;
    // A near-zero velocity has no useful direction, so the mean angle covers moving frames alone
    // and needs its own count.
    if (speed > MovingSpeed) {
        _relSum += std::abs(Vector3::SignedAngle(aim, velocity, Vector3::Up));
        ++_relCount;
    }
    _hipSum += avatar.BodyYaw();
    if (!std::isnan(_previousHipYaw)) {
        // Takes the short way round the circle: from 350° to 10° the difference of -340° wraps to
        // 20°, and from 10° to 350° the 340° becomes -20°.
        float change = Wrapped360(avatar.BodyYaw() - _previousHipYaw);
        if (change > 180.0f) change -= 360.0f;
        // Scaled to a frame of FrameSeconds, so that runs at different frame rates compare: a
        // change over twice that time counts half.
        _hipChangeSum += std::abs(change) * RigLimits::FrameSeconds / dt;
    }
    _previousHipYaw = avatar.BodyYaw();
    MeasureLeg({HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot, HumanBone::LeftToes, true},
               _legs[0], forward, velocity, dt);
    MeasureLeg({HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot, HumanBone::RightToes, false},
               _legs[1], forward, velocity, dt);
    return true;
}

void LegCheck::MeasureLeg(const Leg& leg, LegStats& stats, Vector3 forward, Vector3 velocity, float dt) {
    const PlayerAvatar& avatar = *_avatar;
    const Node *hip = BoneOf(avatar, leg.Hip), *knee = BoneOf(avatar, leg.Knee), *foot = BoneOf(avatar, leg.Foot);
    if (!hip || !knee || !foot) return;
    const float side = leg.Left ? -1.0f : 1.0f;
    const Vector3 right = Vector3::Cross(Vector3::Up, forward);
    // Negative while the foot is on its own side of the hips: a right foot 0.08 m to the right
    // gives -0.08, one 0.02 m to the left gives 0.02. The largest value of the walk is kept.
    if (const Node* hips = BoneOf(avatar, HumanBone::Hips))
        stats.Across = std::max(stats.Across, -side * Vector3::Dot(right, foot->Position() - hips->Position()));
    MeasureKnee(*hip, *knee, *foot, side, stats, forward, dt);
    MeasureFootPitch(leg.Left, stats);
    if (const Node* toes = BoneOf(avatar, leg.Toes)) MeasureToes(*foot, *toes, side, stats, forward, velocity);
}

void LegCheck::MeasureKnee(const Node& hip, const Node& knee, const Node& foot, float side, LegStats& stats,
                           Vector3 forward, float dt) {
    const Vector3 right = Vector3::Cross(Vector3::Up, forward);
    const Vector3 thigh = knee.Position() - hip.Position(), shin = foot.Position() - knee.Position();
    // The knee bends away from the straight line between hip and foot, so the thigh's part across
    // that line shows where the knee points.
    const Vector3 axis = (foot.Position() - hip.Position()).Normalized();
    const Vector3 forwardAcross = WithoutAlong(forward, axis);
    // NaN tells AddKneeSwing that this frame has no angle, so no change is counted across the gap.
    float signedKnee = NaN;
    // Thigh and shin are 0° apart in a straight leg, and a nearly straight one has no clear knee
    // direction. Forward has unit length, so its part across the leg is the sine of the angle
    // between them; above 0.6 they are at least about 37° apart.
    if (Vector3::Angle(thigh, shin) > BentKnee && forwardAcross.Length() > 0.6f && !_avatar->IsSwimming()) {
        const Vector3 thighAcross = WithoutAlong(thigh, axis);
        const float angle = Vector3::Angle(forwardAcross, thighAcross);
        stats.Knee.push_back(angle);
        // Side mirrors the left leg, so positive is outward for both; two knees leaning the same
        // way get opposite signs.
        signedKnee = side * Vector3::Dot(right, thighAcross.Normalized()) >= 0.0f ? angle : -angle;
        stats.KneeSigned += signedKnee;
    }
    stats.AddKneeSwing(signedKnee, dt);
}

void LegCheck::MeasureFootPitch(bool left, LegStats& stats) const {
    float height = 0.0f;
    const float pitch = _avatar->Feet().FootPitch(left, height);
    // A negative pitch on the ground is recorded as 0 instead of being left out, so it still
    // counts as a sample in the percentile.
    if (height < FootOnGround) {
        stats.PitchDown.push_back(std::max(pitch, 0.0f));
    } else {
        stats.ToesUp = std::max(stats.ToesUp, pitch);
    }
}

void LegCheck::MeasureToes(const Node& foot, const Node& toes, float side, LegStats& stats, Vector3 forward,
                           Vector3 velocity) {
    const Vector3 toeLine = toes.Position() - foot.Position();
    // The length test comes first, as the slope divides by it. A toe line with 0.6 or more of its
    // length vertical is skipped, because little of it is left to give a heading.
    if (toeLine.LengthSq() <= 0.000001f || std::abs(toeLine.Y) / toeLine.Length() >= 0.6f) return;
    const float turn = Vector3::SignedAngle(forward, toeLine.Flat(), Vector3::Up);
    stats.Foot.push_back(std::abs(turn));
    stats.FootSigned += side * turn;
    // The smaller of the two angles ignores the sense of motion, so a foot pointing forward while
    // walking backward is aligned: 170° from the velocity is 10° from its reverse.
    if (velocity.Length() > WalkingSpeed)
        stats.FootMove.push_back(
            std::min(Vector3::Angle(velocity, toeLine.Flat()), Vector3::Angle(-velocity, toeLine.Flat())));
}

std::string LegCheck::LegLine(const LegStats& stats, std::string_view label) const {
    const auto count = [](const std::vector<float>& values) {
        return static_cast<float>(std::max<std::size_t>(values.size(), 1));
    };
    return fmt::format(
        "\n  {}: knee p95 {}° worst {}° bias {:+.1f}° ({} bent), swing {}°/frame, {} turns/s; foot p95 {}° worst {}° "
        "bias {:+.1f}° ({} flat), vs the motion p95 {}°; toes up on the ground p95 {}° ({}), toes up in the air "
        "worst {}°; across the line {} cm",
        label, Fixed(LegStats::P(stats.Knee, 0.95f), 1), Fixed(LegStats::P(stats.Knee, 1.0f), 1),
        stats.KneeSigned / count(stats.Knee), stats.Knee.size(),
        Fixed(stats.Delta / static_cast<float>(std::max(stats.DeltaN, 1)), 2),
        Fixed(stats.Turns / std::max(_elapsed, 0.01f), 1), Fixed(LegStats::P(stats.Foot, 0.95f), 1),
        Fixed(LegStats::P(stats.Foot, 1.0f), 1), stats.FootSigned / count(stats.Foot), stats.Foot.size(),
        Fixed(LegStats::P(stats.FootMove, 0.95f), 1), Fixed(LegStats::P(stats.PitchDown, 0.95f), 1),
        stats.PitchDown.size(), Fixed(stats.ToesUp, 0), Fixed(stats.Across * 100.0f, 1));
}

LegCheck::Worst LegCheck::Worsts() const {
    const float frames = static_cast<float>(std::max(_frames, 1));
    const float relMean = _relCount > 0 ? _relSum / static_cast<float>(_relCount) : 0.0f;
    const std::string_view gait = Gait(_speedSum / frames, relMean);
    const bool sideways = gait == "diagonal" || gait == "strafe";
    const float seconds = std::max(_elapsed, 0.01f);
    return {
        .Gait = gait,
        .KneeLimit = sideways ? RigLimits::KneeSide : RigLimits::KneeStraight,
        .FootLimit = sideways ? RigLimits::FootSide : RigLimits::FootStraight,
        .Knee = Largest(_legs, 0.0f, [](const LegStats& leg) { return LegStats::P(leg.Knee, 0.95f); }),
        .Foot = Largest(_legs, 0.0f, [](const LegStats& leg) { return LegStats::P(leg.Foot, 0.95f); }),
        .Pitch = Largest(_legs, 0.0f, [](const LegStats& leg) { return LegStats::P(leg.PitchDown, 0.95f); }),
        .Swing = Largest(_legs, 0.0f,
                         [](const LegStats& leg) { return leg.Delta / static_cast<float>(std::max(leg.DeltaN, 1)); }),
        .Turns = Largest(_legs, 0.0f, [seconds](const LegStats& leg) { return leg.Turns / seconds; }),
        .ToesUp = Largest(_legs, 0.0f, [](const LegStats& leg) { return leg.ToesUp; }),
        .Across = Largest(_legs, -1.0f, [](const LegStats& leg) { return leg.Across; }),
    };
}

std::string LegCheck::FailLines() const {
    // Binds by position: the names must follow the field order of Worst, and two swapped floats
    // would still compile.
    const auto [gait, kneeLimit, footLimit, knee, foot, pitch, swing, turns, toesUp, across] = Worsts();
    std::string text;
    if (knee > kneeLimit)
        text += fmt::format("\n  FAIL {}: knees {}° off the lower body's forward (limit {} for {})", _name,
                            Fixed(knee, 1), Fixed(kneeLimit, 0), gait);
    if (foot > footLimit)
        text += fmt::format("\n  FAIL {}: feet {}° off (limit {} for {})", _name, Fixed(foot, 1), Fixed(footLimit, 0),
                            gait);
    if (pitch > RigLimits::FootPitchLimit)
        text += fmt::format("\n  FAIL {}: feet not flat on the ground ({}° p95, limit {})", _name, Fixed(pitch, 1),
                            Fixed(RigLimits::FootPitchLimit, 0));
    // A strafe is exempt from this test and from the wobble test below; the other limits still
    // apply to it.
    if (across > 0.0f && gait != "strafe")
        text += fmt::format("\n  FAIL {}: a foot over the body's line ({} cm)", _name, Fixed(across * 100.0f, 1));
    if (toesUp > RigLimits::ToesUpLimit)
        text += fmt::format("\n  FAIL {}: toes pitched up {}° in the air (limit {})", _name, Fixed(toesUp, 0),
                            Fixed(RigLimits::ToesUpLimit, 0));
    if (gait != "strafe" && (turns > RigLimits::KneeTurns || swing > RigLimits::KneeWobble))
        text += fmt::format("\n  FAIL {}: knees wobble ({}°/frame, {} turns/s; limits {}, {})", _name, Fixed(swing, 2),
                            Fixed(turns, 1), RigLimits::KneeWobble, RigLimits::KneeTurns);
    return text;
}

std::string LegCheck::Report() const {
    const PlayerAvatar& avatar = *_avatar;
    const float frames = static_cast<float>(std::max(_frames, 1));
    // Computed as in Worsts, so that the heading names the gait whose limits FailLines applies;
    // change both together.
    const float relMean = _relCount > 0 ? _relSum / static_cast<float>(_relCount) : 0.0f;
    const std::string_view gait = Gait(_speedSum / frames, relMean);
    // The yaw change is averaged over one frame less, since the first has no earlier yaw: 600
    // frames give 599 changes.
    std::string text = fmt::format(
        "legs {} ({}, {}, held {}, {} frames, {} m/s, moving {}° off the aim: {}; hips {}° off the aim, hip yaw change "
        "{}°/frame):",
        _name, _who, avatar.Entry() ? avatar.Entry()->Name : "", NameOf(avatar.HeldItem()), _frames,
        Fixed(_speedSum / frames, 1), Fixed(relMean, 0), gait, Fixed(_hipSum / frames, 0),
        Fixed(_hipChangeSum / static_cast<float>(std::max(_frames - 1, 1)), 2));
    text += LegLine(_legs[0], "left ") + LegLine(_legs[1], "right");
    return text + FailLines();
}

}  // namespace OstrelKethra::Client
