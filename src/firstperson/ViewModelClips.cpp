// The motions of held tools that baked clips give: swings, throws, eating and drinking, the raise of a tool, and the
// elbow hints of the character's arms.
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "hands/hold/GripFit.h"

namespace OstrelKethra::Client {

// Turns baked clip tracks into poses for the held item and into elbow hints for the character's
// arms. Swing, use and draw poses each go through a fresh ClipMotion built from the current tuning
// fields. A missing track yields an empty optional, so the caller can tell that no clip applied.
// Elbow hints take a separate path, where HoldTrack picks the track and ClipElbowHints writes the
// result onto the arms.
ClipMotion ViewModel::Clips() {
    return ClipMotion({.Axes = ClipAxes,
                       .SwingScale = ClipScale,
                       .UseScale = UseScale,
                       .DrawScale = DrawScale,
                       .Turn = ClipTurn,
                       .DrawTurn = DrawTurn,
                       .FollowShare = FollowShare,
                       .FollowTravel = FollowTravel,
                       .FollowTurn = FollowTurn,
                       .Mouth = Mouth});
}

bool ViewModel::SwingsByClip(const Motion& motion, const ViewPoses::HoldPose& pose) const {
    return motion.SwingT >= 0.0f && pose.Act != ViewPoses::Act::Punch && pose.Act != ViewPoses::Act::Use &&
           FpClip::Get(ClipMotion::SwingTrack(motion.Style, pose.Act));
}

std::optional<Pose> ViewModel::ClipPose(const Motion& motion, const ViewPoses::HoldPose& pose, bool swingByClip,
                                        bool useByClip, bool drawByClip, const Pose& held) {
    // A swing outranks a use: the drink clip is tried only when the swing gave no pose.
    std::optional<Pose> clipped = swingByClip ? ClipSwing(motion, pose, held) : std::nullopt;
    if (!clipped && useByClip) {
        if (const FpClip* drink = FpClip::Get("drink")) clipped = Clips().Use(*drink, _use, held);
    }
    // The draw is layered on top, starting from the swing or use pose if there is one and from the
    // held pose otherwise. If it gives nothing, the earlier pose stands.
    if (drawByClip) {
        if (const FpClip* draw = FpClip::Get("draw_shoulder")) {
            if (std::optional<Pose> raised = Clips().Draw(*draw, motion.Raise, clipped.value_or(held)))
                clipped = raised;
        }
    }
    return clipped;
}

std::optional<Pose> ViewModel::ClipSwing(const Motion& motion, const ViewPoses::HoldPose& pose, const Pose& held) {
    const FpClip* clip = FpClip::Get(ClipMotion::SwingTrack(motion.Style, pose.Act));
    if (!clip) return std::nullopt;
    SwingPoses::ImpactGeometry unused;
    ClipMotion::HitTarget hit{.Pivot = pose.Pivot};
    SwingPoses::Swing keys;
    // Only the yes or no of Impact matters here. The keys are attached just for styles that have
    // an impact, and since the target holds a pointer to them they must stay alive until Swing
    // returns.
    if (SwingPoses::Impact(motion.Style, unused)) {
        keys = SwingFor(motion.Style, pose, motion.Backhand);
        hit.Keys = &keys;
    }
    return Clips().Swing(*clip, motion, pose.Act, hit, held);
}

std::string_view ViewModel::HoldTrack(bool gun, float aim) const {
    if (gun) {
        if (_gunRig && GripFit::IsHandgun(*_gunRig)) return "hold_pistol";
        return aim > 0.5f ? "hold_rifle_aim" : "hold_rifle";
    }
    const bool holdsATool = _pose && _pose != &ViewPoses::Bare() && _pose->Act != ViewPoses::Act::Shoot;
    return holdsATool ? "swing_fore" : std::string_view();
}

void ViewModel::ClipElbowHints(bool gun, float aim) {
    if (!_real) return;
    // Reset before the early returns, so a neutral value from an earlier call does not outlive its
    // hint.
    _real->ElbowHintNeutral = -1.0f;
    const FpClip* clip = ClipElbows ? FpClip::Get(HoldTrack(gun, aim)) : nullptr;
    if (!clip) return;

    bool hinted = false;
    const auto hint = [&](Arm& arm, bool left) {
        // An arm that already has an elbow or finger curls of its own keeps them, so the clip only
        // fills gaps.
        if (!arm.Shown || !arm.Grip || arm.HasElbow || arm.Fingers || !arm.FitOn) return;
        const Vector3 hand = GetNode()->InverseTransformPoint(arm.Grip->Position());
        const std::optional<Vector3> elbow = ClipMotion::Elbow(*clip, 0.0f, left, _real->Joints(left).Shoulder, hand);
        if (!elbow) return;
        // ClipElbow marks the elbow as a hint: FitArm drops the wrist alignment for other elbows
        // but keeps it for this one.
        arm.HasElbow = arm.ClipElbow = true;
        arm.Elbow = *elbow;
        hinted = true;
    };
    hint(_armR, false);
    if (gun || (_pose && _pose->Left)) hint(_armL, true);
    if (hinted) _real->ElbowHintNeutral = ClipElbowNeutral;
}

}  // namespace OstrelKethra::Client
