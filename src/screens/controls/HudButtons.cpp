/*
 * Creates the HUD's controls in the root's list and keeps pointers to them, so that layout and
 * painting can reach each one directly. Presses run handlers that either call into the root or are
 * copies of the callbacks in Actions. Many handlers capture this object, so it must stay at its
 * address for as long as they can be called.
 */
#include "screens/controls/HudButtons.h"

#include <algorithm>

#include "app/GameRoot.h"
#include "shared/core/Inventory.h"
#include "shared/world/building/BuildMenu.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Client {

// Besides the drawing order, AddMoveControls relies on this sequence: it reads Attack, which
// AddActionButtons sets.
HudButtons::HudButtons(const HudContext& context, const Actions& actions) : HudPart(context) {
    AddActionButtons(actions);
    AddMoveControls();
    AddHotbar();
    AddBuildControls(actions);
    AddGunButtons();
    AddSocialButtons(actions);
    Prompt = AddPlain("", [this] { _root.UseNow(); });
}

// Compares addresses rather than ids, because plain controls all share an empty id. Rotate and
// Demolish have no id either, yet they are left to the common painter.
bool HudButtons::HasOwnLook(const ControlButton& button) const {
    const auto among = [&](const auto& list) { return std::ranges::find(list, &button) != list.end(); };
    return &button == Prompt || among(Hotbar) || among(BuildTabs) || among(BuildBar) || among(Upgrade);
}

ControlButton* HudButtons::Add(std::string_view id, std::string_view label, HudIcon icon,
                               std::function<void()> onPress) {
    return _root.Controls.Add({.Id = id, .Label = std::string(label), .Icon = icon, .OnPress = std::move(onPress)});
}

ControlButton* HudButtons::AddPlain(std::string_view label, std::function<void()> onPress) {
    return Add({}, label, HudIcon::None, std::move(onPress));
}

void HudButtons::AddActionButtons(const Actions& actions) {
    Attack = Add("attack", "Удар", HudIcon::Strike, [this] { _root.Attack(); });
    Jump = Add("jump", "Прыжок", HudIcon::Jump, [this] { _root.Controls.JumpPressed = true; });
    Use = Add("use", "Взять", HudIcon::Use, [this] { _root.UseNow(); });
    // Has an empty handler, as Mic does; calling it without a check would throw
    // std::bad_function_call.
    Lock = Add("lock", "Пароль", HudIcon::Lock);
    Bag = Add("bag", "Вещи", HudIcon::Bag, actions.OpenInventory);
    Build = Add("build", "Строить", HudIcon::Build, [this] { _root.ToggleBuild(); });
    // Cancels the sprint lock on every press, whether it turns crouching on or off.
    Crouch = Add("crouch", "Присесть", HudIcon::Crouch, [this] {
        _root.Controls.CrouchToggled = !_root.Controls.CrouchToggled;
        _root.Controls.SprintLock.Cancel();
    });
    Menu = Add("menu", "Меню", HudIcon::Menu, [this] { _root.Paused = true; });
    _root.Controls.JumpButton = Jump;
}

void HudButtons::AddMoveControls() {
    // Copies the handler that Attack has now, so a later change to Attack's would not reach this
    // button.
    Fire2 = Add("fire2", "Огонь", HudIcon::Fire, Attack->OnPress);
    Sprint =
        Add("sprint", "Бег", HudIcon::Sprint, [this] { _root.Controls.SprintToggled = !_root.Controls.SprintToggled; });
    FootStick = _root.Controls.AddBeneath({.Id = "foot.stick", .Kind = ControlKind::Stick});
    FootPad = _root.Controls.AddBeneath({.Id = "foot.pad", .Kind = ControlKind::Pad});
}

void HudButtons::AddHotbar() {
    for (int slot = 0; slot < Inventory::HotbarSlots; ++slot) {
        // The slot is captured by value, so each handler keeps its own number after the loop ends.
        Hotbar.push_back(AddPlain("", [this, slot] {
            _root.SetBuildKind(StructureKind::None);  // First, as it selects the slot from before.
            _root.HotbarSlot = slot;
        }));
    }
}

void HudButtons::AddBuildControls(const Actions& actions) {
    for (const BuildMenu::Category& category : BuildMenu::Categories()) {
        // The size is read before the push, so the first tab is bound to 0 and the third to 2,
        // matching their positions in BuildTabs.
        BuildTabs.push_back(
            AddPlain(category.Name, std::bind_front(actions.SelectBuildTab, static_cast<int>(BuildTabs.size()))));
    }
    for (const StructureKind kind : BuildMenu::All())
        BuildBar.push_back(AddPlain("", [this, kind] { _root.SetBuildKind(kind); }));
    // Must keep the order of UpgradeGrades: the hammer panel looks a grade up there and uses its
    // position as the index here, so Stone, at 1, takes Upgrade[1].
    for (const BuildGrade grade : UpgradeGrades) {
        Upgrade.push_back(AddPlain(StructureDefs::GradeName(grade), [this, grade] { _root.HammerUpgrade(grade); }));
    }
    Rotate = Add({}, "Повернуть", HudIcon::YawRight, [this] { _root.HammerRotate(); });
    Demolish = Add({}, "Снести", HudIcon::Demolish, [this] { _root.HammerDemolish(); });
}

void HudButtons::AddGunButtons() {
    Reload = Add("reload", "Зарядить", HudIcon::Reload, [this] { _root.ReloadGun(); });
    Aim = Add("aim", "Прицел", HudIcon::Aim, [this] {
        _root.AimToggled = !_root.AimToggled;
        _root.Controls.SprintLock.Cancel();
    });
}

void HudButtons::AddSocialButtons(const Actions& actions) {
    Chat = Add("chat", "Чат", HudIcon::Chat, actions.OpenChatPanel);
    Mic = Add("mic", "Голос", HudIcon::Mic);
    Channel = Add("channel", "", HudIcon::Channel, actions.CycleTalkChannel);
    Map = Add("map", "Карта", HudIcon::Map, actions.ToggleMap);
}

}  // namespace OstrelKethra::Client
