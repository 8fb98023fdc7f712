// Putting the held item away and drawing the next: the stow amount that the arms read, and the moment the item in
// hand changes. An item is drawn from where it lies put away, on the back or at the hip, so a hand that holds nothing
// there first goes for it: out of empty hands, or from where it put another item away.
#pragma once

#include "hands/hold/HoldSpec.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

class HeldSwitch {
public:
    enum class Phase : int { Idle = 0, PuttingAway = 1, Drawing = 2, Reaching = 3 };

    static constexpr float PutAwaySeconds = 0.28f;
    static constexpr float DrawSeconds = 0.32f;
    static constexpr float ReachSeconds = PutAwaySeconds;  // The hand goes for an item as fast as it puts one away.

    explicit HeldSwitch(PlayerAvatar& avatar) : _avatar(avatar) {}

    // `Count` means that nothing was decided yet.
    ItemId Held = ItemId::Count;
    ItemId WantHeld = ItemId::Count;
    HoldClass Hold = HoldClass::Unarmed;
    HoldSpec Spec;
    HoldSpec Next;      // While reaching: how the item that the hand goes for is held.
    float Stow = 0.0f;  // 1: fully away.
    Phase Now = Phase::Idle;

    void BeginSwitch(ItemId item);
    void SetHeldItem(ItemId item);
    void UpdateSwitch(float dt);
    void StartDraw();
    // Nothing decided again: a body shown after a while unseen takes what it then holds at once, rather than putting
    // away before the viewer's eyes an item it held while nobody saw it.
    void Forget();
    bool HoldsItem() const { return Held != ItemId::Count && Held != ItemId::None; }

private:
    bool Instant() const;
    void StartDrawClip();
    bool GoesFor(ItemId item) const;
    void ReachFor(ItemId item);
    void DrawOut();
    void LeaveHandsEmpty();

    PlayerAvatar& _avatar;
    float _reached = 0.0f;  // Of the way to the item gone for.
};

}  // namespace OstrelKethra::Client
