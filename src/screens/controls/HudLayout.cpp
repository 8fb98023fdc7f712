/*
 * Places the HUD's touch buttons, the hotbar and the walking controls for one frame, and sets
 * their labels, icons and highlights from the game's state. UpdateLayout runs its steps in a fixed
 * order, since later ones read rectangles that earlier ones wrote: the corner step sets the bag
 * above the attack button, and the hotbar step measures the right thumb's buttons. Grid supplies
 * the places, on arcs or in classic cells. A control that does not apply gets the Hidden rectangle
 * and stays in the set.
 */
#include "screens/controls/HudLayout.h"

#include "app/GameRoot.h"
#include "base/Utf8.h"
#include "net/client/GameClient.h"
#include "screens/controls/HudButtons.h"
#include "settings/Settings.h"
#include "settings/VoiceSettings.h"

namespace OstrelKethra::Client {
namespace {

// In units.
constexpr float ClassicMid = 92.0f;
constexpr float ClusterLift = 60.0f;
constexpr float ClassicSlot = 84.0f;
constexpr float SmallestSlot = 60.0f;
constexpr float SlotGap = 6.0f;
constexpr float HotbarLift = 8.0f;
constexpr float HotbarClearance = 12.0f;
constexpr float StickSide = 170.0f;
constexpr float PadSide = 200.0f;

constexpr float SlotCount = Inventory::HotbarSlots;
constexpr int LongestUseVerb = 9;

// Falls back to the general word unless the target is aimed at, is of a listed kind and has a verb
// short enough for the button. The limit counts characters, not bytes: a nine-letter Cyrillic verb
// takes 18 bytes in UTF-8 and still passes. The view may point into target.Verb, so use it before
// the target changes.
std::string_view UseButtonLabel(const HudTarget& target) {
    using enum TargetKind;
    const bool hasVerb =
        target.Kind == Structure || target.Kind == Bush || target.Kind == Water || target.Kind == Stuck;
    return target.Aimed && hasVerb && Utf8::Length(target.Verb) <= LongestUseVerb ? std::string_view(target.Verb)
                                                                                  : "Взять";
}

std::string_view MicLabel(MicMode mode, bool on) {
    if (mode == MicMode::PushToTalk) return on ? "В эфире" : "Голос";
    if (mode == MicMode::Toggle) return on ? "Микр. вкл" : "Микр. выкл";
    return on ? "Открыт" : "Заглушён";
}

std::string_view TalkShort(VoiceChannel channel) {
    if (channel == VoiceChannel::Proximity) return "Рядом";
    return channel == VoiceChannel::Team ? "Команда" : "Клан";
}

}  // namespace

// Members are initialised in the order the header declares them, so _touch must stay declared
// above _footControls, which reads it. Grid needs _ui, which the base class sets up first.
HudLayout::HudLayout(const HudContext& context, HudButtons& buttons)
    : HudPart(context),
      Grid(_ui, ClassicMid),
      _buttons(buttons),
      _touch(Settings::TouchMode()),
      _editing(_state.EditGroup != EditGroupKind::None),
      _footControls(_touch && !_root.Client->InVehicle() && !_state.EditingVehicle()) {}

void HudLayout::UpdateLayout() {
    LayoutAttack();
    LayoutActions();
    LayoutUseButtons();
    LayoutGunButtons();
    LayoutCorner();
    // Must follow the steps that place the buttons named in LeftOfClusterAbove, or the row would
    // be fitted to the last frame's rectangles.
    LayoutHotbar();
    LayoutMoveControls();
}

Rect HudLayout::Place(HudErgo::ArcSlot slot, int column, int row, bool shown) const {
    if (!_touch || !shown) return Hidden;
    return Grid.Ergo ? Grid.Arc(slot) : Grid.Cell(column, row, ClusterLift);
}

Rect HudLayout::Corner(int classicColumn, int ergoColumn, int row) const {
    return _touch ? Grid.Corner(Grid.Ergo ? ergoColumn : classicColumn, row) : Hidden;
}

void HudLayout::LayoutAttack() {
    const bool building = _root.BuildMode(), ranged = _root.HoldingRanged();
    ControlButton& attack = *_buttons.Attack;
    attack.Rect = _touch ? Grid.Fire(ClusterLift) : Hidden;
    attack.Label = building ? "Поставить" : ranged ? "Огонь" : "Удар";
    attack.Icon = building ? HudIcon::Place : ranged ? HudIcon::Fire : HudIcon::Strike;
    attack.LookDrag = Settings::Hud.FireStick && !building;

    ControlButton& second = *_buttons.Fire2;
    const float side = Grid.Ergo ? Grid.Mid : 0.9f * Grid.Mid;
    const bool shown = _footControls && Settings::Hud.FireTopLeft && !building;
    second.Rect = shown ? Rect(Grid.Safe.Min() + Vector2(262.0f, 12.0f) * Grid.U, {side, side}) : Hidden;
    // While editing, the name and icon are fixed and do not change with the item in hand.
    // Otherwise they are copied from attack, so attack must be set up first.
    second.Label = _editing ? "Огонь" : std::string_view(attack.Label);
    second.Icon = _editing ? HudIcon::Fire : attack.Icon;
}

void HudLayout::LayoutActions() {
    const bool building = _root.BuildMode();
    _buttons.Jump->Rect = Place(HudErgo::Jump, 1, 1);
    _buttons.Lock->Rect = Place(HudErgo::Lock, 2, 3, _root.AimedOwnDoor() && !building && !_editing);
    _buttons.Crouch->Rect = Place(HudErgo::Crouch, 2, 2);
    _buttons.Crouch->Highlight = _root.Controls.Crouch();

    ControlButton& build = *_buttons.Build;
    build.Rect = Place(HudErgo::Build, 1, 3);
    build.Label = building ? "Отмена" : "Строить";
    build.Icon = building ? HudIcon::Cancel : HudIcon::Build;
    build.Highlight = building;
}

void HudLayout::LayoutUseButtons() {
    const HudTarget& target = _state.Target;
    ControlButton& use = *_buttons.Use;
    // Editing forces the button into view, so that it can be arranged with no target in front of
    // the player.
    use.Rect = Place(HudErgo::Use, 1, 2, _editing || PromptRules::UseButton(target.Use, target.Aimed, true));
    use.Label = UseButtonLabel(target);
    use.Highlight = target.Aimed && target.Kind != TargetKind::None && target.Kind != TargetKind::Carcass;

    const bool tappable =
        !_editing && !_root.Client->InVehicle() && PromptRules::PromptTappable(target.Use, target.Aimed, _touch);
    _buttons.Prompt->Rect = tappable ? _state.PromptRect : Hidden;
}

void HudLayout::LayoutGunButtons() {
    const bool arranging = _state.EditGroup == EditGroupKind::Foot;
    const bool onFoot = !_root.Client->InVehicle();
    _buttons.Reload->Rect = Place(HudErgo::Reload, 2, 3, arranging || (onFoot && _root.HoldingGun()));
    _buttons.Aim->Rect = Place(HudErgo::Aim, 2, 1, arranging || (onFoot && _root.HoldingRanged()));
    _buttons.Aim->Highlight = _root.AimToggled;
    _buttons.Aim->LookDrag = Settings::Hud.FireStick;
}

void HudLayout::LayoutCorner() {
    _buttons.Menu->Rect = Corner(0, 0, 0);
    // In the classic layout this is Menu's own cell, a passing value that the block below
    // replaces.
    _buttons.Bag->Rect = Corner(0, 1, 0);
    _buttons.Chat->Rect = Corner(1, 2, 0);
    _buttons.Map->Rect = Corner(2, 3, 0);
    _buttons.Mic->Rect = Corner(0, 0, 1);
    _buttons.Channel->Rect = Corner(1, 1, 1);
    if (!_touch) return;

    if (!Grid.Ergo) {
        // Mic's height is set first because Bag copies the whole rectangle. Bag's foot then stands
        // one Grid.Margin above Attack: with Attack at 800, a margin of 10 and a Mid of 92, Bag
        // spans 698 to 790.
        _buttons.Mic->Rect.Height = Grid.Mid;
        _buttons.Bag->Rect = _buttons.Mic->Rect.WithY(_buttons.Attack->Rect.Y - Grid.Margin - Grid.Mid);
    }
    _buttons.Chat->Highlight = _state.UnreadChat;
    _buttons.Channel->Label = TalkShort(VoiceSettings::TalkChannel);
    LabelMicrophone();
}

void HudLayout::LabelMicrophone() {
    const bool on = _state.Mic.On;
    ControlButton& mic = *_buttons.Mic;
    mic.Highlight = on;
    mic.Icon = on || Settings::Hud.Mic == MicMode::PushToTalk ? HudIcon::Mic : HudIcon::MicOff;
    mic.Label = MicLabel(Settings::Hud.Mic, on);
}

void HudLayout::LayoutHotbar() {
    const float gap = SlotGap * Grid.U;
    float side = ClassicSlot * Grid.U;
    // Captures side by reference, so each call uses its current value, also after the shrinking
    // below. Six slots of 84 with gaps of 6, for example, take 504 + 30 = 534.
    const auto rowWidth = [&] { return side * SlotCount + gap * (SlotCount - 1.0f); };
    float x = (_ui.Width - rowWidth()) * 0.5f;

    // Between the left stick and the arcs, shrinking if it has to.
    if (Grid.Ergo) {
        const float from = Grid.LeftZone(StickSide).XMax() + HotbarClearance * Grid.U;
        const float to = Grid.ClusterLeft() - HotbarClearance * Grid.U;
        side = HudErgo::Slot(Grid.U);
        // The new side is solved from the row's width: six slots with gaps of 6 in a room of 470
        // get (470 - 30) / 6 = 73.3. A room of 330 would give 50, so the floor of 60 holds and the
        // row overruns its room.
        if (rowWidth() > to - from)
            side = Max(SmallestSlot * Grid.U, (to - from - gap * (SlotCount - 1.0f)) / SlotCount);
        // The inner Max keeps the upper bound from falling below `from` when the row is wider than
        // its room.
        x = Clamp((_ui.Width - rowWidth()) * 0.5f, from, Max(from, to - rowWidth()));
        // Where even the smallest slots leave no room, as on a 4:3 phone, the row reaches over the left stick's
        // resting place rather than under the buttons, which would take its taps.
        if (x + rowWidth() > to) x = Max(Grid.Safe.X + Grid.Margin, to - rowWidth());
    } else if (!_touch) {
        // Left of the vitals panel in the corner, where a narrow screen would put the last slots under it.
        const float room = _state.StatusRect(_ui).X - HotbarClearance * Grid.U - rowWidth();
        // Min can only move the row left of centre. The outer Max has the last word, so the first
        // slot does not start left of the safe area.
        x = Max(Grid.Safe.X, Min(x, room));
    } else {
        // Centred, unless that puts it under the right thumb's lowest buttons, which reach down beside the row: on a
        // 4:3 tablet, or with a gun's aim button, the last slot would lie under one and take its taps. Then it moves
        // left only as far as it must to clear them.
        const float top = Grid.Safe.YMax() - side - HotbarLift * Grid.U;
        const float room = LeftOfClusterAbove(top) - HotbarClearance * Grid.U - rowWidth();
        x = Max(Grid.Safe.X + Grid.Margin, Min(x, room));
    }
    for (int slot = 0; slot < Inventory::HotbarSlots; ++slot) {
        _buttons.Hotbar[slot]->Rect = {x, Grid.Safe.YMax() - side - HotbarLift * Grid.U, side, side};
        _buttons.Hotbar[slot]->Highlight = !_root.BuildMode() && slot == _root.HotbarSlot;
        x += side + gap;
    }
}

float HudLayout::LeftOfClusterAbove(float top) const {
    float left = _ui.Width;
    for (const ControlButton* button : {_buttons.Attack, _buttons.Jump, _buttons.Aim, _buttons.Crouch, _buttons.Use,
                                        _buttons.Build, _buttons.Reload, _buttons.Lock, _buttons.Bag}) {
        // A button that only touches the row's top does not count: with `top` at 900, one ending
        // at 900 is ignored and one ending at 905 limits the row. With none that low, the answer
        // is the full window width.
        if (button->Shown() && button->Rect.YMax() > top) left = Min(left, button->Rect.X);
    }
    return left;
}

void HudLayout::LayoutMoveControls() {
    const GameClient& client = *_root.Client;
    const ClientVehicle* vehicle = client.MyVehicle();
    Controls& controls = _root.Controls;
    controls.Scheme = Settings::Hud.SchemeFor(client.InVehicle(), vehicle && vehicle->Kind == VehicleKind::Minicopter);
    controls.SprintLockAllowed = !_editing && _footControls && !client.Dead;
    if (client.InVehicle() || client.Dead) controls.KeySprint.Cancel();

    const bool stick = _footControls && Settings::Hud.Foot == MoveScheme::FixedStick;
    const bool pad = _footControls && Settings::Hud.Foot == MoveScheme::Buttons;
    _buttons.FootStick->Rect = stick ? Grid.LeftZone(StickSide) : Hidden;
    _buttons.FootPad->Rect = pad ? Grid.LeftZone(PadSide) : Hidden;

    const Rect& padRect = _buttons.FootPad->Rect;
    const float side = Grid.Ergo ? Grid.Mid : 0.8f * Grid.Mid;
    _buttons.Sprint->Rect =
        pad ? Rect(padRect.XMax() + 10.0f * Grid.U, padRect.Y - 10.0f * Grid.U, side, side) : Hidden;
    // Sprint is hidden without the pad, so a toggle left on would have no button to show it.
    if (!pad) controls.SprintToggled = false;
    _buttons.Sprint->Highlight = controls.SprintToggled || controls.SprintLock.Locked;
}

}  // namespace OstrelKethra::Client
