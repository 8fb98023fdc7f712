// What the root needs of the interface, which is built on top of it. The HUD supplies this.
#pragma once

#include <string>

namespace OstrelKethra::Client {

enum class KeypadMode { None, Set, Enter, Manage };

class GameScreens {
public:
    // The client and the view exist in both calls. Between them the on-screen controls exist too.
    virtual void OnWorldEntered() = 0;
    virtual void OnWorldLeft() = 0;

    // The interface's share of a frame in the world, in this order.
    virtual void HandleMenuKeys() = 0;
    virtual bool OwnsInput() const = 0;
    virtual void LayOutControls() = 0;
    virtual void UpdateVehicleControls() = 0;

    virtual bool HudEditing() const = 0;

    // The on-screen buttons that act for as long as they are held.
    virtual bool AttackHeld() const = 0;
    virtual bool UseHeld() const = 0;
    virtual bool LockHeld() const = 0;

    // Offers the use action to the loot strip or a vehicle. False leaves it to what is under the crosshair.
    virtual bool TryUseChoice() = 0;

    virtual void PushToast(const std::string& text) = 0;
    virtual void SelectBuildTab(int tab) = 0;
    virtual void OpenWorkbench(bool research) = 0;

    virtual void OpenKeypad(int door, KeypadMode mode) = 0;
    virtual bool KeypadOpen() const = 0;
    // The keypad's door while its unlock button is held, otherwise 0.
    virtual int KeypadHeldDoor() const = 0;

protected:
    ~GameScreens() = default;
};

}  // namespace OstrelKethra::Client
