// The character's hands during tool, rock and bare-hand fidgets: bare hands follow their own tracks, a tossing hand
// opens to let the item fly, and a free thumb runs along a blade's edge.
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "firstperson/fidget/IdleFidget.h"

namespace OstrelKethra::Client {
namespace {

using Kind = IdleFidgets::FidgetKind;

// Poses the character's hands while an idle fidget runs on anything but a gun. IdlePoseArms picks
// the path by the fidget's kind: bare hands are read from their tracks, while tosses and thumb
// runs start from the right arm's ordinary grip. For a thumb run, ThumbHand sets the target in
// _idle, the hands are sent to the arms, and ThumbFeedback then measures the miss. The correction
// it stores is used by the next ThumbHand.
constexpr float FreeRadius = 0.016f;
constexpr float OpenFromShare = 0.05f;  // A tossing hand this open is not fitted to the item.
constexpr float OpenFingerCurl = 0.22f, OpenThumbCurl = 0.3f;
constexpr float ThumbOnShare = 0.95f;

float SmoothStep(float x) {
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace

// Returns true only once it has sent both hands, which tells PoseRealArms to stop. On false the
// ordinary fit takes over.
bool ViewModel::IdlePoseArms() {
    if (!_real || !_real->GetNode()->ActiveInHierarchy() || _gun) return false;
    if (!IdleFidget::On(_itemId)) {
        ThumbMiss = -1.0f;
        return false;
    }
    const IdleFidgets::Fidget& fidget = *IdleFidget::Current();
    const float share = IdleFidget::Share();
    const float weight = IdleFidget::Weight();

    if (fidget.Kind == Kind::Hands && _pose == &ViewPoses::Bare()) {
        const std::optional<Pose> right = IdleHand(fidget.HandR.get(), _idle.CurlR);
        const std::optional<Pose> left = IdleHand(fidget.HandL.get(), _idle.CurlL);
        _real->SetHandsShaped({right, _idle.CurlR, std::nullopt, FreeRadius, 0.0f},
                              {left, _idle.CurlL, std::nullopt, FreeRadius, 0.0f});
        return true;
    }
    if (fidget.Kind != Kind::Thumb && fidget.Kind != Kind::Toss) return false;

    const float open = fidget.Kind == Kind::Toss && !fidget.Open.Empty() ? fidget.Open.At(share) * weight : 0.0f;
    // A hand that is opening would be pulled shut again by the fit, so it is fitted only below 5
    // percent open.
    if (open < OpenFromShare) FitArm(_armR, false);
    const std::optional<Pose> right = GripPoseOf(_armR);
    _idle.CurlR = _armR.Curls();
    if (open > 0.0f) {
        for (int finger = 0; finger < Finger::Count; ++finger) {
            const float wide = finger == Finger::Thumb ? OpenThumbCurl : OpenFingerCurl;
            // The grip's own curls are the starting point: a finger at 0.8 that is half open ends
            // at 0.51.
            _idle.CurlR[finger] = Lerp(_idle.CurlR[finger], wide, Clamp01(open));
        }
    }

    // Stays empty when the left hand has no part in the fidget.
    std::optional<Pose> left;
    if (fidget.Kind == Kind::Thumb) {
        left = ThumbHand(fidget, share, weight, _idle.CurlL);
    } else if (_armL.Shown) {
        FitArm(_armL, true);
        left = GripPoseOf(_armL);
        _idle.CurlL = _armL.Curls();
    }
    _real->SetHandsShaped(
        {right, _idle.CurlR, _armR.HasElbow ? std::optional(_armR.Elbow) : std::nullopt, _armR.Radius, _armR.Slide},
        {left, _idle.CurlL, std::nullopt, FreeRadius, 0.0f});
    // Must follow ThumbHand, which refreshes the target and the ThumbOn flag that the feedback
    // reads.
    if (fidget.Kind == Kind::Thumb) ThumbFeedback();
    return true;
}

std::optional<Pose> ViewModel::IdleHand(const HandTrack* track, FingerValues& curls) {
    if (!track) return std::nullopt;
    const float weight = IdleFidget::Weight();
    const Pose now = track->At(IdleFidget::Share(), &curls);
    if (weight >= 1.0f) return now;
    // Below full weight the hand is blended from the track's first pose, so a fidget fades towards
    // its own start. Scratch takes the start curls because curls already holds the current ones.
    const Pose start = track->At(0.0f, &_idle.Scratch);
    for (int finger = 0; finger < Finger::Count; ++finger)
        curls[finger] = Lerp(_idle.Scratch[finger], curls[finger], Clamp01(weight));
    return Pose{Vector3::Lerp(start.Position, now.Position, Clamp01(weight)),
                Quaternion::Slerp(start.Rotation, now.Rotation, weight)};
}

void ViewModel::FitArm(const Arm& arm, bool left) {
    const Node* parent = arm.ShapeParent.Get();
    if (!arm.Shown || !arm.Grip || arm.Legacy || !arm.FitOn || !arm.ShapeLocal.Valid || !parent || !_real) return;
    ShapeFitRequest fit;
    fit.Shape = arm.ShapeLocal.ToWorld(parent);
    fit.Seat = arm.Seat;
    // The finger goes to the trigger only if the item has one and the arm's pose asks for it.
    if (arm.HasTrigger && arm.Trigger) fit.Trigger = parent->TransformPoint(arm.TriggerLocal);
    fit.Pull = _pull;
    if (arm.FitOffsets) fit.Offsets = *arm.FitOffsets;
    fit.ThumbFlat = arm.ThumbFlat;
    // An authored elbow fixes how the arm lies, so the wrist is not aligned as well; an elbow
    // hinted by a clip leaves the alignment on.
    fit.AlignWrist = arm.HasElbow && !arm.ClipElbow ? 0.0f : arm.Align;
    _real->SetFit(left, fit);
    MeshFitArm(arm, left);
}

std::optional<Pose> ViewModel::ThumbHand(const IdleFidgets::Fidget& fidget, float share, float weight,
                                         FingerValues& curls) {
    // Cleared before the early return, so the feedback does not measure against an old target.
    _idle.ThumbOn = false;
    const float reach = fidget.Reach.Empty() ? 0.0f : fidget.Reach.At(share);
    Vector3 a, b, n;
    if (reach * weight <= 0.001f || !Edge(a, b, n)) return std::nullopt;
    // The correction builds up over one run of a fidget. A new start time means a new run, which
    // must not inherit it.
    if (_idle.ThumbFixFor != IdleFidget::Started()) {
        _idle.ThumbFixFor = IdleFidget::Started();
        _idle.ThumbFix = Vector3::Zero;
    }

    const Node& root = *GetNode();
    // The track's -1 to 1 becomes 0 to 1 along the edge: -1 is at a, 0 in the middle and 0.5 three
    // quarters of the way to b.
    const float along = Clamp01(0.5f * (fidget.Along.Empty() ? 0.0f : fidget.Along.At(share)) + 0.5f);
    const Vector3 contact =
        root.InverseTransformPoint(_item->TransformPoint(Vector3::Lerp(a, b, along) + n * ThumbClear));
    const Vector3 normal = root.InverseTransformDirection(_item->TransformDirection(n)).Normalized();
    Vector3 edge = root.InverseTransformDirection(_item->TransformDirection(b - a)).Normalized();
    const Vector3 down = (Vector3::Down - edge * Vector3::Dot(Vector3::Down, edge)).Normalized();
    Vector3 palm = Vector3::Cross(edge, down);
    // The palm has to face the way the edge does. The edge is flipped with it, which keeps the
    // three directions consistent and moves the hand's offset along the edge to the matching side.
    if (Vector3::Dot(palm, normal) < 0.0f) {
        edge = -edge;
        palm = -palm;
    }
    const Quaternion onEdge = HandTrack::Palm(true, palm, down);
    _idle.ThumbWant = contact;
    _idle.ThumbOn = reach * weight > ThumbOnShare;

    const float k = SmoothStep(Clamp01(reach * weight));
    // The loop counts on the thumb coming after the other fingers. At full reach each finger curls
    // 0.04 more than the one before, starting from 0.62, while the thumb straightens to 0.05.
    for (int finger = 0; finger < Finger::Thumb; ++finger)
        curls[finger] = Lerp(0.45f, 0.62f + 0.04f * static_cast<float>(finger), k);
    curls[Finger::Thumb] = Lerp(0.4f, 0.05f, k);
    // The hand sits 25 mm off the edge and 60 mm back along it, so that the thumb and not the palm
    // meets the contact point. The correction fades in with k and has no effect on a resting hand.
    return Pose{Vector3::Lerp(ThumbAway, contact + normal * 0.025f - edge * 0.06f + _idle.ThumbFix, k),
                Quaternion::Slerp(HandTrack::Palm(true, {0.3f, 1.0f, 0.1f}, {0.2f, 0.1f, 1.0f}), onEdge, k)};
}

}  // namespace OstrelKethra::Client
