#include "avatar/driver/HeldSwitch.h"

#include "avatar/driver/AvatarStates.h"
#include "avatar/driver/PlayerAvatar.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {

using namespace AvatarStates;

bool HeldSwitch::Instant() const {
    return Held == ItemId::Count || _avatar.Motion().Swimming || _avatar.Seated() ||
           _avatar.CameraDistance() >= PlayerAvatar::DetailRange || _avatar.Base().Dead;
}

void HeldSwitch::BeginSwitch(ItemId item) {
    WantHeld = item;
    if (Instant()) {
        SetHeldItem(item);
        Stow = 0.0f;
        Now = Phase::Idle;
        DrawnFrom.reset();
    } else if (HoldsItem()) {
        Now = Phase::PuttingAway;
    } else {
        SetHeldItem(item);
        const bool drawing = item != ItemId::None;
        Stow = drawing ? 1.0f : 0.0f;
        Now = drawing ? Phase::Drawing : Phase::Idle;
        BeginDraw();
    }
}

// The hand that held the item put away, where it is not the main hand of the one drawn next. The bow's drawing hand is
// one too: the bow's own solve lets it go while the bow comes off the back and takes it onto the string only over the
// draw's last sixth, so that left to that solve it went from the item put away on the back to the clip's pose in one
// frame, 74-77 cm where a spear or a pickaxe was put away.
bool HeldSwitch::LeavesFree(bool leftHeld) const {
    return Spec.LeftMain != leftHeld;
}

void HeldSwitch::BeginDraw() {
    DrawnFrom.reset();
    if (Now == Phase::Drawing) DrawnFrom = _avatar.Shown().Of(Spec.LeftMain);
    StartDraw();
}

void HeldSwitch::Forget() {
    Held = WantHeld = ItemId::Count;
    Stow = 0.0f;
    Now = Phase::Idle;
    DrawnFrom.reset();
}

void HeldSwitch::SetHeldItem(ItemId item) {
    Held = item;
    Spec = HoldSpec::ForBody(item);
    Hold = Spec.Class;
    HeldArms& arms = _avatar.Arms();
    arms.HeldItem = item == ItemId::Count ? ItemId::None : item;
    if (AvatarEquipment* gear = _avatar.Gear()) {
        gear->SetHeld(arms.HeldItem);
    } else {
        arms.HeldSpec = Spec;
    }
    _avatar.Upper().CancelReload();
    _avatar.Rack().CancelRackTp();
    _avatar.Upper().Bow().Reset();
}

void HeldSwitch::UpdateSwitch(float dt) {
    switch (Now) {
        case Phase::Drawing:
            Stow = MoveTowards(Stow, 0.0f, dt / DrawSeconds);
            if (Stow <= 0.0f) Now = Phase::Idle;
            break;
        case Phase::PuttingAway:
            Stow = MoveTowards(Stow, 1.0f, dt / PutAwaySeconds);
            if (Stow >= 1.0f) {
                const bool leftHeld = Spec.LeftMain;
                SetHeldItem(WantHeld);
                const bool drawing = WantHeld != ItemId::None;
                if (!drawing) _avatar.LeaveHandsEmptyWithin(DrawSeconds);
                if (drawing && LeavesFree(leftHeld)) _avatar.FreeHandWithin(leftHeld, DrawSeconds);
                Now = drawing ? Phase::Drawing : Phase::Idle;
                if (!drawing) Stow = 0.0f;
                BeginDraw();
            }
            break;
        case Phase::Idle:
            Stow = 0.0f;
            DrawnFrom.reset();
            break;
    }
    _avatar.Rack().StepRackTp(dt);
}

void HeldSwitch::StartDraw() {
    _avatar.Rack().BeginRackTp();
    StartDrawClip();
}

void HeldSwitch::StartDrawClip() {
    if (Now != Phase::Drawing || (Hold != HoldClass::TwoHandTool && Hold != HoldClass::OneHand)) return;
    _avatar.Upper().PlayUpper(H("Equip"), 0.1f, Len("equip_x", 1.67f) / 0.55f, 0.5f, true, 0.12f);
}

}  // namespace OstrelKethra::Client
