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
    } else if (HoldsItem()) {
        Now = Phase::PuttingAway;
    } else if (GoesFor(item)) {
        ReachFor(item);
    } else {
        if (Now == Phase::Reaching) _avatar.LeaveHandsEmptyWithin(DrawSeconds);
        SetHeldItem(item);
        const bool drawing = item != ItemId::None;
        Stow = drawing ? 1.0f : 0.0f;
        Now = drawing ? Phase::Drawing : Phase::Idle;
        StartDraw();
    }
}

// Arms that were not standing, as out of a seat or the water, are taken back onto the item by the body's own way back
// to standing, and the item is taken at once and drawn as they come. So is the bow: its way out of the back swings it
// past the head, which throws it from one side of the head to the other, and a draw begun later met that at other
// moments of the body's breathing sway, deeper in the body.
bool HeldSwitch::GoesFor(ItemId item) const {
    return item != ItemId::None && HoldSpec::ForBody(item).Class != HoldClass::Bow && _avatar.ArmsStoodLastPass();
}

// The hands hold nothing while the main hand goes for the item: it is taken once the hand is where it lies put away,
// and drawn from there. Going for another on the way, the hand turns to it from where it is.
void HeldSwitch::ReachFor(ItemId item) {
    Next = HoldSpec::ForBody(item);
    Stow = 0.0f;
    Now = Phase::Reaching;
    _reached = 0.0f;
    _avatar.LeaveHandsEmptyWithin(ReachSeconds);
}

// The item wanted is taken where it lies put away, and drawn from there.
void HeldSwitch::DrawOut() {
    SetHeldItem(WantHeld);
    Stow = 1.0f;
    Now = Phase::Drawing;
    StartDraw();
}

void HeldSwitch::LeaveHandsEmpty() {
    SetHeldItem(ItemId::None);
    _avatar.LeaveHandsEmptyWithin(DrawSeconds);
    Stow = 0.0f;
    Now = Phase::Idle;
    StartDraw();
}

void HeldSwitch::Forget() {
    Held = WantHeld = ItemId::Count;
    Stow = 0.0f;
    Now = Phase::Idle;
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
            if (Stow < 1.0f) break;
            if (WantHeld == ItemId::None) {
                LeaveHandsEmpty();
            } else if (GoesFor(WantHeld)) {
                SetHeldItem(ItemId::None);
                ReachFor(WantHeld);
            } else {
                DrawOut();
            }
            break;
        case Phase::Reaching:
            _reached = MoveTowards(_reached, 1.0f, dt / ReachSeconds);
            if (_reached >= 1.0f) DrawOut();
            break;
        case Phase::Idle: Stow = 0.0f; break;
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
