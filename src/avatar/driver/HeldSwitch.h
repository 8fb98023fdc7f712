// Putting the held item away and drawing the next: the stow amount that the arms read, and the moment the item in
// hand changes.
#pragma once

#include <optional>

#include "hands/hold/HoldSpec.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

class HeldSwitch {
public:
    enum class Phase : int { Idle = 0, PuttingAway = 1, Drawing = 2 };

    static constexpr float PutAwaySeconds = 0.28f;
    static constexpr float DrawSeconds = 0.32f;

    explicit HeldSwitch(PlayerAvatar& avatar) : _avatar(avatar) {}

    // `Count` means that nothing was decided yet.
    ItemId Held = ItemId::Count;
    ItemId WantHeld = ItemId::Count;
    HoldClass Hold = HoldClass::Unarmed;
    HoldSpec Spec;
    float Stow = 0.0f;  // 1: fully away.
    Phase Now = Phase::Idle;
    // Where the main hand's grip was, in the body's space, as the draw began; kept while a put-away takes a draw back.
    std::optional<Vector3> DrawnFrom;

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
    void BeginDraw();
    bool LeavesFree(bool leftHeld) const;
    void StartDrawClip();

    PlayerAvatar& _avatar;
};

}  // namespace OstrelKethra::Client
