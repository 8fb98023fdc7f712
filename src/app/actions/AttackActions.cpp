/*
 * Turns the attack button into one action. `Attack` runs in each frame that the button is held and
 * offers the press to the gun, then to the ranged weapons, then, once the attack clock is ready,
 * to the hammer or the hotbar item. Those last two start the next wait before they act, so that a
 * refusal is paced like a success.
 */
#include "app/actions/AttackActions.h"

#include "app/Notices.h"
#include "app/actions/AimTargets.h"
#include "app/actions/AttackClock.h"
#include "app/actions/GunActions.h"
#include "app/actions/RangedActions.h"
#include "net/client/GameClient.h"
#include "shared/combat/Melee.h"
#include "shared/core/Gathering.h"
#include "shared/core/HeldItems.h"
#include "shared/world/building/Build.h"
#include "shared/world/motion/Swim.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float BuildSeconds = 0.35f;
constexpr float FistSeconds = 0.6f;
constexpr float NoFuelSeconds = 0.5f;
constexpr float SwimToastSeconds = 2.0f;

}  // namespace

bool AttackActions::AttackedThisFrame() const {
    return _lastAttackFrame == Time::FrameCount();
}

void AttackActions::Attack() {
    // Fresh means that the frame before had no attack: after one in frame 10, frame 11 continues
    // it and frame 12 is a new press. The frame is noted before the early returns, so a press held
    // through them does not turn fresh later.
    const bool fresh = _lastAttackFrame + 1 < Time::FrameCount();
    _lastAttackFrame = Time::FrameCount();
    if (!_play.InGame()) return;

    if (_play.Swimming() && !Swim::CanUse(_play.HotbarStack().Item)) {
        // `fresh` is tested first, so a held button does not use up the shared repeat interval.
        if (fresh && _notices.MayRepeat(SwimToastSeconds)) {
            _notices.ShowToast("В воде руки заняты — сначала выберитесь на берег");
        }
        return;
    }
    if (_play.HoldingGun()) return _gun.FireGun(fresh);
    // The ranged weapons come before the clock is asked, so they are not held back by it here.
    if (_ranged.RangedAttack() || !_clock.AttackReady()) return;
    if (_play.BuildMode()) {
        BuildOrRepair();
    } else {
        UseHotbarItem();
    }
}

void AttackActions::BuildOrRepair() {
    _clock.WaitToAttack(BuildSeconds);
    if (_aim.HasGhost && _aim.GhostResult == BuildResult::Ok) {
        _play.Client->SendBuild(_play.BuildKind(), _aim.GhostHit, _aim.GhostFacing);
        _play.View->PlayMelee(ItemId::Hammer, 0.0f);
    } else if (_aim.HammerTarget) {
        _play.Client->SendHammer(HammerOp::Repair);
        _play.View->PlayMelee(ItemId::Hammer, Build::HammerRange);
    } else {
        _notices.ShowToast(
            std::string(_aim.HasGhost ? Build::ResultText(_aim.GhostResult) : "Наведитесь на землю поблизости"));
    }
}

void AttackActions::UseHotbarItem() {
    const ItemStack stack = _play.HotbarStack();
    const ItemDef& item = Items::Get(stack.Item);
    // Armour is not swung as fists even where it cannot be held: it keeps its own cooldown, and
    // its action is sent without an animation.
    const bool fists = stack.IsEmpty() || (item.Use != ItemUse::Armor && !HeldItems::Holdable(stack.Item));
    _clock.WaitToAttack(fists ? FistSeconds : item.Cooldown);
    if (!fists && !CheckFuel(stack.Item)) return;

    _play.Client->SendAction(_play.HotbarSlot);
    // The action is still sent for a dead player; only the animation is left out.
    if (_play.Client->Dead) return;
    if (fists) {
        Swing(ItemId::None, FistRange);
    } else {
        PlayUseOf(stack.Item);
    }
}

bool AttackActions::CheckFuel(ItemId item) {
    const ItemId fuel = Melee::FuelOf(item);
    if (fuel == ItemId::None || _play.Client->Inv.CountOf(fuel) > 0) return true;
    // An empty tool sends no action, and this wait spaces out the hint while the button is held.
    _clock.WaitToAttack(NoFuelSeconds);
    _notices.ShowReachHint("Нет горючего: " + Items::LowerName(fuel));
    return false;
}

void AttackActions::PlayUseOf(ItemId item) {
    const ItemDef& def = Items::Get(item);
    WorldView& view = *_play.View;
    switch (def.Use) {
        case ItemUse::Melee: return Swing(item, def.Range);
        case ItemUse::Ranged:
            // An item that names no ammunition is taken to fire `ItemId::Ammo`. With none in the
            // pack, nothing is played.
            if (_play.Client->Inv.CountOf(def.Ammo != ItemId::None ? def.Ammo : ItemId::Ammo) > 0)
                view.PlayAttack(true);
            return;
        case ItemUse::Food:
        case ItemUse::Heal:
        case ItemUse::Drink: return view.PlayUse();
        case ItemUse::Explosive: return view.PlayAttack(false);
        case ItemUse::Hammer: return view.PlayMelee(ItemId::Hammer, def.Range);
        case ItemUse::Resource:
        case ItemUse::Armor: return;
    }
}

void AttackActions::Swing(ItemId item, float range) {
    const std::optional<float> distance = _aim.AimTargetDistance(ReachHintDistance);
    _play.View->PlayMelee(item, range);
    // No hint for a swing at empty air: without a target within `ReachHintDistance` there is no
    // distance to compare.
    if (distance && *distance > Gathering::WorldReach(item, range)) _notices.ShowReachHint("Слишком далеко");
}

}  // namespace OstrelKethra::Client
