// The HUD's own on-screen controls and what pressing them does. They live in the root's `Controls`, for one world.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/input/ControlButton.h"
#include "screens/HudPart.h"
#include "shared/world/building/BuildGrade.h"

namespace OstrelKethra::Client {

class HudButtons : private HudPart {
public:
    static constexpr std::array UpgradeGrades{BuildGrade::Wood, BuildGrade::Stone, BuildGrade::Metal,
                                              BuildGrade::Steel};

    struct Actions {
        std::function<void(int tab)> SelectBuildTab;
        std::function<void()> OpenInventory;  // With no slot picked.
        std::function<void()> ToggleMap;
        std::function<void()> OpenChatPanel;
        std::function<void()> CycleTalkChannel;
    };

    // Adds them to the controls, in their drawing order.
    HudButtons(const HudContext& context, const Actions& actions);

    // Whether the common painter leaves the control to someone else.
    bool HasOwnLook(const ControlButton& button) const;

    ControlButton *Attack, *Jump, *Use, *Lock, *Bag, *Build, *Crouch, *Menu;
    ControlButton *Fire2, *Sprint, *FootStick, *FootPad;
    ControlButton *Rotate, *Demolish, *Reload, *Aim;
    ControlButton *Chat, *Mic, *Channel, *Map, *Prompt;

    std::vector<ControlButton*> Hotbar;
    std::vector<ControlButton*> BuildTabs;  // One per category of the build menu.
    std::vector<ControlButton*> BuildBar;   // One per kind of it.
    std::vector<ControlButton*> Upgrade;    // One per grade of UpgradeGrades.

private:
    ControlButton* Add(std::string_view id, std::string_view label, HudIcon icon, std::function<void()> onPress = {});
    ControlButton* AddPlain(std::string_view label, std::function<void()> onPress);
    void AddActionButtons(const Actions& actions);
    void AddMoveControls();
    void AddHotbar();
    void AddBuildControls(const Actions& actions);
    void AddGunButtons();
    void AddSocialButtons(const Actions& actions);
};

}  // namespace OstrelKethra::Client
