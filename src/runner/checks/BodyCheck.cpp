/*
 * Samples a third-person avatar frame by frame and turns the figures into a text report with FAIL
 * lines. RunAvatarCheck drives it: the constructor takes baselines, Sample feeds the bone tracks,
 * tallies and jerk meter, and Report reads them at the end. Report reads the avatar again, so it
 * must still exist then, as it does straight after a Sample that returned true. Bone steps are
 * taken in the model's own space, so that walking or turning as a whole does not count as jitter.
 */
#include "runner/checks/BodyCheck.h"

#include <algorithm>
#include <cmath>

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

// The constructor copies these by index into _bones, so the two arrays must keep the same length.
constexpr std::array<HumanBone, 12> Tracked{
    HumanBone::Hips,     HumanBone::Spine,     HumanBone::Chest,        HumanBone::Head,
    HumanBone::LeftHand, HumanBone::RightHand, HumanBone::LeftLowerLeg, HumanBone::RightLowerLeg,
    HumanBone::LeftFoot, HumanBone::RightFoot, HumanBone::LeftLowerArm, HumanBone::RightLowerArm};
// The upper-body bones handed to the jerk meter; the snap and step figures use Tracked instead.
constexpr std::array<HumanBone, 12> Turning{
    HumanBone::Hips,         HumanBone::Spine,         HumanBone::Chest,        HumanBone::UpperChest,
    HumanBone::Neck,         HumanBone::Head,          HumanBone::LeftShoulder, HumanBone::RightShoulder,
    HumanBone::LeftUpperArm, HumanBone::RightUpperArm, HumanBone::LeftLowerArm, HumanBone::RightLowerArm};

constexpr float SnapStep = 0.0007f;    // Metres a bone must move, this frame and the last, to count as a snap.
constexpr float SnapReversal = -0.5f;  // Cosine of the turn between the two steps: more than 120 degrees.
// Degrees between thigh and shin. A straighter leg has its knee almost on the hip-to-foot line,
// where the direction it points means little.
constexpr float BentKnee = 30.0f;
// A sine: 0.6 lets the toe line slope up to about 37 degrees.
constexpr float FlatFoot = 0.6f;  // Of the toes' direction that may point up or down.
// The averages of knees and feet can fail only with more frames than this, so from the ninth on.
constexpr int FewFrames = 8;

// The part of v across the axis, which must be of unit length or zero: (1, 2, 0) across (0, 1, 0)
// is (1, 0, 0). A zero axis gives v back unchanged.
Vector3 WithoutAlong(Vector3 v, Vector3 unitAxis) {
    return unitAxis.LengthSq() > 0.0f ? v - unitAxis * Vector3::Dot(v, unitAxis) : v;
}

}  // namespace

// A value exactly at the limit is not over it. Worst starts at 0, so the measures are meant to be
// distances or unsigned angles.
void BodyCheck::Tally::Add(float value, float limit) {
    ++Frames;
    Sum += value;
    Worst = std::max(Worst, value);
    if (value > limit) ++Over;
}

float BodyCheck::Tally::Mean() const {
    // An empty tally divides 0 by 1 and gives 0, where 0 / 0 would put a NaN into the report and
    // the comparisons.
    return Sum / static_cast<float>(Frames < 2 ? 1 : Frames);
}

Routine BodyCheck::Run(const Stage& stage, std::string name, float seconds, std::string who) {
    return RunAvatarCheck<BodyCheck>(stage, "body", std::move(name), seconds, std::move(who));
}

BodyCheck::BodyCheck(PlayerAvatar& avatar, std::string name, std::string who)
    : _avatar(&avatar), _name(std::move(name)), _who(std::move(who)), _jerk(avatar, *avatar.Model(), Turning) {
    // A rig may lack some of these bones; their tracks stay without a node, and the loops over
    // _bones pass them by.
    for (std::size_t index = 0; index < Tracked.size(); ++index)
        _bones[index] = {.Bone = BoneOf(avatar, Tracked[index]), .Name = Tracked[index]};
    // The avatar's counters run on across checks, so the report subtracts these starting values.
    _lateStart = avatar.LateFrames;
    _postStart = avatar.PostPoses;
    // Without it the first sample would take the distance from the world's origin as a step and
    // spoil the mean speed.
    _lastRoot = avatar.Model()->Position();
    // The spine keeps its worst share on the avatar itself; clearing it makes the figure cover
    // this check only, and also clears it for anyone else reading it.
    avatar.Spine().ResetSpineStats();
}

// dt must be above zero, since the speed and the step lengths are divided by it; RunAvatarCheck
// passes at least 0.0001.
bool BodyCheck::Sample(float dt) {
    if (!_avatar) return false;
    const PlayerAvatar& avatar = *_avatar;
    _jerk.Add(dt);
    const Vector3 root = avatar.Model()->Position();
    // Adds up each frame's speed, so the reported mean is per frame and not distance over time:
    // 0.05 m in 0.01 s adds 5 m/s.
    _speedSum += (root - _lastRoot).Length() / dt;
    _lastRoot = root;
    TrackBones(dt);
    ++_frames;
    _elapsed += dt;
    MeasureLegs();
    if (avatar.IsSwimming()) {
        ++_swimFrames;
        _headSum += avatar.HeadOverWater();
        _lowestHead = std::min(_lowestHead, avatar.HeadOverWater());
    }
    MeasureHands();
    return true;
}

BodyCheck::LegFigures BodyCheck::Legs() const {
    // Filled by position, so this list must follow the field order of LegFigures; two floats
    // swapped there would still compile.
    return {_knees.Mean(), _knees.Worst, _knees.Over, _knees.Frames, _feet.Mean(), _feet.Worst};
}

BodyCheck::SupportFigures BodyCheck::Support() const {
    return {_support.Mean(), _support.Worst, _support.Over, _support.Frames};
}

// A snap needs two steps and so three samples: the first stores a position, the second a step, and
// the third can compare.
void BodyCheck::TrackBones(float dt) {
    const Node& root = *_avatar->Model();
    for (BoneTrack& track : _bones) {
        if (!track.Bone) continue;
        const Vector3 now = root.InverseTransformPoint(track.Bone->Position());
        if (track.Last) {
            const Vector3 step = now - *track.Last;
            if (track.LastStep) {
                const float length = step.Length(), lastLength = track.LastStep->Length();
                // Steps of 2 mm and then 1.5 mm straight back have a dot product of -3 mm², below
                // -0.5 × 3 = -1.5, and count. A step of 0.5 mm is under SnapStep and counts as
                // noise, whatever its direction.
                if (length > SnapStep && lastLength > SnapStep &&
                    Vector3::Dot(step, *track.LastStep) < SnapReversal * length * lastLength)
                    ++track.Snaps;
            }
            // Scaled to a frame of 60 a second so that runs at different rates compare: 10 mm in a
            // 30th of a second counts as 5 mm. The snap test above uses the unscaled steps.
            track.WorstStep = std::max(track.WorstStep, step.Length() * RigLimits::FrameSeconds / dt);
            track.LastStep = step;
        }
        track.Last = now;
    }
}

void BodyCheck::MeasureLegs() {
    MeasureLeg(HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot, HumanBone::LeftToes);
    MeasureLeg(HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot, HumanBone::RightToes);
}

void BodyCheck::MeasureLeg(HumanBone hipBone, HumanBone kneeBone, HumanBone footBone, HumanBone toesBone) {
    const PlayerAvatar& avatar = *_avatar;
    const Node *hip = BoneOf(avatar, hipBone), *knee = BoneOf(avatar, kneeBone), *foot = BoneOf(avatar, footBone);
    if (!hip || !knee || !foot) return;
    const Node& root = *avatar.Model();
    const Vector3 legLine = foot->Position() - hip->Position();
    // With the foot on the hip there is no leg line; the zero axis makes WithoutAlong leave both
    // vectors whole.
    const Vector3 axis = legLine.Length() < 1e-5f ? Vector3() : legLine.Normalized();
    const Vector3 forward = WithoutAlong(root.Forward(), axis);
    const Vector3 thigh = knee->Position() - hip->Position(), shin = foot->Position() - knee->Position();
    // What is left of forward shrinks as the leg lifts towards it: 1 for a leg hanging straight
    // down, 0 for one stretched level ahead. At 0.6 or less the leg lies within about 37 degrees
    // of forward, and the knee's direction cannot be judged against it.
    if (Vector3::Angle(thigh, shin) > BentKnee && forward.Length() > 0.6f && !avatar.IsSwimming())
        _knees.Add(Vector3::Angle(forward, WithoutAlong(thigh, axis)), RigLimits::KneeLimit);

    const Node* toes = BoneOf(avatar, toesBone);
    if (!toes) return;
    const Vector3 toeLine = toes->Position() - foot->Position();
    // The length is tested first, as the slope divides by it; toes within 1 mm of the foot give no
    // direction.
    if (toeLine.LengthSq() <= 1e-6f || std::abs(toeLine.Y / toeLine.Length()) >= FlatFoot) return;
    // Crossing with Up drops the toes' height and turns the line a quarter round: toes along Z
    // give X, to be held against the body's right. A foot turned out by 20 degrees thus measures
    // 20, however it slopes.
    _feet.Add(Vector3::Angle(Vector3::Cross(Vector3::Up, toeLine), root.Right()), RigLimits::FootLimit);
}

void BodyCheck::MeasureHands() {
    const PlayerAvatar& avatar = *_avatar;
    if (avatar.IsSwimming()) return;
    const HeldArms& arms = avatar.Arms();
    for (const HandFrame* hand : {arms.LeftHand.get(), arms.RightHand.get()}) {
        if (!hand) continue;
        _worstJointRoll = std::max(_worstJointRoll, std::abs(hand->JointRoll()));
        _worstForearmRoll = std::max(_worstForearmRoll, std::abs(hand->RollAfter));
    }
    const HoldClass hold = avatar.Hold();
    const HandFrame* other = arms.Support();
    // A bend counts as a free hand's only when the item asks for no support hand; bare hands and
    // the bow are left out.
    if (!arms.HeldSpec.Support && hold != HoldClass::Unarmed && hold != HoldClass::Bow && other)
        _worstFreeBend = std::max(_worstFreeBend, other->BendAfter);

    const AvatarHold* holdPose = avatar.HoldPose();
    if (!holdPose || !holdPose->Results().SupportUsed || !other || !other->Frame) return;
    const HoldResults& results = holdPose->Results();
    // With a holder the grip point is carried by that node to where it is now, so movement of the
    // item since the pose was solved is included. Without one the stored target is used as it
    // stands.
    const Vector3 target =
        results.SupportHolder ? results.SupportHolder->TransformPoint(results.SupportLocal) : results.SupportTarget;
    _support.Add((other->Frame->Position() - target).Length(), RigLimits::SupportLimit);
}

std::string BodyCheck::HeaderLines() const {
    return Summary() + JitterLine() + LegLines() + HandLines() + SpineLines() + SwimLine();
}

std::string BodyCheck::Summary() const {
    const PlayerAvatar& avatar = *_avatar;
    return fmt::format(
        "body {} [post-pose {}/{} frames; {}] ({}, {}, held {}, hold {}, aim-pose {}, {} frames, {} m/s):", _name,
        avatar.PostPoses - _postStart, avatar.LateFrames - _lateStart, avatar.DebugState(), _who,
        avatar.Entry() ? avatar.Entry()->Name : "", NameOf(avatar.HeldItem()), NameOf(avatar.Hold()),
        Fixed(avatar.AimAmount(), 2), _frames, Fixed(_speedSum / static_cast<float>(_frames < 2 ? 1 : _frames), 1));
}

std::string BodyCheck::JitterLine() const {
    std::string text = "\n  jitter (back-and-forth snaps per second / fastest step mm per 60 fps frame):";
    // The floor keeps a check that took no samples from dividing by zero. Three snaps in 2 s print
    // as 1.5.
    const float seconds = std::max(_elapsed, 0.01f);
    for (const BoneTrack& track : _bones) {
        if (track.Bone)
            text += fmt::format(" {} {}/{}", NameOf(track.Name), Fixed(track.Snaps / seconds, 1),
                                Fixed(track.WorstStep * 1000.0f, 0));
    }
    return text;
}

std::string BodyCheck::LegLines() const {
    return fmt::format(
        "\n  knees (bent over 30°): pointing {}° mean, {}° worst off the body's forward, {}/{} frames over {}°"
        "\n  feet (flat): {}° mean, {}° worst off square, {}/{} frames over {}°",
        Fixed(_knees.Mean(), 0), Fixed(_knees.Worst, 0), _knees.Over, _knees.Frames, Fixed(RigLimits::KneeLimit, 0),
        Fixed(_feet.Mean(), 0), Fixed(_feet.Worst, 0), _feet.Over, _feet.Frames, Fixed(RigLimits::FootLimit, 0));
}

std::string BodyCheck::HandLines() const {
    std::string text;
    if (_support.Frames == 0) {
        text = fmt::format("\n  support hand: not on the item ({})",
                           _avatar->Arms().HeldSpec.Support ? "SHOULD BE" : "one-handed item");
    } else {
        text = fmt::format("\n  support hand: mean {} cm, worst {} cm off the grip, {}/{} frames over {} cm",
                           Fixed(_support.Mean() * 100.0f, 1), Fixed(_support.Worst * 100.0f, 1), _support.Over,
                           _support.Frames, Fixed(RigLimits::SupportLimit * 100.0f, 0));
    }
    text += fmt::format(
        "\n  wrists: joint roll worst {}° (forearm roll {}°, spread over the twist bones), free-hand bend worst {}°",
        Fixed(_worstJointRoll, 0), Fixed(_worstForearmRoll, 0), Fixed(_worstFreeBend, 0));
    return text + "\n  smoothness (RMS / peak jerk, degrees per frame³):" + _jerk.Report();
}

// The spine's FAIL line is written here, among the header lines, and not in FailLines. The share
// is the worst since the constructor's reset, while the bend is the one at the time of the report.
std::string BodyCheck::SpineLines() const {
    const AvatarSpine& spine = _avatar->Spine();
    std::string text =
        fmt::format("\n  spine: the pass's bend shared worst {}% on one joint ({}), bend now {}°",
                    Fixed(spine.SpineShareWorst * 100.0f, 0), spine.SpineShareJoint, Fixed(spine.SpineBend, 0));
    if (spine.SpineShareWorst > RigLimits::SpineShareLimit)
        text += fmt::format("\n  FAIL {}: one spine joint carried {}% of the bend ({}; limit {}%)", _name,
                            Fixed(spine.SpineShareWorst * 100.0f, 0), spine.SpineShareJoint,
                            Fixed(RigLimits::SpineShareLimit * 100.0f, 0));
    return text;
}

std::string BodyCheck::SwimLine() const {
    // Besides the division by zero, this keeps the starting value of _lowestHead out of the
    // report.
    if (_swimFrames <= 0) return {};
    return fmt::format("\n  swimming: head {} cm over the water on average, lowest {} cm ({} frames)",
                       Fixed(_headSum / _swimFrames * 100.0f, 0), Fixed(_lowestHead * 100.0f, 0), _swimFrames);
}

std::string BodyCheck::FailLines(float boneJitter) const {
    const PlayerAvatar& avatar = *_avatar;
    const int late = avatar.LateFrames - _lateStart, post = avatar.PostPoses - _postStart;
    std::string text;
    if (_worstJointRoll > RigLimits::WristRollLimit)
        text += fmt::format("\n  FAIL {}: a wrist joint rolled {}° (limit {}; wrung)", _name, Fixed(_worstJointRoll, 0),
                            Fixed(RigLimits::WristRollLimit, 0));
    if (_worstFreeBend > RigLimits::FreeWristBendLimit)
        text += fmt::format("\n  FAIL {}: a free wrist bent {}°", _name, Fixed(_worstFreeBend, 0));
    if (_swimFrames > 0 && _lowestHead < RigLimits::SwimHeadLimit)
        text += fmt::format("\n  FAIL {}: the swimmer's head went under the surface ({} cm)", _name,
                            Fixed(_lowestHead * 100.0f, 0));
    // Up to a tenth of the frames may miss the pass: of 100, 90 will do and 89 fail. With no late
    // frames nothing fails.
    if (late * 0.9f > post)
        text += fmt::format("\n  FAIL {}: the pass after the clips (hold, feet, aim, head) ran on only {} of {} frames",
                            _name, post, late);
    if (boneJitter > RigLimits::JitterLimit)
        text += fmt::format("\n  FAIL {}: bone jitter, {} back-and-forth snaps per second (limit {})", _name,
                            Fixed(boneJitter, 1), Fixed(RigLimits::JitterLimit, 0));
    // Either a high average or too many bad frames fails. The tenth is a whole number: of 25
    // frames, two may be over and a third fails.
    if (_knees.Frames > FewFrames && (_knees.Mean() > RigLimits::KneeMeanLimit || _knees.Over > _knees.Frames / 10))
        text += fmt::format("\n  FAIL {}: knees bend sideways ({}° on average)", _name, Fixed(_knees.Mean(), 0));
    if (_feet.Frames > FewFrames && _feet.Mean() > RigLimits::FootMeanLimit)
        text += fmt::format("\n  FAIL {}: feet point away from the body's forward ({}° on average)", _name,
                            Fixed(_feet.Mean(), 0));
    // There is no least number of frames here: below ten, the tenth rounds down to 0 and a single
    // frame over the limit fails.
    if (_support.Frames > 0 && _support.Over > _support.Frames / 10)
        text += "\n  FAIL " + _name + ": support hand off the grip";
    // No frame was measured although the item asks for a second hand. The bow is left out, as in
    // the free-hand test.
    if (_support.Frames == 0 && avatar.Arms().HeldSpec.Support && avatar.Hold() != HoldClass::Bow)
        text += "\n  FAIL " + _name + ": two-handed item held in one hand";
    return text;
}

float BodyCheck::WorstStep(HumanBone bone) const {
    for (const BoneTrack& track : _bones) {
        if (track.Bone && track.Name == bone) return track.WorstStep;
    }
    return 0.0f;
}

// The worst single bone and not a sum, so that tracking more bones does not raise the figure by
// itself.
float BodyCheck::Jitter() const {
    float boneJitter = 0.0f;
    const float seconds = std::max(_elapsed, 0.01f);
    for (const BoneTrack& track : _bones) {
        if (track.Bone) boneJitter = std::max(boneJitter, track.Snaps / seconds);
    }
    return boneJitter;
}

std::string BodyCheck::Report() const {
    return HeaderLines() + FailLines(Jitter());
}

}  // namespace OstrelKethra::Client
