/*
 * Moves the held weapon's parts to match arms that are already posed: it reads the left hand's
 * frame and the fingers, so it has to run after them. The reload's progress T, set against the
 * times in its clip, drives the ammo, magazine and crossbow passes, and the rack pass stands aside
 * while a reload runs. Magazines and racked parts are placed from stored rest poses, not from
 * where they last were, so their movement does not add up over frames. The shot count and the
 * spent flag belong to the caller and are changed here.
 */
#include "avatar/arms/WeaponAfterPose.h"

#include <cmath>

#include "avatar/driver/AvatarStates.h"
#include "avatar/driver/CharacterLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/render/Renderer.h"
#include "shared/combat/Weapons.h"
#include "weapons/WeaponModels.h"
#include "weapons/bows/CrossbowParts.h"

namespace OstrelKethra::Client {
namespace {

constexpr float StringHooked = 0.18f;    // Of a crossbow's reload: the left hand takes the string...
constexpr float StringSpanned = 0.47f;   // ...and latches it.
constexpr float BoltHandleLift = 60.0f;  // Degrees at a full lift.
constexpr Vector3 HiddenCopyAt{0.0f, -520.0f, 0.0f};
constexpr float RifleCarryStart = 0.25f;
constexpr float RifleCarryStep = 0.02f;

// An item without stats, or with a magazine below two, counts as holding one round.
int CapacityOf(ItemId item) {
    const Shared::WeaponStats* stats = Shared::Weapons::Get(item);
    return stats && stats->MagSize >= 2 ? stats->MagSize : 1;
}

}  // namespace

// The world offset from the magazine's place on the weapon to the left hand's frame. Added to a
// part's rest position, it makes the part follow the hand. The caller checks that there is a left
// hand.
Vector3 WeaponAfterPose::HandShift(const HeldArms& gear, const Node& held) const {
    return gear.LeftHand->Frame->Position() - held.TransformPoint(gear.HeldSpec.Mag);
}

void WeaponAfterPose::AmmoAfterPose(const HeldArms& gear, ItemId held, const Reload& reload, int& shots) {
    // The count is kept before the held object is looked at, so it resets even when there is no
    // model to show it on.
    if (held != _ammoItem) {
        _ammoItem = held;
        shots = 0;
        _ammoWasReloading = false;
    } else if (_ammoWasReloading && !reload.Running()) {
        // The first pass after a reload stops running; one that was broken off counts the same as
        // one that ended.
        shots = 0;
    }
    _ammoWasReloading = reload.Running();

    Node* object = gear.HeldObject;
    if (!object || !WeaponModels::Has(held)) return;
    const int capacity = CapacityOf(held);
    const ReloadClip* clip = reload.Clip;
    Node* mag = nullptr;
    switch (WeaponModels::Get(held).Rig.Style) {
        case ReloadStyle::Belt: {
            int rounds = capacity - shots;
            if (reload.Running() && clip) {
                // Late in a reload both times may have passed, so the full belt is tested first.
                // With a capacity of 100 and 30 shots fired, the belt shows 70, then 0 from
                // DropAt, then 100 from Hide.To.
                if (clip->Hide.IsSet() && reload.T >= clip->Hide.To)
                    rounds = capacity;
                else if (clip->DropAt >= 0.0f && reload.T >= clip->DropAt)
                    rounds = 0;
            }
            WeaponModels::ShowBelt(object, rounds, capacity);
            mag = WeaponModels::FindPart(object, "Mag");
            break;
        }
        case ReloadStyle::Rocket: {
            mag = WeaponModels::FindPart(object, "Mag");
            if (!mag) return;
            // Outside a reload the rocket shows only until the first shot. During one it shows
            // from Hide.To on, or throughout if there is no clip.
            const bool loaded =
                reload.Running() ? !clip || (clip->Hide.IsSet() && reload.T >= clip->Hide.To) : shots == 0;
            if (mag->ActiveSelf() != loaded) mag->SetActive(loaded);
            break;
        }
        default: return;
    }
    if (mag) CarryMag(*mag, gear, reload);
}

void WeaponAfterPose::CarryMag(Node& mag, const HeldArms& gear, const Reload& reload) {
    auto rest = _magRest.find(mag.InstanceId());
    if (rest == _magRest.end()) {
        // The whole map is dropped once it holds 17 entries, so nodes of past weapons cannot pile
        // up. It is cleared before the insertion, which keeps `rest` valid.
        if (_magRest.size() > MostMagazines) _magRest.clear();
        rest = _magRest.emplace(mag.InstanceId(), mag.LocalPose()).first;
    }
    const ReloadClip* clip = reload.Clip;
    const bool carried = clip && reload.Running() && gear.LeftHand && gear.HeldObject &&
                         (clip->Carry1.Contains(reload.T) || clip->Carry2.Contains(reload.T));
    if (!carried) {
        mag.SetLocalPose(rest->second);
        return;
    }
    // The hand's shift is a world vector, so the rest position is taken to world space first. Only
    // the position follows the hand.
    const Vector3 atRest = mag.Parent() ? mag.Parent()->TransformPoint(rest->second.Position) : rest->second.Position;
    mag.SetPosition(atRest + HandShift(gear, *gear.HeldObject));
}

void WeaponAfterPose::CrossbowAfterPose(const HeldArms& gear, const Reload& reload, bool& spent) {
    Node* root = CrossbowParts::RootOf(gear.HeldObject);
    if (!root) return;
    // The finger lookup is done once for both hands, at the first crossbow held.
    if (!_leftFingersSet) {
        _leftFingers = StringFingers::Of(_skeleton, true);
        _rightFingers = StringFingers::Of(_skeleton, false);
        _leftFingersSet = true;
    }
    using CrossbowParts::StringState;
    StringState state = spent ? StringState::Slack : StringState::Spanned;
    bool onRail = !spent;
    const ReloadClip* clip = reload.Clip;
    if (reload.Running()) {
        if (reload.T < StringHooked) {
            state = StringState::Slack;
        } else if (reload.T < StringSpanned) {
            // Without left fingers there is nothing to draw the string to, so it stays slack until
            // it is latched.
            state = _leftFingers.Valid() ? StringState::Pulled : StringState::Slack;
        } else {
            state = StringState::Spanned;
            // Cleared at the latch rather than at the reload's end: a reload broken off at 0.5
            // leaves the string spanned, one broken off at 0.4 leaves `spent` as it was.
            spent = false;
        }
        // Through a reload the bolt stays off the rail until its carry has ended, and for the
        // whole reload if the clip has no second carry.
        onRail = clip && clip->Carry2.IsSet() && reload.T >= clip->Carry2.To;
    }

    std::optional<Pose> inHand;
    if (reload.Running() && clip && clip->Carry2.Contains(reload.T) && gear.LeftHand) {
        if (const std::optional<Pose> rest = CrossbowParts::BoltRest(root))
            inHand = Pose{rest->Position + HandShift(gear, *gear.HeldObject), rest->Rotation};
    }
    // The root only fills the argument here; the state is not Pulled when the left fingers are
    // missing.
    const Vector3 left = _leftFingers.Valid() ? _leftFingers.Point() : root->Position();
    const std::optional<Vector3> right = _rightFingers.Valid() ? std::optional(_rightFingers.Point()) : std::nullopt;
    CrossbowParts::String(root, state, left, right);
    CrossbowParts::Bolt(root, onRail, inHand);
}

void WeaponAfterPose::RackAfterPose(const HeldArms& gear, ThirdPersonRack& rack, const Reload& reload) {
    const ReloadClip* clip = rack.Clip();
    Node* object = gear.HeldObject;
    if (!rack.Timing().Running() || !clip || reload.Running() || !object || !WeaponModels::Has(gear.HeldItem)) return;
    ThirdPersonRack::Parts& parts = rack.MovingParts();
    // The parts belong to one object, so they are found again when another is held.
    if (parts.Of.Get() != object) rack.FindParts(*object);

    const float p = Max(0.0f, rack.Timing().Progress());
    const float slide = clip->Slide.Empty() ? 0.0f : clip->Slide.At(p);
    const float lift = clip->Lift.Empty() ? 0.0f : clip->Lift.At(p);
    const WeaponRig& rig = WeaponModels::Get(gear.HeldItem).Rig;
    if (Node* part = parts.Slide) {
        // Both movements start from the rest pose; a lift of 0.5 turns the handle 30 degrees about
        // its own z axis.
        part->SetLocalPose(parts.SlideRest.Position + rig.SlideTravel * slide,
                           parts.SlideRest.Rotation * Quaternion::Euler(0.0f, 0.0f, BoltHandleLift * lift));
    }
    if (Node* part = parts.Extra; part && !clip->Cover.Empty())
        part->SetLocalRotation(parts.ExtraRest.Rotation * Quaternion::Euler(rig.HingeOpen * clip->Cover.At(p), 0, 0));
    if (Node* part = parts.Cylinder; part && !clip->Spin.Empty())
        part->SetLocalRotation(parts.CylinderRest * Quaternion::Euler(0.0f, 0.0f, clip->Spin.At(p)));
    if (Node* part = parts.Mag; part && clip->MagRidesSlide && rig.Style == ReloadStyle::Breech)
        part->SetLocalPosition(parts.MagRest.Position + rig.SlideTravel * slide);
}

std::optional<Quaternion> WeaponAfterPose::RifleIdleHand(const CharacterEntry* entry,
                                                         const std::shared_ptr<const AnimatorController>& controller) {
    // Failed measurements are remembered too, so a model without the state or the hand bone is not
    // cloned again. The key is the model alone: the first controller measured with decides the
    // result for later ones.
    static std::map<const Node*, std::optional<Quaternion>> measured;
    if (!entry || !entry->Prefab || !controller) return std::nullopt;
    const Node* model = entry->Prefab;
    if (const auto known = measured.find(model); known != measured.end()) return known->second;

    Node* copy = model->Clone();
    copy->SetPose(HiddenCopyAt, Quaternion::Identity);
    copy->ForEachComponent<Renderer>([](Renderer& renderer) { renderer.SetEnabled(false); });
    std::optional<Quaternion> hand;
    if (auto* animator = copy->GetComponent<Animator>()) {
        constexpr int RifleCarry = AvatarStates::H("LocomotionRifle");
        animator->SetController(controller);
        // The copy's renderers are off, so its bones must move without regard to what is visible.
        animator->Culling = AnimatorCulling::AlwaysAnimate;
        Node* bone = animator->Bone(HumanBone::RightHand);
        if (animator->HasState(AvatarStates::LBase, RifleCarry) && bone) {
            animator->Play(AvatarStates::LBase, RifleCarry, RifleCarryStart);
            animator->Evaluate(0.0f);
            animator->Evaluate(RifleCarryStep);
            hand = copy->Rotation().Inverse() * bone->Rotation();
        }
    }
    copy->DestroyNow();
    measured[model] = hand;
    return hand;
}

}  // namespace OstrelKethra::Client
