// The vehicle HUD's on-screen controls, and where they go.
#pragma once

#include <vector>

#include "app/Controls.h"
#include "shared/vehicles/VehicleKind.h"

namespace OstrelKethra::Client {

// Keeps the vehicle HUD's pointers to buttons that sit among the shared controls, and places them
// for a player on foot or in a seat. The HUD calls HideAll first and then at most one of the two
// layouts, so buttons left out of that layout stay hidden.
class ButtonGrid;
class Ui;

class VehicleButtons {
public:
    struct OnFoot {
        bool CanEnter = false, CanPush = false, CanOpenCrate = false;
        bool ClearOfGunButtons = false;
    };

    struct Seat {
        VehicleKind Kind = VehicleKind::None;
        bool Driving = false;
        bool Capsized = false;
    };

    // Adds them to the controls, hidden and without actions.
    explicit VehicleButtons(Controls& controls);

    void HideAll();
    void LayOutOnFoot(const Ui& ui, const OnFoot& offer);
    void LayOutSeated(const Ui& ui, const Seat& seat);

    ControlButton *Enter, *Push, *Crate;
    ControlButton *Exit, *View, *Menu, *Flip;
    ControlButton *Gas, *Brake, *Handbrake, *Drift;

private:
    // Records the button in _mine and hands back the same pointer, because emplace_back returns a
    // reference to the new element.
    ControlButton* Own(ControlButton* button) { return _mine.emplace_back(button); }
    void LayOutSteering(const ButtonGrid& grid);
    void LayOutPedals(const ButtonGrid& grid);
    void LayOutCopter(const ButtonGrid& grid);

    std::vector<ControlButton*> _mine;
    ControlButton *_carStick, *_carPad;
    ControlButton *_copterLeft, *_copterRight, *_copterLeftPad, *_copterRightPad;
};

}  // namespace OstrelKethra::Client
