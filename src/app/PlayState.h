// What all of the player's actions share: the connection, the scene, the input, and what is in hand.
#pragma once

#include <memory>
#include <optional>

#include "app/Controls.h"
#include "platform/scene/Handle.h"
#include "shared/core/ItemStack.h"
#include "shared/core/Vec3.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class GameScreens;
class WorldView;

// From the eye through the crosshair.
struct AimRay {
    Vec3 Origin;
    Vec3 Direction;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

class PlayState {
public:
    std::unique_ptr<GameClient> Client;  // Null in the menu.
    Handle<WorldView> View;              // Null outside the world.
    OstrelKethra::Client::Controls Controls;
    GameScreens* Screens = nullptr;  // Set at start-up, before the first frame.

    int HotbarSlot = 0;
    bool InventoryOpen = false, Paused = false, AdminOpen = false;

    bool AimHeld = false;
    bool AimToggled = false;          // The touch aim button's latch.
    std::optional<bool> AimOverride;  // A script's; it replaces AimHeld.

    bool InGame() const { return View != nullptr; }
    bool Swimming() const;
    // The inventory screen is up: by itself, or with a container that is not in the loot strip.
    bool InventoryShown() const;

    // Only in the world.
    AimRay Aim() const;

    // In build mode the hammer is in hand. Leaving it selects the hotbar slot from before.
    StructureKind BuildKind() const { return _buildKind; }
    bool BuildMode() const { return _buildKind != StructureKind::None; }
    void SetBuildKind(StructureKind kind);
    void ToggleBuild();

    // The selected hotbar stack, whatever the mode; empty without a client.
    ItemStack HotbarStack() const;
    ItemId HeldForUse() const;

    bool HoldingHammer() const { return Client && BuildMode(); }
    bool HoldingGun() const;
    bool HoldingBow() const;
    bool HoldingThrowable() const;
    bool HoldingRanged() const { return HoldingGun() || HoldingBow() || HoldingThrowable(); }

protected:
    PlayState();
    ~PlayState();

private:
    ItemId ItemInHand() const { return BuildMode() ? ItemId::None : HotbarStack().Item; }
    void EnterBuildHands() { _slotBeforeBuild = HotbarSlot; }

    StructureKind _buildKind = StructureKind::None;
    StructureKind _lastBuildKind = StructureKind::Foundation;
    int _slotBeforeBuild = 0;
};

}  // namespace OstrelKethra::Client
