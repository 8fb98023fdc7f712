/*
 * Reads keys, mouse buttons and the wheel once per call and turns them into actions on the
 * GameRoot. HandleShortcuts is the only entry; build mode decides whether the reload key, the
 * digits and the wheel serve the hammer or the gun and hotbar. In touch mode the mouse buttons and
 * the wheel are left out, while the keys still work.
 */
#include "app/input/Shortcuts.h"

#include "app/GameRoot.h"
#include "app/GameScreens.h"
#include "avatar/views/ThirdPersonView.h"
#include "platform/input/Input.h"
#include "settings/KeyBinds.h"
#include "settings/Settings.h"
#include "shared/core/Inventory.h"
#include "shared/world/building/BuildMenu.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Client {
namespace {

using KeyBinds::Act;

constexpr int BuildDigits = 9;

// The highest of the first `count` digit keys that went down, counted from 0.
std::optional<int> PressedDigit(int count) {
    // Runs downwards so that the highest digit wins when several go down in one frame.
    for (int index = count - 1; index >= 0; --index) {
        if (Input::Pressed(KeyCode::Alpha1 + index)) return index;
    }
    return std::nullopt;
}

bool EitherHeld(KeyCode leftKey) {
    return Input::Held(leftKey) || Input::Held(KeyBinds::Twin(leftKey));
}

// Up goes back and down goes on.
int WheelStep() {
    if (Settings::TouchMode() || ThirdPersonView::Orbiting) return 0;
    // A negative wheel gives 1 and a positive one -1; at rest both comparisons are false and the
    // result is 0.
    return (Input::Wheel() < 0.0f) - (Input::Wheel() > 0.0f);
}

// A digit picks a piece of the current tab, with Shift a tab, and with Alt a grade for the aimed piece.
void HandleBuildDigit(GameRoot& root, int digit) {
    const bool alt = EitherHeld(KeyCode::LeftAlt);
    // Key 1 is digit 0 and asks for grade 1, so grade 0 cannot be chosen here. Alt without a
    // target, or with too high a digit, never picks a piece.
    if (alt && digit < static_cast<int>(StructureDefs::TopGrade) && root.HammerTarget) {
        root.HammerUpgrade(static_cast<BuildGrade>(digit + 1));
    } else if (EitherHeld(KeyCode::LeftShift)) {
        root.Screens->SelectBuildTab(digit);
    } else if (!alt) {
        // A negative category, for a kind that is on no tab, falls back to the first tab.
        const auto& kinds = BuildMenu::Categories()[Max(0, BuildMenu::CategoryOf(root.BuildKind()))].Kinds;
        if (digit < std::ssize(kinds)) root.SetBuildKind(kinds[digit]);
    }
}

void HandleHammerKeys(GameRoot& root) {
    if (KeyBinds::Down(Act::Reload)) root.HammerUpgradeNext();
    if (KeyBinds::Down(Act::Rotate)) root.HammerRotate();
    if (KeyBinds::Down(Act::Demolish)) root.HammerDemolish();
    if (const std::optional<int> digit = PressedDigit(BuildDigits)) HandleBuildDigit(root, *digit);
}

void HandleMouseButtons(GameRoot& root, bool mouseArmed) {
    // In build mode one press gives one Attack; otherwise Attack is called every frame while the
    // button is down.
    if (mouseArmed && (root.BuildMode() ? KeyBinds::Down(Act::Attack) : KeyBinds::Held(Act::Attack))) root.Attack();
    root.AimHeld =
        KeyBinds::Held(Act::Aim) || (Settings::Hud.AutoAds && root.HoldingGun() && KeyBinds::Held(Act::Attack));
}

void SelectWhatToHold(GameRoot& root) {
    constexpr int Slots = Inventory::HotbarSlots;
    const int step = WheelStep();
    if (root.BuildMode()) {
        if (step != 0) root.SetBuildKind(BuildMenu::Step(root.BuildKind(), step));
    } else if (step != 0) {
        // Adding Slots keeps the remainder from going negative: from slot 0 a step of -1 gives
        // Slots - 1.
        root.HotbarSlot = (root.HotbarSlot + step + Slots) % Slots;
    } else {
        root.HotbarSlot = PressedDigit(Slots).value_or(root.HotbarSlot);
    }
}

}  // namespace

void HandleShortcuts(GameRoot& root, bool mouseArmed) {
    if (root.BuildMode() ? Input::Pressed(KeyCode::F) : Input::Held(KeyCode::F)) root.Attack();
    if (KeyBinds::Down(Act::Use)) root.UseNow();
    if (KeyBinds::Down(Act::Build)) root.ToggleBuild();
    // The mode is asked again after ToggleBuild, so a change made by this frame's build key
    // already counts.
    if (root.BuildMode()) {
        HandleHammerKeys(root);
    } else if (KeyBinds::Down(Act::Reload)) {
        root.ReloadGun();
    }
    if (!Settings::TouchMode()) HandleMouseButtons(root, mouseArmed);
    SelectWhatToHold(root);
}

}  // namespace OstrelKethra::Client
