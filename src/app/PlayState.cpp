/*
 * Answers what the player is doing and holding, from the client, the view and the build kind. Most
 * queries accept a missing client and then answer no or an empty stack, but `Aim` reads both
 * client and view unchecked. The gun, bow and throwable tests see no item in build mode, while
 * `HotbarStack` and `HeldForUse` ignore the mode.
 */
#include "app/PlayState.h"

#include "net/client/GameClient.h"
#include "shared/combat/Ranged.h"
#include "shared/combat/Weapons.h"
#include "shared/core/HeldItems.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {

PlayState::PlayState() = default;
PlayState::~PlayState() = default;

bool PlayState::Swimming() const {
    return Client && Client->Motor.Swimming && !Client->InVehicle();
}

bool PlayState::InventoryShown() const {
    return InventoryOpen || (Client && Client->OpenContainer && !Client->StripOpen());
}

AimRay PlayState::Aim() const {
    return {Client->RenderPos() + Vec3::Up * View->EyeHeight(), Client->AimDirection()};
}

// The slot is saved only on entering build mode, so a change from one kind to another cannot
// overwrite it.
void PlayState::SetBuildKind(StructureKind kind) {
    const bool wasBuilding = BuildMode();
    _buildKind = kind;
    if (BuildMode() && !wasBuilding) EnterBuildHands();
    if (!BuildMode() && wasBuilding) HotbarSlot = _slotBeforeBuild;
}

void PlayState::ToggleBuild() {
    if (BuildMode()) _lastBuildKind = _buildKind;
    SetBuildKind(BuildMode() ? StructureKind::None : _lastBuildKind);
}

ItemStack PlayState::HotbarStack() const {
    if (!Client || HotbarSlot >= Inventory::HotbarSlots || !Client->Inv.HasSlot(HotbarSlot)) return {};
    const ItemStack& stack = Client->Inv.Slots[HotbarSlot];
    return stack.IsEmpty() ? ItemStack{} : stack;
}

ItemId PlayState::HeldForUse() const {
    return HeldItems::Shown(HotbarStack().Item);
}

bool PlayState::HoldingGun() const {
    return Weapons::IsFirearm(ItemInHand());
}

bool PlayState::HoldingBow() const {
    return ItemInHand() == ItemId::Bow;
}

bool PlayState::HoldingThrowable() const {
    return Ranged::Throwable(ItemInHand());
}

}  // namespace OstrelKethra::Client
