// Reloads as the player sees them: the clip that is played, the hands and parts it moves, the old magazine that falls
// away, and the parts at rest when no clip plays.
#include <algorithm>
#include <cmath>

#include "audio/GameAudio.h"
#include "base/Log.h"
#include "base/Math.h"
#include "effects/WeaponFx.h"
#include "firstperson/ViewModel.h"
#include "firstperson/gun/GunPoses.h"
#include "firstperson/gun/WeaponView.h"
#include "hands/hold/HoldSpec.h"
#include "meshes/motion/Ease.h"
#include "net/client/GameClient.h"
#include "platform/math/Rand.h"
#include "shared/core/Items.h"
#include "weapons/clips/FpClip.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ShortestReload = 0.3f;
constexpr float BoltLift = 60.0f;  // Degrees of a bolt handle at full lift.
constexpr float DroppedLife = 1.2f;
constexpr float DropGravity = 15.0f;
constexpr Vector3 HandDropDirection{-0.3f, -1.0f, -0.2f};
constexpr float MagSeated = 0.002f;  // Metres that a magazine may stand off its seat and still be in.

// In gun space, for a camera-space point.
Vector3 IntoGun(const Node& root, Vector3 point) {
    // With no parent there is no local pose to undo, so the point comes back unchanged.
    if (!root.Parent()) return point;
    return root.LocalRotation().Inverse() * (point - root.LocalPosition());
}

// Where the hands hold the gun at rest, in its space.
struct RestHands {
    Pose Grip;        // Of the firing hand.
    Vector3 Support;  // Where the other hand waits.
};

// Where the view model has its hands on the gun; where the gun's hold puts them, for a hand it has not.
RestHands HandsOn(const WeaponRig& rig, bool handgun) {
    const HoldSpec spec = HoldSpec::For(rig.Id);
    const Vector3 axis = spec.Axis.LengthSq() <= 1e-6f ? Vector3::Up : spec.Axis.Normalized();
    // The knuckle direction is made square to the grip axis, so that the rotation built from both
    // keeps the axis exactly. If nothing is left after that, Forward stands in.
    Vector3 knuckle = handgun ? Vector3::Forward : spec.Knuckle;
    knuckle -= axis * Vector3::Dot(axis, knuckle);
    knuckle = knuckle.LengthSq() < 1e-6f ? Vector3::Forward : knuckle.Normalized();
    RestHands hands{{spec.Grip + rig.Grip, Quaternion::LookRotation(axis, -knuckle)}, rig.Support};
    if (const ViewModel* model = ViewModel::Main()) {
        Pose grip;
        // Each hand is replaced on its own, so one may come from the view model while the other
        // keeps the hold's value.
        if (model->GunRestGrip(false, grip)) hands.Grip = grip;
        if (model->GunRestGrip(true, grip)) hands.Support = grip.Position;
    }
    return hands;
}

}  // namespace

void WeaponView::StartReload(float seconds) {
    if (!_cur) return;
    const WeaponRig& rig = _cur->Rig();
    _reloadT = 0.0f;
    _reloadDur = std::max(ShortestReload, seconds);
    const int loaded = Mag(_slot);
    _reloadFromEmpty = loaded == 0;
    const int carried = _client.Inv.CountOf(Items::Get(_cur->Item).Ammo);
    // A baked track is tried first; the clip built from the rig is only the fallback.
    std::optional<ReloadClip> clip = BakedReload(rig, _cur->Handgun, _reloadFromEmpty);
    if (!clip) {
        // What fits is capped by what is carried: a magazine of 8 with 3 loaded and 2 rounds
        // carried gives min(5, 2) = 2.
        const int rounds = std::min(_cur->W->MagSize - loaded, carried);
        clip = ReloadClip::For(rig, _cur->Handgun, _reloadFromEmpty, rounds);
    }
    _clip = std::move(clip);
    _clipIsRack = false;
    // PlayMag compares the drop moment with this value, so one left over from an earlier clip
    // could swallow the new clip's drop.
    _clipPrevT = 0.0f;
    GameAudio::Reload(_cur->Item, _reloadDur, _reloadFromEmpty);
    _cycleT = -1.0f;
}

void WeaponView::FinishReload() {
    // The clock and clip are cleared before the check for a gun, so a reload that ends with
    // nothing in hand still leaves no clip behind.
    _reloadT = -1.0f;
    _clip.reset();
    if (!_cur) return;
    // What is carried now: when the server has already finished the reload, those rounds are in the magazine.
    const int carried = _client.Inv.CountOf(Items::Get(_cur->Item).Ammo);
    // With a size of 30, 12 loaded and 10 carried this predicts 22. If the server has already
    // moved those rounds, 22 loaded and 0 carried give 22 again, so nothing counts twice.
    SetPredicted(_slot, std::min(_cur->W->MagSize, Mag(_slot) + carried));
    _slideHeld = false;
    _slide = 0.0f;
    // The clip may have ended while it hid the magazine, and ResetParts restores only its pose,
    // not its visibility.
    GunObject::Show(_cur->Mag, true);
}

// Gives nothing when the rig has no track name, the clip is not found or the conversion throws;
// StartReload then builds a clip instead.
std::optional<ReloadClip> WeaponView::BakedReload(const WeaponRig& rig, bool handgun, bool fromEmpty) const {
    if (!_cur) return std::nullopt;
    const std::string_view name = ReloadClip::TrackFor(rig, handgun);
    const FpClip* baked = name.empty() ? nullptr : FpClip::Get(name);
    if (!baked) return std::nullopt;

    const RestHands hands = HandsOn(rig, handgun);
    const Vector3 rest = hands.Support;
    const Gun& gun = *_cur;
    // These anchors are for the gun at rest: unlike those from Anchors, they ignore slide travel,
    // bolt lift and cover angle. A place without its own case, such as the pouch, gets the rig's
    // support point.
    const ReloadClip::AnchorOf anchor = [&gun, &rig, rest](ReloadClip::At at) {
        switch (at) {
            case ReloadClip::At::Rest: return rest;
            case ReloadClip::At::Mag: return gun.MagGrab;
            case ReloadClip::At::Slide: return gun.SlideGrab;
            case ReloadClip::At::Cover: return gun.CoverGrab;
            case ReloadClip::At::Port: return rig.Eject;
            case ReloadClip::At::Muzzle: return gun.Muzzle;
            default: return rig.Support;
        }
    };
    const HandPoses::Entry* entry = HandPoses::Get(gun.Item);
    // Gives the gun's root in camera space at a moment of the clip. The tilt goes onto the rest
    // pose first and the clip's own movement on top of it; the root position is worked out last
    // because it depends on the finished rotation.
    const ReloadClip::GunInCamera inCamera = [&rig, entry, handgun](const ReloadClip& clip, float share) {
        Pose pose = GunPoses::RestPose(rig, entry, 0.0f);
        GunPoses::TiltFor(rig, handgun, clip.Tilt.At(share), pose, true);
        if (const std::optional<Pose> moved = clip.GunAt(share)) {
            pose.Position += moved->Position;
            pose.Rotation = moved->Rotation * pose.Rotation;
        }
        return Pose{GunPoses::RootOf(rig, pose), pose.Rotation};
    };
    try {
        return ReloadClip::FromTrack(baked, rig, handgun, fromEmpty, anchor, hands.Grip, inCamera);
    } catch (const std::exception& failure) {
        Log::Warning("Baked reload: {}", failure.what());
        return std::nullopt;
    }
}

// Needs both a gun and a clip. The returned function refers to them and to the rig, so it must be
// used before any of them is replaced. The pouch, lift and cover are fixed when it is made, while
// the slide is the caller's, which lets PlayMag ask about the moment of the grab.
ReloadClip::AnchorOf WeaponView::Anchors(const WeaponRig& rig, const Vector3& pouch, float slide) const {
    const Gun& gun = *_cur;
    const ReloadClip& clip = *_clip;
    const float share = ClipShare(Reloading());
    const float lift = clip.Lift.Empty() ? 0.0f : clip.Lift.At(share);
    const float cover = clip.Cover.Empty() ? 0.0f : clip.Cover.At(share);
    const Vector3 pouchInGun = IntoGun(*gun.Root, pouch);
    return [&gun, &rig, &clip, pouchInGun, slide, lift, cover](ReloadClip::At at) {
        switch (at) {
            case ReloadClip::At::Mag:
                return gun.MagGrab + (clip.MagRidesSlide ? rig.SlideTravel * slide : Vector3::Zero);
            case ReloadClip::At::Pouch: return pouchInGun;
            case ReloadClip::At::Slide:
                // The handle is turned before the travel is added, so the bolt still runs back
                // along the rig's own line. A lift of 0.5 turns it 30 degrees.
                return Quaternion::Euler(0.0f, 0.0f, lift * BoltLift) * gun.SlideGrab + rig.SlideTravel * slide;
            case ReloadClip::At::Cover:
                // The grab point turns about the hinge, not the gun's origin: the hinge is
                // subtracted, the rest rotated and the hinge added back. A cover of 0 gives the
                // grab point itself.
                return rig.Hinge + Quaternion::Euler(rig.HingeOpen * cover, 0.0f, 0.0f) * (gun.CoverGrab - rig.Hinge);
            case ReloadClip::At::Port: return rig.Eject;
            case ReloadClip::At::Muzzle: return gun.Muzzle;
            default: return Vector3::Zero;
        }
    };
}

// The order matters: PlayMag reads the left hand set just before it, and the previous share is
// stored last because PlayMag needs the old one to notice the drop moment.
void WeaponView::PlayClip(const WeaponRig& rig, float share) {
    const ReloadClip& clip = *_clip;
    const float slide = clip.Slide.Empty() ? 0.0f : clip.Slide.At(share);
    const float lift = clip.Lift.Empty() ? 0.0f : clip.Lift.At(share);
    const float cover = clip.Cover.Empty() ? 0.0f : clip.Cover.At(share);

    if (Node* part = _cur->Slide.Get()) {
        float travel = _slideHeld ? 1.0f : Ease::OutQuad(Clamp01(_slide));
        // Only a reload lets a locked slide go: a rack of a gun drawn empty leaves it back.
        if (_slideHeld && share > 0.5f && !clip.Slide.Empty() && Reloading()) _slideHeld = false;
        // A slide track replaces the firing motion, but a slide still locked back stays at full
        // travel. With the track at 0.2, a locked slide is drawn at 1, and at 0.2 once it has been
        // let go above.
        if (!clip.Slide.Empty()) travel = std::max(slide, _slideHeld ? 1.0f : 0.0f);
        part->SetLocalPose(_cur->SlideRest.Position + rig.SlideTravel * travel,
                           _cur->SlideRest.Rotation * Quaternion::Euler(0.0f, 0.0f, lift * BoltLift));
    }
    if (Node* part = _cur->Extra.Get())
        part->SetLocalRotation(_cur->ExtraRest.Rotation * Quaternion::Euler(rig.HingeOpen * cover, 0.0f, 0.0f));

    LeftHand = ReloadClip::Sample(clip.Left, share, Anchors(rig, PouchLeft, slide));
    RightHand = ReloadClip::Sample(clip.Right, share, Anchors(rig, PouchRight, slide));
    PlayMag(rig, share, slide);
    _clipPrevT = share;
}

// Places the magazine on its seat, on the moving slide or in the left hand, and lets a copy fall
// once at the drop moment.
void WeaponView::PlayMag(const WeaponRig& rig, float share, float slide) {
    Node* mag = _cur->Mag.Get();
    if (!mag) return;
    const ReloadClip& clip = *_clip;
    Quaternion relative = Quaternion::Identity;
    Vector3 offset = clip.MagRidesSlide ? rig.SlideTravel * slide : Vector3::Zero;
    if ((clip.Carry1.Contains(share) || clip.Carry2.Contains(share)) && clip.GrabT >= 0.0f) {
        const float grabSlide = clip.Slide.Empty() ? 0.0f : clip.Slide.At(clip.GrabT);
        const HandTarget grab = ReloadClip::Sample(clip.Left, clip.GrabT, Anchors(rig, PouchLeft, grabSlide));
        // The magazine keeps the place in the hand that it had at the grab. This is the movement
        // that carries the hand from its grab pose to its present one, applied to the rest pose: a
        // hand that has only sunk 0.2 since then gives no turn and an offset of 0.2 down.
        relative = LeftHand.Rot * grab.Rot.Inverse();
        offset = LeftHand.Pos - relative * grab.Pos;
    }
    // True only in the frame that crosses the moment: with a drop at 0.3, going from 0.28 to 0.31
    // fires, and the next frame starts from 0.31 and does not. This comes before the visibility
    // change below, since Drop ignores a hidden magazine and the clip may hide it at the same
    // moment.
    if (clip.DropAt >= 0.0f && share >= clip.DropAt && clip.DropAt > _clipPrevT && ReloadFreeze < 0.0f) {
        if (clip.DropFree)
            Drop(*mag, rig.MagOut, 0.9f);
        else
            Drop(*mag, HandDropDirection, 1.6f);
    }
    // A launcher or flare gun drawn empty has no shell to show while it is racked.
    const bool noShell = (_cur->W->Projectile || _cur->W->Flare) && !Reloading() && Mag(_slot) == 0;
    GunObject::Show(mag, !noShell && !clip.Hide.Contains(share));
    mag->SetLocalPose(offset + relative * _cur->MagRest.Position, relative * _cur->MagRest.Rotation);
}

bool WeaponView::MagAway() const {
    const Node* mag = _cur ? _cur->Mag.Get() : nullptr;
    if (!mag || !Reloading()) return false;
    // Squared lengths are compared, so 1 mm off the seat still counts as in and 3 mm as away.
    return !mag->ActiveSelf() ||
           Vector3::DistanceSq(mag->LocalPosition(), _cur->MagRest.Position) > Square(MagSeated) ||
           !Quaternion::Approximately(mag->LocalRotation(), _cur->MagRest.Rotation);
}

// Needs a gun. The slide does not simply go to rest: it still shows the lock and the firing
// motion, as in PlayClip without a slide track.
void WeaponView::ResetParts(const WeaponRig& rig) {
    LeftHand = RightHand = HandTarget::None;
    if (Node* mag = _cur->Mag.Get()) mag->SetLocalPose(_cur->MagRest);
    if (Node* extra = _cur->Extra.Get()) extra->SetLocalRotation(_cur->ExtraRest.Rotation);
    if (Node* slide = _cur->Slide.Get()) {
        const float travel = _slideHeld ? 1.0f : Ease::OutQuad(Clamp01(_slide));
        slide->SetLocalPose(_cur->SlideRest.Position + rig.SlideTravel * travel, _cur->SlideRest.Rotation);
    }
}

void WeaponView::Drop(Node& mag, Vector3 direction, float speed) {
    if (!mag.ActiveInHierarchy()) return;
    Node* copy = mag.Clone(_root);
    // The copy hangs under the view root, so its world pose is set again to start exactly where
    // the magazine is.
    copy->SetPose(mag.Position(), mag.Rotation());
    const Vector3 way = direction.Length() <= 1e-5f ? Vector3::Zero : direction.Normalized();
    // The direction is given in the space of the magazine's parent and goes through world space
    // into the root's, where the copy moves.
    const Vector3 inCamera = _root->InverseTransformDirection(mag.Parent()->TransformDirection(way));
    _dropped.push_back({copy,
                        inCamera * speed,
                        {Rand::Range(-90.0f, 90.0f), Rand::Range(-40.0f, 40.0f), Rand::Range(-120.0f, 120.0f)},
                        0.0f});
}

void WeaponView::UpdateDropped(float dt) {
    // A freeze stops ageing as well as movement, so frozen pieces do not vanish.
    const float step = WeaponFx::Freeze ? 0.0f : dt;
    // Worked out anew on each call, because the pieces move in the root's space and gravity must
    // stay vertical when the view turns.
    const Vector3 down = _root->InverseTransformDirection(Vector3::Down);
    for (auto it = _dropped.rbegin(); it != _dropped.rend();) {
        Dropped& dropped = *it;
        dropped.Age += step;
        dropped.V += down * DropGravity * step;
        Node* copy = dropped.Go.Get();
        if (copy) {
            copy->SetLocalPose(copy->LocalPosition() + dropped.V * step,
                               Quaternion::Euler(dropped.Spin * step) * copy->LocalRotation());
        }
        if (copy && dropped.Age <= DroppedLife) {
            ++it;
            continue;
        }
        if (copy) copy->Destroy();
        // The base of a reverse iterator lies one past its element, so the next one's base is the
        // element itself. Turned back, the result of the erase points at the entry before it,
        // which is the next to visit.
        it = decltype(it)(_dropped.erase(std::next(it).base()));
    }
}

}  // namespace OstrelKethra::Client
