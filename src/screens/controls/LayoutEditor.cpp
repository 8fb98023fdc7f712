/*
 * Runs the mode in which touch controls are arranged: Start picks a group and lets go of what was
 * held, DrawEditPanel draws the panel and handles its buttons, and End saves and leaves. Moves
 * come in by another path, the Dragged callback that the constructor hangs on Controls. Both paths
 * write to the preferences in Settings::Hud, found by the button's Id. The panel's sliders act on
 * Controls.Selected, which is cleared whenever the group changes.
 */
#include "screens/controls/LayoutEditor.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/GameRoot.h"
#include "screens/settings/SettingsColumn.h"
#include "screens/widgets/TextFit.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

using namespace SettingsRows;

// In units.
constexpr float PanelHeight = 206.0f;
constexpr float Padding = 14.0f;
constexpr float SideColumn = 170.0f;  // Kept for the buttons on the right.
constexpr float NoteShrink = 0.7f;    // The smallest share of its font that the editor's notes are drawn at.

struct GroupTab {
    EditGroupKind Group;
    std::string_view Name;
};

constexpr GroupTab GroupTabs[] = {
    {EditGroupKind::Foot, "Пешком"}, {EditGroupKind::Car, "Машина"}, {EditGroupKind::Copter, "Вертолёт"}};

struct ZoneName {
    std::string_view Id;
    std::string_view Name;
};

constexpr ZoneName ZoneNames[] = {
    {"foot.stick", "Стик"},
    {"v.car.stick", "Стик"},
    {"foot.pad", "Крестовина"},
    {"v.car.pad", "Руль ◀ ▶"},
    {"v.heli.l", "Левый стик"},
    {"v.heli.r", "Правый стик"},
    {"v.heli.lpad", "Подъём и поворот"},
    {"v.heli.rpad", "Наклон"},
};

constexpr std::string_view NothingSelected =
    "<color=#c8ccd0>Перетащите кнопку пальцем. Коснитесь кнопки, чтобы задать ей размер и прозрачность.</color>";

}  // namespace

LayoutEditor::LayoutEditor(const HudContext& context) : HudPart(context) {
    // The callback holds `this`, so the editor must stay alive and at the same address for as long
    // as Controls may call it.
    _root.Controls.Dragged = [this](const ControlButton& button, Vector2 delta) { OnLayoutDragged(button, delta); };
}

// A label wins, then the zone table, then the bare Id, so a control missing from the table still
// gets a name. The view may point into the button.
std::string_view LayoutEditor::ButtonName(const ControlButton& button) {
    if (!button.Label.empty()) return button.Label;
    const auto* zone = std::ranges::find(ZoneNames, button.Id, &ZoneName::Id);
    return zone != std::end(ZoneNames) ? zone->Name : button.Id;
}

void LayoutEditor::Start(EditGroupKind group) {
    _state.EditGroup = group;
    _root.Controls.ReleaseAll();
    _root.Controls.Selected = nullptr;
    _root.Paused = false;
}

void LayoutEditor::End(bool backToSettings) {
    _state.EditGroup = EditGroupKind::None;
    _root.Controls.ReleaseAll();
    _root.Controls.Selected = nullptr;
    _root.Controls.EditMode = false;
    Settings::Save();
    if (!backToSettings) return;
    _root.Paused = _state.SettingsOpen = true;
    _state.SetTab = SettingsTab::Hud;
}

void LayoutEditor::OnLayoutDragged(const ControlButton& button, Vector2 delta) const {
    HudButtonPref& pref = Settings::Hud.Edit(button.Id);
    // Offsets are kept in units, so they hold at another scale: at a U of 2, a drag of 30 pixels
    // adds 15. The floor of 0.01 keeps a zero U from dividing.
    const Vector2 inUnits = delta / Max(_ui.U, 0.01f);
    pref.X += inUnits.X;
    pref.Y += inUnits.Y;
    Settings::Dirty = true;
}

Rect LayoutEditor::PanelRect() const {
    const float u = _ui.U;
    // Within the safe area, so that a narrow window with an inset at its side still holds the whole panel.
    const float width = Min(740.0f * u, _ui.Width - _ui.Left - _ui.Right - 40.0f * u);
    // The width leaves 40 units free and the margins here take 20, so the bounds cannot cross. In
    // a window 1600 wide at a U of 1 with no insets, x is 576 - 370 = 206; in one 700 wide it
    // would be -78 and becomes 10.
    const float x =
        Clamp(0.36f * _ui.Width - width * 0.5f, _ui.Left + 10.0f * u, _ui.Width - _ui.Right - width - 10.0f * u);
    return {x, _ui.Height * 0.5f - 0.62f * PanelHeight * u, width, PanelHeight * u};
}

void LayoutEditor::DrawEditPanel() {
    const float u = _ui.U;
    const Rect panel = _root.Controls.EditPanel = PanelRect();
    const auto row = [&](float top, float height) {
        return panel.Inset(Padding * u).Moved(0.0f, top * u).WithHeight(height * u);
    };
    _ui.Panel(panel, 0.94f);

    DrawGroupTabs(row(0.0f, 42.0f));
    // Leaves at once, since End has cleared the group and the selection that the rows below would
    // draw.
    if (_ui.Btn(row(0.0f, 42.0f).RightStrip(160.0f * u), "Готово", {.Picked = true})) return End(true);
    DrawResetAll(row(128.0f, 44.0f));
    // Read after the tabs and the reset button, either of which may have cleared it in this pass.
    if (const ControlButton* selected = _root.Controls.Selected) {
        DrawSelection(row(52.0f, 62.0f), *selected);
    } else {
        TextFit::BoxedLabel(row(52.0f, 62.0f), NothingSelected, _ui.Styles.NoteC, NoteShrink);
    }
}

void LayoutEditor::DrawGroupTabs(const Rect& row) {
    const float gap = 8.0f * _ui.U;
    const Rect tabs = row.WithWidth(row.Width - SideColumn * _ui.U - gap);
    for (int index = 0; const auto& [group, name] : GroupTabs) {
        const ButtonLook look{.Picked = group == _state.EditGroup, .Style = &_ui.Styles.BtnSmall};
        if (!_ui.Btn(ColumnOf(tabs, index++, std::ssize(GroupTabs), gap), name, look)) continue;
        _root.Controls.Selected = nullptr;
        _state.EditGroup = group;
    }
}

void LayoutEditor::DrawSelection(const Rect& area, const ControlButton& button) {
    const float u = _ui.U;
    HudButtonPref& pref = Settings::Hud.Edit(button.Id);
    // With 712 units inside the panel, each slider gets (712 - 170) / 2 = 271. The second ends at
    // 552, 10 short of the reset button at 562.
    const Rect size = area.WithWidth((area.Width - SideColumn * u) * 0.5f);
    const Rect opacity = size.Moved(size.Width + 10.0f * u, 0.0f);

    RowLabel(_ui, size.WithHeight(26.0f * u), fmt::format("{}: размер", ButtonName(button)), Pct(pref.Scale));
    EditSlider(_ui, size.BottomStrip(34.0f * u), pref.Scale, {HudPrefs::MinScale, HudPrefs::MaxScale});

    // A negative pref.Opacity means that the button follows the common one. The slider works on a
    // copy, stored back only when it reports a change, so merely selecting a button does not give
    // it an opacity of its own.
    float shown = Settings::Hud.OpacityOf(button.Id);
    RowLabel(_ui, opacity.WithHeight(26.0f * u), "видимость", pref.Opacity < 0.0f ? "общая" : Pct(shown));
    if (EditSlider(_ui, opacity.BottomStrip(34.0f * u), shown, {HudPrefs::MinOpacity, HudPrefs::MaxOpacity}))
        pref.Opacity = shown;

    if (_ui.Btn(area.RightStrip(150.0f * u).Inset(0.0f, 6.0f * u), "Сброс кнопки", {.Style = &_ui.Styles.BtnSmall})) {
        Settings::Hud.ResetButton(button.Id);
        Settings::Dirty = true;
    }
}

void LayoutEditor::DrawResetAll(const Rect& row) {
    const float u = _ui.U;
    if (_ui.Btn(row.WithWidth(260.0f * u), "Сбросить всё",
                {.Style = &_ui.Styles.BtnSmall, .Tint = Palette::DangerTint})) {
        Settings::Hud.ResetLayout();
        _root.Controls.Selected = nullptr;
        Settings::Dirty = true;
    }
    TextFit::BoxedLabel(row.RightStrip(row.Width - 276.0f * u),
                        Grey("Общие размер и прозрачность — в «Настройки → HUD»."), _ui.Styles.Note, NoteShrink);
}

}  // namespace OstrelKethra::Client
