/*
 * Plays baked hand motion on a held item as a difference from a reference moment in the clip.
 * Swing, Use and Draw map their progress piecewise onto the time between clip events, take the
 * difference there, shrink it by the tuning and lay it over the held pose. Swing passes to
 * AfterBlow once the windup is over, and both read the same path, so they agree on the pose at the
 * blow. Nothing is remembered between calls.
 */
#include "firstperson/swing/ClipMotion.h"

#include <algorithm>

#include "base/Math.h"
#include "meshes/motion/Ease.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

using ViewPoses::Act;

constexpr float ShortestWindup = 0.05f;
constexpr float ReturnFrom = 0.88f;           // Of the swing, after which the clip pose eases back to the hold.
constexpr float EndShareWithoutEvent = 0.3f;  // Of the way from the blow to the clip's end.
constexpr float ReboundBack = 0.22f;          // Of the way back up towards the top, after a blow that connected.
constexpr float ReboundTime = 0.07f;          // Seconds.
constexpr float LeastSpan = 0.05f;

// Segments of a use, by its progress: up to the mouth, held there, and down again.
constexpr float ToMouth = 0.3f;
constexpr float AtMouth = 0.6f;

constexpr float ElbowAlong = 0.15f;  // Of an elbow hint, along the shoulder-to-hand line and away from it.
constexpr float ElbowOut = 0.3f;

Pose Lerp(const Pose& from, const Pose& to, float t) {
    return {Vector3::Lerp(from.Position, to.Position, t), Quaternion::Slerp(from.Rotation, to.Rotation, t)};
}

}  // namespace

// The clip's events, and how its pose at the blow is bent onto the keyed hit pose.
struct ClipMotion::SwingPath {
    const ClipMotion& Motion;
    const FpClip& Clip;
    bool Mirror = false;
    Pose Held;
    float Top = 0.0f, Impact = 0.0f, End = 0.0f;
    bool Warp = false;
    Vector3 WarpMove;
    Quaternion WarpTurn;

    Pose ClipAt(float t) const {
        const Pose delta = Delta(Clip, t, 0.0f, Mirror, false);
        return {Held.Position + Motion.Travel(delta.Position, Motion._tuning.SwingScale),
                Motion.Turn(delta.Rotation) * Held.Rotation};
    }

    Pose At(float t) const {
        Pose pose = ClipAt(t);
        if (!Warp) return pose;
        // The bend grows from nothing at the start to full at the blow and stays full afterwards,
        // so the clip meets the keyed pose exactly and follows through without a jump.
        const float weight = t > Impact ? 1.0f : SmoothStep(Clamp01(t / Impact));
        pose.Position += WarpMove * weight;
        pose.Rotation = Quaternion::Slerp(Quaternion::Identity, WarpTurn, weight) * pose.Rotation;
        return pose;
    }
};

// A throw overrides the style. An empty name means that the style has no clip.
std::string_view ClipMotion::SwingTrack(SwingStyle style, Act act) {
    if (act == Act::Throw) return "throw";
    switch (style) {
        case SwingStyle::Chop:
        case SwingStyle::Slash:
        case SwingStyle::Heavy: return "swing_fore";
        case SwingStyle::Pick:
        case SwingStyle::Overhead: return "overhead_swing";
        default: return {};
    }
}

bool ClipMotion::DrawsByClip(const ViewPoses::HoldPose& pose) {
    const bool raisedLikeATool =
        pose.Act == Act::Chop || pose.Act == Act::Tap || pose.Act == Act::Stab || pose.Act == Act::Slash;
    // The bare-handed pose is recognised by its address, so a copy of it would not be excluded.
    return &pose != &ViewPoses::Bare() && raisedLikeATool && FpClip::Get("draw_shoulder");
}

// Both poses are mirrored before the difference is taken. The turn belongs on the left of the
// rotation it is added to.
Pose ClipMotion::Delta(const FpClip& clip, float t, float rest, bool mirror, bool left) {
    Pose from = clip.Hand(left, rest);
    Pose to = clip.Hand(left, t);
    if (mirror) {
        from = FpClip::Mirror(from);
        to = FpClip::Mirror(to);
    }
    return {to.Position - from.Position, to.Rotation * from.Rotation.Inverse()};
}

Vector3 ClipMotion::Travel(Vector3 move, float scale) const {
    // With the default tuning, 0.1 forward in a swing becomes 0.1 * 0.35 * 0.55, about 0.019.
    return Vector3::Scale(move, _tuning.Axes) * scale;
}

Quaternion ClipMotion::Turn(Quaternion turn) const {
    return Quaternion::Slerp(Quaternion::Identity, turn, _tuning.Turn);
}

std::optional<Pose> ClipMotion::Swing(const FpClip& clip, const ViewModelMotion& motion, Act act, const HitTarget& hit,
                                      const Pose& held) const {
    if (motion.SwingT < 0.0f) return std::nullopt;
    const float top = clip.Event("top");
    const float impact = clip.Event("impact");
    if (top <= 0.0f || top >= impact) return std::nullopt;
    const float done = clip.Event("done", clip.Length);
    float end = clip.Event("end");
    // Without a usable end event, an impact at 0.4 and a clip done at 1.0 give 0.4 + 0.6 * 0.3 =
    // 0.58.
    if (end <= impact) end = impact + (done - impact) * EndShareWithoutEvent;

    SwingPath path{.Motion = *this,
                   .Clip = clip,
                   .Mirror = motion.Backhand && act != Act::Throw,
                   .Held = held,
                   .Top = top,
                   .Impact = impact,
                   .End = end};
    if (hit.Keys && act != Act::Throw) {
        const SwingPoses::Key& key = hit.Keys->Hit;
        const Quaternion pivot = Quaternion::Euler(key.Pivot);
        // The key's offset moves the held grip first, and the result then turns about the hold's
        // pivot.
        const Vector3 target = hit.Pivot + pivot * (key.Off + held.Position - hit.Pivot);
        const Quaternion targetTurn = pivot * Quaternion::Euler(key.Wrist) * held.Rotation;
        const Pose own = path.ClipAt(impact);
        path.Warp = true;
        // What the clip lacks at the blow is stored as a difference; adding it back at full weight
        // gives the keyed target.
        path.WarpMove = target - own.Position;
        path.WarpTurn = targetTurn * own.Rotation.Inverse();
    }

    // AfterBlow repeats these two limits. They must stay alike, or the pose would jump where one
    // hands over to the other.
    const float windup = Max(motion.Windup, ShortestWindup);
    const float length = Max(motion.SwingLength, windup + ShortestWindup);
    if (motion.SwingT >= windup) return AfterBlow(path, motion, held);

    const float draw = windup * SwingPoses::For(motion.Style).Draw;
    // The draw covers the clip up to its top and the rest of the windup runs from there to the
    // impact. With a windup of 0.2 and a draw share of 0.6, 0.06 s is halfway to the top and 0.16
    // s halfway from top to impact.
    const float clipT = motion.SwingT < draw
                            ? top * Clamp01(motion.SwingT / Max(draw, 0.001f))
                            : top + Clamp01((motion.SwingT - draw) / Max(windup - draw, 0.001f)) * (impact - top);
    // This has an effect only when the windup lasts beyond 0.88 of the swing; otherwise the weight
    // here is 0.
    const float back = SmoothStep(Clamp01((motion.SwingT - ReturnFrom * length) / ((1.0f - ReturnFrom) * length)));
    return Lerp(path.At(clipT), held, back);
}

std::optional<Pose> ClipMotion::AfterBlow(const SwingPath& path, const ViewModelMotion& motion,
                                          const Pose& held) const {
    const float windup = Max(motion.Windup, ShortestWindup);
    const float length = Max(motion.SwingLength, windup + ShortestWindup);
    const float since = motion.SwingT - windup;
    const float rest = Max(length - windup, LeastSpan);
    const Pose blow = path.At(path.Impact);

    if (motion.Connected) {
        // The clip is run backwards a little: with the top at 0.3 and the impact at 0.5, the
        // rebound pose is the one at 0.456.
        const Pose rebound = path.At(path.Impact + (path.Top - path.Impact) * ReboundBack);
        if (since < ReboundTime) return Lerp(blow, rebound, Clamp01(Ease::OutQuad(since / ReboundTime)));
        const float home = Ease::InOutCubic(Clamp01((since - ReboundTime) / Max(rest - ReboundTime, LeastSpan)));
        return Lerp(rebound, held, home);
    }

    // The follow-through time is a divisor below, so its share must stay above 0.
    const float follow = rest * _tuning.FollowShare;
    const float along = Clamp01(Ease::OutCubic(Clamp01(since / follow)));
    const Pose through = path.At(path.Impact + (path.End - path.Impact) * along);
    // Only part of the clip's follow-through is shown. Once its time is up this pose stands still,
    // so the way home starts where the follow-through stopped.
    const Pose damped{Vector3::Lerp(blow.Position, through.Position, Clamp01(_tuning.FollowTravel)),
                      Quaternion::Slerp(blow.Rotation, through.Rotation, _tuning.FollowTurn)};
    if (since < follow) return damped;
    return Lerp(damped, held, Ease::InOutCubic(Clamp01((since - follow) / Max(rest - follow, LeastSpan))));
}

std::optional<Pose> ClipMotion::Use(const FpClip& clip, float progress, const Pose& held) const {
    if (progress >= 1.0f) return std::nullopt;
    const float lift = clip.Event("lift", 0.0f);
    const float mouth = clip.Event("mouth");
    const float hold = clip.Event("hold");
    const float down = clip.Event("down", clip.Length);
    // The mouth and hold events may coincide, but the outer gaps must be real because they are
    // divided by below.
    if (!(lift < mouth && mouth <= hold && hold < down)) return std::nullopt;

    float t = 0.0f;
    // A progress of 0.15 is halfway from lift to mouth, 0.45 halfway through the hold and 0.8
    // halfway down.
    if (progress < ToMouth)
        t = lift + Clamp01(progress / ToMouth) * (mouth - lift);
    else if (progress < AtMouth)
        t = mouth + Clamp01((progress - ToMouth) / (AtMouth - ToMouth)) * (hold - mouth);
    else
        t = hold + Clamp01((progress - AtMouth) / (1.0f - AtMouth)) * (down - hold);

    // The clip's left hand, mirrored onto the right, pulled so that it reaches the mouth at the mouth event.
    const Pose now = Delta(clip, t, lift, true, true);
    // The gap between this point and the tuned mouth position is added in full from mouth to hold.
    // The hand therefore arrives exactly at the mouth event, and the clip's small movements during
    // the hold still show.
    const Vector3 atMouth = held.Position + Travel(Delta(clip, mouth, lift, true, true).Position, _tuning.UseScale);
    float onMouth = 1.0f;
    if (t < mouth)
        onMouth = SmoothStep(Clamp01((t - lift) / (mouth - lift)));
    else if (t > hold)
        onMouth = 1.0f - SmoothStep(Clamp01((t - hold) / (down - hold)));
    return Pose{held.Position + Travel(now.Position, _tuning.UseScale) + (_tuning.Mouth - atMouth) * onMouth,
                Turn(now.Rotation) * held.Rotation};
}

std::optional<Pose> ClipMotion::Draw(const FpClip& clip, float progress, const Pose& held) const {
    if (progress < 0.0f || progress >= 1.0f) return std::nullopt;
    const float from = clip.Event("from", 0.0f);
    const float ready = clip.Event("ready", clip.Length);
    // The reference is the ready moment at the end, so the difference shrinks to nothing as
    // progress nears 1 and the held pose takes over without a jump.
    const Pose delta = Delta(clip, from + progress * (ready - from), ready, false, false);
    return Pose{held.Position + Travel(delta.Position, _tuning.DrawScale),
                Quaternion::Slerp(Quaternion::Identity, delta.Rotation, _tuning.DrawTurn) * held.Rotation};
}

std::optional<Vector3> ClipMotion::Elbow(const FpClip& clip, float t, bool left, Vector3 shoulder, Vector3 hand) {
    const Vector3 clipShoulder = clip.Shoulder(left, t);
    const Vector3 clipArm = clip.Hand(left, t).Position - clipShoulder;
    const Vector3 arm = hand - shoulder;
    // An arm shorter than 0.01 has no dependable direction.
    if (clipArm.LengthSq() < 1e-4f || arm.LengthSq() < 1e-4f) return std::nullopt;

    const Vector3 clipLine = clipArm.Normalized();
    const Vector3 line = arm.Normalized();
    const Vector3 clipElbow = Vector3::ProjectOnPlane(clip.Elbow(left, t) - clipShoulder, clipLine);
    const Vector3 clipHanging = Vector3::ProjectOnPlane(Vector3::Down, clipLine);
    // A straight arm has no elbow direction, and a vertical one has no hanging side to measure
    // from.
    if (clipElbow.LengthSq() < 1e-6f || clipHanging.LengthSq() < 1e-6f) return std::nullopt;

    // How far the clip's elbow swings out of its hanging place about the shoulder-to-hand line.
    const float swing = Vector3::SignedAngle(clipHanging, clipElbow, clipLine);
    const Vector3 hanging = Vector3::ProjectOnPlane(Vector3::Down, line);
    if (hanging.LengthSq() < 1e-6f) return std::nullopt;
    // The clip's angle is applied about this arm's own line. The point is only a direction for the
    // elbow, at fixed distances from the shoulder whatever the arm's length.
    return shoulder + line * ElbowAlong + Quaternion::AngleAxis(swing, line) * hanging.Normalized() * ElbowOut;
}

}  // namespace OstrelKethra::Client
