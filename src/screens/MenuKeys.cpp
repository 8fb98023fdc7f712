/*
 * Turns the frame's key presses into screens opened and closed. Handle works in a fixed order:
 * death shuts screens and ends the pass, a focused text field then leaves only Escape working, and
 * what remains goes to one helper per key. The social, map and admin helpers put the inventory
 * away as they open theirs.
 */
#include "screens/MenuKeys.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "platform/input/Input.h"
#include "screens/Hud.h"
#include "screens/vehicle/VehicleHud.h"
#include "settings/KeyBinds.h"

namespace OstrelKethra::Client::MenuKeys {
namespace {

using KeyBinds::Act;

void CloseInventory(GameRoot& root) {
    root.InventoryOpen = false;
    // Clearing the flag is not enough for a container, which is closed by a command; with none
    // open, nothing is sent.
    if (root.Client->OpenContainer) root.Client->SendCloseContainer();
}

bool InventoryOrContainerOpen(const GameRoot& root) {
    return root.InventoryOpen || root.Client->OpenContainer;
}

void OnSocialKey(Hud& hud) {
    if (hud.SocialOpen) return hud.CloseSocial();
    hud.ChatPanelOpen = false;
    hud.SocialOpen = true;
    CloseInventory(hud.Root);
}

void OnMapKey(Hud& hud) {
    if (hud.SocialOpen || hud.ChatPanelOpen) return;
    if (!hud.MapOpen) CloseInventory(hud.Root);
    hud.ToggleMap();
}

void OnAdminKey(GameRoot& root) {
    root.AdminOpen = !root.AdminOpen;
    if (root.AdminOpen) root.InventoryOpen = false;
}

// One press undoes one layer, the first found open in this order, and toggles the pause only when
// none is. With the map over an inventory, the press goes to the map.
void OnEscape(Hud& hud) {
    GameRoot& root = hud.Root;
    if (hud.MapOpen) {
        hud.CloseMap();
    } else if (hud.SocialOpen) {
        hud.CloseSocial();
    } else if (hud.ChatPanelOpen) {
        hud.ChatPanelOpen = false;
    } else if (hud.KeypadOpen()) {
        hud.CloseKeypad();
    } else if (root.AdminOpen) {
        root.AdminOpen = false;
    } else if (hud.Vehicle->RepairOpen()) {
        hud.Vehicle->RepairId = 0;
    } else if (hud.TechTreeOpen) {
        hud.CloseTechTree();
    } else if (InventoryOrContainerOpen(root)) {
        CloseInventory(root);
    } else {
        root.Paused = !root.Paused;
    }
}

// Works as a back key too: the inventory opens only when none of the screens tested here is
// showing.
void OnInventoryKey(Hud& hud) {
    GameRoot& root = hud.Root;
    if (hud.SocialOpen || hud.ChatPanelOpen) {
        hud.CloseSocial();
        hud.ChatPanelOpen = false;
    } else if (hud.MapOpen) {
        hud.CloseMap();
    } else if (root.AdminOpen) {
        root.AdminOpen = false;
    } else if (InventoryOrContainerOpen(root)) {
        CloseInventory(root);
    } else {
        root.InventoryOpen = true;
    }
}

}  // namespace

void Handle(Hud& hud, bool escapeHere) {
    GameRoot& root = hud.Root;
    const bool escape = escapeHere && Input::Pressed(KeyCode::Escape);
    if (root.Client->Dead) {
        root.AdminOpen = false;
        hud.ResetSocial();
        hud.CloseMap();
        return;
    }
    if (hud.ChatTyping || hud.SocialTextFocus) {
        if (escape) hud.ChatTyping ? hud.CloseChat() : hud.CloseSocial();
        return;
    }

    const bool free = !root.Paused && !root.AdminOpen && !hud.KeypadOpen();
    if (free && KeyBinds::Down(Act::Social)) OnSocialKey(hud);
    if (free && KeyBinds::Down(Act::Map)) OnMapKey(hud);
    if (!root.Paused && root.Client->IsAdmin && Input::Pressed(KeyCode::F1)) OnAdminKey(root);
    if (escape) OnEscape(hud);
    // Escape has run by now and the pause is read afresh, so if both keys fall in one frame and
    // Escape paused, no inventory opens.
    if (!root.Paused && KeyBinds::Down(Act::Inventory)) OnInventoryKey(hud);
}

}  // namespace OstrelKethra::Client::MenuKeys
