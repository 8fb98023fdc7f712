// The held bow in first person: carried to the aim line while it is raised or drawn, the right hand on the string,
// and, after the animation, the string bent to where the character's drawing fingers really are.
#include <cmath>

#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "meshes/motion/Ease.h"
#include "platform/render/Camera.h"
#include "shared/combat/Ranged.h"
#include "weapons/bows/Bow.h"

namespace OstrelKethra::Client {
namespace {

constexpr float NearestAim = 0.5f;  // Metres from the nock; an aim point nearer than this is not followed.
// Through the Slide stage the right hand's curl goes from 0.75 down to 0.6; halfway the easing
// gives 0.5, so it is 0.675.
constexpr float SlideCurlFrom = 0.75f;
constexpr float SlideCurlOpen = 0.15f;
constexpr int PointsPerLimb = 25;

float MinDraw() {
    const Shared::LaunchStats* bow = Shared::Ranged::Get(ItemId::Bow);
    return bow ? bow->MinDraw : 0.0f;
}

Animator* BonesOf(const ViewArms* arms) {
    return arms ? arms->GetNode()->GetComponentInChildren<Animator>() : nullptr;
}

bool Active(const ViewArms* arms) {
    return arms && arms->GetNode()->ActiveInHierarchy();
}

}  // namespace

// The bow found last time is kept only while it is active and still under the held item; otherwise
// it is looked up again, so a change of item can't leave a stale node here.
Node* ViewModel::VmBow() {
    Node* bow = _bow.VmBow.Get();
    if (!bow || !_item || !bow->IsChildOf(_item.Get()) || !bow->ActiveInHierarchy()) {
        bow = BowParts::RootOf(_item.Get());
        _bow.VmBow = bow;
    }
    return bow;
}

void ViewModel::BowAim(float aim) {
    Node* bow = VmBow();
    if (!bow || !HasBowAimPoint || !_cam) return;
    const float minDraw = MinDraw();
    const float drawn = minDraw > 0.0f ? Clamp01(BowDraw / minDraw) : (BowDraw > 0.0f ? 1.0f : 0.0f);
    // The larger of the eased aim and a smoothstep of the draw wins, so drawing without aiming
    // also brings the bow up. With aim at 0 and the draw at half of MinDraw, share is 0.25 * 2 =
    // 0.5.
    const float share = Max(Ease::InOutSine(Clamp01(aim)), drawn * drawn * (3.0f - 2.0f * drawn));
    if (share <= 0.001f) return;

    const Node& eye = *_cam->GetNode();
    const Vector3 nock = WeaponModels::BowNock(Nocking().VisDraw());
    const Vector3 anchor =
        eye.TransformPoint(Vector3::Lerp(BowNocking::FpStart, BowNocking::FpAnchor, Clamp01(BowDraw)));
    Vector3 dir = BowAimPoint - anchor;
    if (dir.LengthSq() < NearestAim * NearestAim) return;
    dir = dir.Normalized();

    // With its part along dir taken out, the eye's up is square to dir, so the cant rolls the bow
    // about the arrow's line without changing where it points.
    const Vector3 level = eye.Up() - dir * Vector3::Dot(eye.Up(), dir);
    const Vector3 up = Quaternion::AngleAxis(BowNocking::FpCant, dir) * level;
    // The inverse cancels the arrow's own direction in the model, so the arrow, not the bow's
    // forward axis, ends up on dir.
    const Quaternion wanted = Quaternion::LookRotation(dir, up) *
                              Quaternion::LookRotation(WeaponModels::BowArrowDir(nock), Vector3::Up).Inverse();

    const Quaternion was = bow->Rotation();
    const Quaternion turned = Quaternion::Slerp(was, wanted, share);
    const Quaternion change = turned * was.Inverse();
    // Where the bow's origin must be for the nock to sit on the anchor once turned to wanted; the
    // nock is in model units, hence the scale.
    const Vector3 onAnchor = anchor - wanted * Vector3::Scale(nock, bow->LossyScale());
    const Vector3 placed = Vector3::Lerp(bow->Position(), onAnchor, Clamp01(share));
    // The wrist keeps its offset from the bow, turned by the same change, so hand and bow move as
    // one rigid piece.
    _wrist->SetPosition(placed + change * (_wrist->Position() - bow->Position()));
    _wrist->SetRotation(change * _wrist->Rotation());
}

void ViewModel::BowHandOnString() {
    Node* bow = VmBow();
    Node* grip = _armR.Grip.Get();
    if (!bow || !grip) return;
    _armR.FitOn = false;
    _armR.Curl = BowNocking::StringCurl;

    const BowNocking nocking = Nocking();
    const Vector3 nock = WeaponModels::BowNock(nocking.VisDraw());
    Vector3 string = bow->TransformPoint(nock + WeaponModels::BowArrowDir(nock) * nocking.NockSlide());
    // StringInPalm is the fingers' offset from the grip, in the grip's own frame. Taking it off
    // puts the fingers on the string; until it is set, the grip's origin goes there instead.
    if (_bow.StringInPalmSet) string -= grip->Rotation() * _bow.StringInPalm;
    grip->SetPosition(string);

    // The fingers open a little as the arrow slides onto the string.
    if (nocking.NockStageNow() == NockStage::Slide)
        _armR.Curl = SlideCurlFrom - SlideCurlOpen * Clamp01(Ease::InOutSine(Clamp01(nocking.NockStageT())));
}

void ViewModel::QuiverReach() {
    const BowNocking nocking = Nocking();
    _bow.Quiver = nocking.QuiverShare();
    const NockStage stage = nocking.NockStageNow();
    if (stage == NockStage::Bring) _armR.Curl = BowNocking::QuiverCurl;
    Node* grip = _armR.Grip.Get();
    if (_bow.Quiver <= 0.0f || !grip || !_real) return;

    // The offset is given in the view model's frame but added in the grip's parent's, so it passes
    // through world space.
    const Vector3 offset = GetNode()->TransformVector(BowNocking::QuiverOffset(_bow.Quiver));
    const Node* parent = grip->Parent();
    grip->SetLocalPosition(grip->LocalPosition() + (parent ? parent->InverseTransformVector(offset) : offset));
    // The hand closes on the arrow as it nears the quiver.
    if (stage == NockStage::Reach)
        _armR.Curl = Lerp(_armR.Curl, BowNocking::QuiverCurl, Clamp01(Ease::InOutSine(_bow.Quiver)));
}

void ViewModel::PoseBowString(Node* root) {
    // -1 stands for no reading, and stays wherever the steps below can't measure.
    BowStringOff = BowArrowOff = BowGripOff = BowCrosshairClear = -1.0f;
    if (!root) return;
    const bool onString = HandOnString();
    if (!Active(_real)) return WeaponModels::PoseBow(root, BowDraw, onString);

    // The finger bones and the palm offset both belong to one set of arms, so new arms replace the
    // first and drop the second.
    if (_real != _bow.VmFingersOf) {
        _bow.VmFingersOf = _real;
        _bow.VmFingers = BowParts::Fingers::Of(BonesOf(_real), false);
        _bow.StringInPalmSet = false;
    }
    const bool hasFingers = onString && _bow.VmFingers.Valid();
    const Vector3 fingers = hasFingers ? _bow.VmFingers.Point() : Vector3::Zero;
    BowParts::Pose(root, hasFingers ? &fingers : nullptr, onString);
    // Runs before the measuring, so the arrow readings are of the arrow as it lies in the hand.
    NockedArrowInHand(root);

    if (Node* grip = _armR.Grip.Get(); hasFingers && grip) {
        _bow.HoldString(grip->Rotation().Inverse() * (fingers - grip->Position()));
    }
    MeasureBow(root, onString, hasFingers ? &fingers : nullptr);
    MeasureBowFromEye(root);
}

void ViewModel::MeasureBow(Node* root, bool onString, const Vector3* fingers) {
    if (fingers)
        if (const std::optional<Vector3> middle = WeaponModels::BowStringMiddle(root))
            BowStringOff = Vector3::Distance(*middle, *fingers);

    Vector3 tail, way;
    // In degrees, and taken only once the draw reaches MinDraw; tail and way hold nothing usable
    // unless ArrowWay returns true.
    if (onString && HasBowAimPoint && BowDraw >= MinDraw() && BowParts::ArrowWay(root, tail, way))
        BowArrowOff = Vector3::Angle(way, BowAimPoint - tail);
    if (Node* grip = _armL.Grip.Get(); _armL.Shown && grip)
        BowGripOff = Vector3::Distance(_real->PalmOf(true), grip->Position());
}

void ViewModel::MeasureBowFromEye(Node* root) {
    if (!_cam) return;
    const Node& eye = *_cam->GetNode();
    const WeaponModels::BowTipPoints tips = WeaponModels::BowTips(root);
    float clear = 180.0f;
    for (const Vector3 tip : {tips.Upper, tips.Lower}) {
        for (int i = 0; i < PointsPerLimb; ++i) {
            // Samples run straight from the root's origin to the tip in 24 equal steps, both ends
            // included, so i = 12 is halfway along.
            const Vector3 toPoint =
                root->TransformPoint(tip * (static_cast<float>(i) / (PointsPerLimb - 1))) - eye.Position();
            clear = Min(clear, toPoint.LengthSq() > 0.0f ? Vector3::Angle(eye.Forward(), toPoint) : 0.0f);
        }
    }
    BowCrosshairClear = clear;
    // The arrow's origin is its head, since NockedArrowInHand sets it a full length ahead of the
    // fingers. The angles are degrees right and up of the view's centre: X 0.1 at Z 1 gives about
    // 5.7. With no active arrow they keep their last values.
    if (Node* arrow = root->Find(BowParts::ArrowPart); arrow && arrow->ActiveSelf()) {
        const Vector3 head = eye.InverseTransformPoint(arrow->Position());
        BowTipRight = std::atan2(head.X, head.Z) * RadToDeg;
        BowTipUp = std::atan2(head.Y, head.Z) * RadToDeg;
    }
}

void ViewModel::NockedArrowInHand(Node* root) {
    const BowNocking nocking = Nocking();
    const NockStage stage = nocking.NockStageNow();
    if (stage != NockStage::Bring && stage != NockStage::Slide) return;
    Node* arrow = root->Find(BowParts::ArrowPart);
    if (!arrow) return;
    if (!arrow->ActiveSelf()) arrow->SetActive(true);

    const Vector3 rest = WeaponModels::BowNock(0.0f);
    const Vector3 dir = WeaponModels::BowArrowDir(rest);
    const float length = Shared::Ranged::Length(ItemId::Bow);
    if (stage == NockStage::Bring && _bow.VmFingers.Valid()) {
        // Brought from pointing up and ahead to lying along the bow.
        const Vector3 along = root->TransformDirection(dir);
        const Vector3 up = _cam ? _cam->GetNode()->Up() : root->Up();
        // Where up is square to the bow's arrow line, this points about 53 degrees above it, the
        // angle whose tangent is 0.8 / 0.6.
        const Vector3 raised = (along * 0.6f + up * 0.8f).Normalized();
        const Vector3 forward = Vector3::Slerp(raised, along, Ease::InOutSine(Clamp01(nocking.NockStageT())));
        // A world position, so the length has to be scaled by hand, unlike in the local pose at
        // the end.
        arrow->SetPosition(_bow.VmFingers.Point() + forward * (length * root->LossyScale().Z));
        arrow->SetRotation(Quaternion::LookRotation(forward, root->Up()));
        return;
    }
    // Reached in Slide, or in Bring without valid fingers. The tail lies NockSlide along from the
    // rest nock, the same slide BowHandOnString adds for the hand, so the two travel together.
    arrow->SetLocalPose(rest + dir * (length + nocking.NockSlide()), Quaternion::LookRotation(dir, Vector3::Up));
}

bool ViewModel::LeftFingers(Vector3& point) {
    return FingersOf(true, point);
}

bool ViewModel::RightFingers(Vector3& point) {
    return FingersOf(false, point);
}

bool ViewModel::FingersOf(bool left, Vector3& point) {
    point = Vector3::Zero;
    if (!Active(_real)) return false;
    BowParts::Fingers& fingers = left ? _bow.VmLeftFingers : _bow.VmRightFingers;
    // A reference to the cached pointer, so assigning it records whose bones these are; they are
    // looked up again only when the arms change.
    const ViewArms*& of = left ? _bow.VmLeftFingersOf : _bow.VmRightFingersOf;
    if (of != _real) {
        of = _real;
        fingers = BowParts::Fingers::Of(BonesOf(_real), left);
    }
    if (!fingers.Valid()) return false;
    point = fingers.Point();
    return true;
}

}  // namespace OstrelKethra::Client
