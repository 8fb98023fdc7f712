// The interface for vehicles. On foot it offers entering, pushing and the storage; seated, it turns the controls into
// the vehicle's input and shows the vehicle's state. It also holds the broken pickup's repair panel.
#pragma once

#include <optional>
#include <string>

#include "screens/HudPart.h"
#include "screens/vehicle/VehicleButtons.h"

namespace OstrelKethra::Shared {
struct ClientVehicle;
}

namespace OstrelKethra::Client {

class VehicleHud : public HudPart {
public:
    static constexpr float PushHoldDelay = 0.35f;  // The use key pushes once it has been held this long.
    static constexpr float PushRepeat = 0.2f;

    using HudPart::HudPart;

    void BuildButtons();
    // Before the controls are dropped.
    void Reset();

    // Once a frame each, while no screen owns the input.
    void Layout();
    void Update();

    // In every pass, over the rest of the interface.
    void Draw();

    // The vehicle that the player could enter, open the storage of, or push. Null when there is none.
    const ClientVehicle* Target() const;
    const ClientVehicle* CrateTarget() const;
    const ClientVehicle* PushTarget() const;

    // The use key went down; what it does depends on how long it is held. False when no vehicle is near.
    bool EDown(bool crate);
    bool TryEnter();
    bool TryOpenCrate();
    void ToggleView();

    // The on-foot hint, as of the last update.
    const std::string& Hint() const { return _hint; }

    int RepairId = 0;  // The vehicle whose repair panel is open.
    bool RepairOpen() const { return RepairId != 0; }

    // A script's: while set, it drives instead of the player.
    bool Scripted = false;
    float ScriptThrottle = 0.0f, ScriptSteer = 0.0f, ScriptRoll = 0.0f, ScriptLift = 0.0f;
    bool ScriptHandbrake = false, ScriptDrift = false;

private:
    // The map, the admin panel, the keypad and the social screens fill the screen; the vehicle's lines stay off them.
    bool CoveredByScreen() const;
    // What the status box at the bottom must end left of.
    Rect BesideStatus() const;

    struct UsePress {
        bool Crate = false;
        float Seconds = 0.0f;
    };

    bool Walking() const;
    void LayoutSeated();
    void Seated();
    void LeftVehicle();
    void OnFoot();
    bool TimeUsePress();
    void Push(const ClientVehicle& vehicle);

    std::optional<VehicleButtons> _buttons;
    std::optional<UsePress> _usePress;
    float _nextPush = 0.0f;
    bool _wasSeated = false;
    std::string _hint;
};

}  // namespace OstrelKethra::Client
