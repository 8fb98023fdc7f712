/*
 * Plays a fidget on the held gun: it moves the gun, then its parts, and works out where the hands
 * go. PoseGun comes first in a frame and remembers the pose before and after the fidget's motion.
 * Apply uses both to tell that motion from the rest, samples the hand clip, moves slide, cover and
 * magazine, and lets free hands drift off. The clip is built once for each start of a fidget, and
 * hand targets are given in the gun's frame.
 */
#include "firstperson/fidget/GunFidgetPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Log.h"
#include "base/Math.h"
#include "firstperson/fidget/IdleFidget.h"
#include "platform/math/Scalar.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace OstrelKethra::Client {
namespace {

using Kind = IdleFidgets::FidgetKind;

constexpr float BoltLift = 60.0f;  // Degrees of a bolt handle at full lift.
constexpr float ShortestTravelSq = 1e-6f;

// A free left hand bows towards the body on its way off the gun, and turns its palm down a little.
constexpr Vector3 AwayBulge{-0.07f, 0.01f, -0.03f};
constexpr float AwayPitch = -25.0f;
constexpr float AwayRadius = 0.018f;
constexpr float AwayWeightRate = 5.0f;  // The hand's goal counts fully once a fifth of the way.
constexpr float LeftAwayCurl = 0.5f;
constexpr float LeftAwayOpen = 0.2f;
constexpr float RightFreeCurl = 0.85f;
// A hand fully away has a curl of 0.85 - 0.55 = 0.3, the same as the left hand's 0.5 - 0.2.
constexpr float RightFreeOpen = 0.55f;

bool HasTravel(const WeaponRig& rig) {
    return rig.SlideTravel.LengthSq() > ShortestTravelSq;
}

// A clip without this curve leaves the part at rest.
float CurveAt(const ReloadClip::Curve& curve, float share) {
    return curve.Empty() ? 0.0f : curve.At(share);
}

}  // namespace

// The parts must stand at rest when this runs: their local poses are kept here, and later poses
// are built from them.
GunFidgetPlayer::GunFidgetPlayer(ItemId item, const WeaponRig& rig, Node* root, const Parts& parts)
    : _rig(rig), _item(item), _root(root), _mag(parts.Mag), _slide(parts.Slide), _extra(parts.Extra) {
    if (parts.Mag) _magRest = parts.Mag->LocalPose();
    if (parts.Slide) _slideRest = parts.Slide->LocalPose();
    if (parts.Extra) _extraRest = parts.Extra->LocalPose();

    _anchors = {.Rest = rig.Support,
                .Mag = parts.MagGrab,
                .MagBase = parts.MagGrab,
                .Slide = parts.SlideGrab,
                .Cover = parts.CoverGrab,
                .Port = rig.Eject,
                .Muzzle = parts.Muzzle,
                .Main = {rig.Grip, Quaternion::Identity},
                .Support = {rig.Support, Quaternion::Identity},
                .Handgun = parts.Handgun,
                .HasMag = parts.Mag != nullptr,
                .HasSlide = parts.Slide != nullptr,
                .HasCover = parts.Extra != nullptr,
                .HasCylinder = parts.HasCylinder};
    // Without a magazine, a root or a way out, the base stays at the grab point.
    if (parts.Mag && root && rig.MagOut.LengthSq() > ShortestTravelSq)
        _anchors.MagBase = MagBaseOf(rig, *root, *parts.Mag, parts.MagGrab);
}

// Where the magazine ends along its way out: its floor plate.
Vector3 GunFidgetPlayer::MagBaseOf(const WeaponRig& rig, Node& root, Node& mag, Vector3 grab) {
    // The way out must not be zero; the constructor checks that before it calls.
    const Vector3 out = rig.MagOut.Normalized();
    const float fromGrab = Vector3::Dot(out, grab);
    // Starting at the grab point means the base cannot end up behind it.
    float farthest = fromGrab;
    mag.ForEachComponent<Renderer>([&](Renderer& renderer) {
        if (!renderer.GetMesh()) return;
        const Bounds& bounds = renderer.GetMesh()->LocalBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // Each corner goes through the world into the root's frame, so that parts nested at
            // different depths compare. With the grab at 0.02 along the way out and the farthest
            // corner at 0.11, the base lies 0.09 beyond the grab.
            const Vector3 point = root.InverseTransformPoint(renderer.GetNode()->TransformPoint(bounds.Corner(corner)));
            farthest = std::max(farthest, Vector3::Dot(out, point));
        }
    });
    return grab + out * (farthest - fromGrab);
}

// Tells whether this gun, as it is now, has what the fidget needs. A part that is missing, hidden
// or without travel rules out the fidgets that would move it.
bool GunFidgetPlayer::Fits(const Fidget& fidget, bool loaded, bool slideHeld) const {
    const bool magShown = _mag && _mag->ActiveSelf();
    switch (fidget.Kind) {
        case Kind::MagCheck:
            return _mag && !_anchors.HasCylinder && _rig.Style == ReloadStyle::Magazine && loaded && magShown;
        case Kind::Touch: return _mag && loaded && magShown;
        case Kind::Chamber:
            // A handgun whose slide is already held back has nothing to pull.
            if (_anchors.Handgun)
                return _slide && !slideHeld && !_anchors.HasCylinder && _rig.Style == ReloadStyle::Magazine &&
                       HasTravel(_rig);
            return (_rig.Style == ReloadStyle::Belt && _extra) ||
                   (_slide && HasTravel(_rig) && _rig.Style == ReloadStyle::Tube);
        case Kind::Breech: return _slide && HasTravel(_rig) && _rig.Style == ReloadStyle::Breech;
        // Other kinds ask nothing of the gun.
        default: return true;
    }
}

// Gives the hand clip, or null when the fidget has none or building it failed. The pointer is into
// _clip, so it holds only until the next rebuild.
const ReloadClip* GunFidgetPlayer::ClipFor(const Fidget& fidget, const std::optional<Pose>& mainRest,
                                           const std::optional<Pose>& supportRest) {
    if (!fidget.Hands) return nullptr;
    // The start count matters as well as the fidget: the same fidget played twice is built again,
    // with the rests of that moment.
    if (_clipFor == &fidget && _clipStarted == IdleFidget::Started() && _clip) return &*_clip;

    if (mainRest) _anchors.Main = *mainRest;
    if (supportRest) {
        _anchors.Support = *supportRest;
        // Rest follows the support hand, so the clip's rest keys start and end where the hand
        // really is.
        _anchors.Rest = supportRest->Position;
    }
    _clip.reset();
    try {
        _clip = fidget.Hands(_rig, _anchors);
    } catch (const std::exception& failure) {
        Log::Warning("Idle fidget {}: {}", fidget.Name, failure.what());
    }
    _clipFor = &fidget;
    _clipStarted = IdleFidget::Started();
    return _clip ? &*_clip : nullptr;
}

// Adds the fidget's offset and turn to the gun's pose, scaled by the weight. Call it before Apply,
// which needs _pre and _post from the same frame.
void GunFidgetPlayer::PoseGun(const Fidget& fidget, float share, float weight, Pose& pose) {
    _pre = pose;
    Vector3 offset, angles;
    fidget.Move.At(share, offset, angles);
    // Wrapped before it is weighted: a finished spin of -360 becomes 0, whereas half of -360 would
    // leave the gun upside down.
    const Quaternion turned = pose.Rotation * Quaternion::Euler(FidgetTrack::Wrap(angles) * weight);
    pose.Position += offset * weight;
    if (fidget.AboutMiddle) {
        const Vector3 middle = (_rig.Grip + _rig.Muzzle) * 0.5f - _rig.Grip;
        // The pose turns the gun about its grip. This shift puts the point midway between grip and
        // muzzle back where it was, so the gun seems to turn about that.
        pose.Position += pose.Rotation * middle - turned * middle;
    }
    pose.Rotation = turned;
    _post = pose;
}

// Turns a pose held at the grip into one for the gun's origin. The grip point ends up at Grip +
// pose.Position whatever the rotation.
Pose GunFidgetPlayer::Origin(const WeaponRig& rig, const Pose& pose) {
    return {pose.Position + rig.Grip - pose.Rotation * rig.Grip, pose.Rotation};
}

// The order matters: the clip's hands are sampled first, the magazine then follows the left one,
// and the away motions fill in only hands the clip leaves free. The weight is applied to the hands
// last, because the away methods test the unscaled one.
GunFidgetPlayer::Hands GunFidgetPlayer::Apply(const Fidget& fidget, float share, float weight,
                                              const std::optional<Pose>& leftRest,
                                              const std::optional<Pose>& rightRest) {
    Hands hands;
    const ReloadClip* clip = ClipFor(fidget, rightRest, leftRest);
    if (!_root) return hands;

    // Where the gun would stand without this frame's fidget motion, with everything else that moved it since.
    const Pose placed = _root->LocalPose();
    // If the gun stands at X * post, this gives X * post * inverse(post) * pre = X * pre: the
    // fidget drops out, and sway or recoil in X stays.
    const Pose withoutFidget = placed * Origin(_rig, _post).Inverse() * Origin(_rig, _pre);

    if (clip) {
        const float slide = CurveAt(clip->Slide, share) * weight;
        const float lift = CurveAt(clip->Lift, share) * weight;
        const float cover = CurveAt(clip->Cover, share) * weight;
        // Built from the weighted values that PlayParts also gets, so hands and parts fade
        // together.
        const ReloadClip::AnchorOf anchors = AnchorsAt(*clip, slide, lift, cover);
        hands.Left = ReloadClip::Sample(clip->Left, share, anchors);
        hands.Right = ReloadClip::Sample(clip->Right, share, anchors);
        PlayParts(*clip, slide, lift, cover);
        CarryMag(*clip, share, weight, hands.Left, anchors, slide);
    }
    if (leftRest) LeftAway(fidget, share, *leftRest, placed, withoutFidget, hands.Left);
    if (rightRest) RightAway(fidget, share, *rightRest, placed, withoutFidget, hands.Right);
    hands.Left.Weight *= weight;
    hands.Right.Weight *= weight;
    return hands;
}

ReloadClip::AnchorOf GunFidgetPlayer::AnchorsAt(const ReloadClip& clip, float slide, float lift, float cover) const {
    // Holds this and the clip by reference, so it must not outlive the call to Apply.
    return [this, &clip, slide, lift, cover](ReloadClip::At at) {
        switch (at) {
            case ReloadClip::At::Mag:
                return _anchors.Mag + (clip.MagRidesSlide ? _rig.SlideTravel * slide : Vector3::Zero);
            case ReloadClip::At::Slide:
                return Quaternion::Euler(0.0f, 0.0f, lift * BoltLift) * _anchors.Slide + _rig.SlideTravel * slide;
            case ReloadClip::At::Cover:
                // Swings the grab point about the hinge, not about the gun's origin.
                return _rig.Hinge +
                       Quaternion::Euler(_rig.HingeOpen * cover, 0.0f, 0.0f) * (_anchors.Cover - _rig.Hinge);
            case ReloadClip::At::Port: return _anchors.Port;
            case ReloadClip::At::Muzzle: return _anchors.Muzzle;
            default: return _anchors.Rest;
        }
    };
}

void GunFidgetPlayer::PlayParts(const ReloadClip& clip, float slide, float lift, float cover) {
    // Posed from the rest pose each time, so nothing adds up over frames, and a curve back at 0
    // puts the part back.
    if (Node* part = _slide.Get(); part && (!clip.Slide.Empty() || !clip.Lift.Empty())) {
        part->SetLocalPose(_slideRest.Position + _rig.SlideTravel * slide,
                           _slideRest.Rotation * Quaternion::Euler(0.0f, 0.0f, lift * BoltLift));
    }
    if (Node* part = _extra.Get(); part && !clip.Cover.Empty())
        part->SetLocalRotation(_extraRest.Rotation * Quaternion::Euler(_rig.HingeOpen * cover, 0.0f, 0.0f));
}

// A magazine taken out rides the left hand, keeping the pose relative to it that it had when the hand took it.
void GunFidgetPlayer::CarryMag(const ReloadClip& clip, float share, float weight, const HandTarget& left,
                               const ReloadClip::AnchorOf& anchors, float slide) {
    Node* mag = _mag.Get();
    if (!mag) return;
    if (clip.GrabT >= 0.0f && clip.Carry1.Contains(share)) {
        // Where the hand was when it took the magazine, found again from the clip, so no grab pose
        // has to be stored.
        const HandTarget grab = ReloadClip::Sample(clip.Left, clip.GrabT, anchors);
        const Quaternion relative = left.Rot * grab.Rot.Inverse();
        const Vector3 carried = relative * grab.Pos;
        const Quaternion shown = Quaternion::Slerp(Quaternion::Identity, relative, weight);
        // At full weight this is the hand's motion since the grab, applied to the rest pose. With
        // no turn, a hand 35 mm further out moves the magazine 35 mm, and 17.5 mm at half weight.
        mag->SetLocalPose((left.Pos - carried) * weight + shown * _magRest.Position, shown * _magRest.Rotation);
        _partsMoved = true;
    } else if (clip.MagRidesSlide) {
        mag->SetLocalPose(_magRest.Position + _rig.SlideTravel * slide, _magRest.Rotation);
        _partsMoved = true;
    } else if (_partsMoved) {
        // Put back once; after that the magazine is left alone until a clip moves it again.
        mag->SetLocalPose(_magRest);
        _partsMoved = false;
    }
}

void GunFidgetPlayer::LeftAway(const Fidget& fidget, float share, const Pose& rest, const Pose& placed,
                               const Pose& withoutFidget, HandTarget& left) const {
    // A hand that the clip is using stays with the clip.
    if (fidget.LeftAway.Empty() || left.Weight > 0.0f) return;
    const float away = fidget.LeftAway.At(share);
    if (away <= 0.0f) return;
    const float h = SmoothStep(Clamp01(away));
    // The start is where the hand would hold the gun had the fidget not moved it, so the gun's own
    // swing does not drag the hand along.
    const Vector3 from = withoutFidget.TransformPoint(rest.Position);
    // The sine is 0 at both ends and 1 half way, so the bow changes neither the start nor the
    // goal.
    const Vector3 to = from + (fidget.LeftAwayAt - from) * h + AwayBulge * std::sin(h * std::numbers::pi_v<float>);
    const Quaternion held = withoutFidget.Rotation * rest.Rotation;
    const Quaternion turned = Quaternion::Slerp(held, Quaternion::AngleAxis(AwayPitch, Vector3::Right) * held, h);
    // Converted back into the frame of the gun as it now stands, like the clip's targets.
    left = {.Pos = placed.InverseTransformPoint(to),
            .Rot = placed.Rotation.Inverse() * turned,
            .Weight = Clamp01(AwayWeightRate * away),
            .Curl = LeftAwayCurl - LeftAwayOpen * h,
            .Radius = AwayRadius};
}

void GunFidgetPlayer::RightAway(const Fidget& fidget, float share, const Pose& rest, const Pose& placed,
                                const Pose& withoutFidget, HandTarget& right) const {
    if (fidget.RightAway.Empty() || right.Weight > 0.0f) return;
    const float away = fidget.RightAway.At(share);
    if (away <= 0.0f) return;
    Vector3 drift, unusedTurn;
    fidget.RightFree.At(share, drift, unusedTurn);
    // Unlike the left hand, this one has no goal to travel to. It stays where the grip would be
    // without the fidget, plus a small drift, while the gun moves away from it.
    right = {.Pos = placed.InverseTransformPoint(withoutFidget.TransformPoint(rest.Position) + drift),
             .Rot = placed.Rotation.Inverse() * (withoutFidget.Rotation * rest.Rotation),
             .Weight = away,
             .Curl = RightFreeCurl - RightFreeOpen * Clamp01(away),
             .Radius = AwayRadius};
}

// Puts a moved magazine back when the fidget is dropped midway. If its node is gone, only the flag
// is cleared.
void GunFidgetPlayer::Release() {
    if (Node* mag = _mag.Get(); mag && _partsMoved) mag->SetLocalPose(_magRest);
    _partsMoved = false;
}

}  // namespace OstrelKethra::Client
