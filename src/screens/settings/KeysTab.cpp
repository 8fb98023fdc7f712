#include "screens/settings/KeysTab.h"

#include <fmt/format.h>

#include "screens/settings/SettingsColumn.h"

namespace OstrelKethra::Client {
namespace {

constexpr int RowsPerColumn = (KeyDefaults::ActionCount + 1) / 2;
constexpr int MouseButtons = 5;
constexpr float KeyShare = 0.38f;  // Of a row's width.

constexpr std::string_view Help =
    "Нажмите на клавишу действия, затем новую клавишу или кнопку мыши. Esc — отмена. Занятая клавиша меняется местами.";

KeyCode PressedKey(const GuiEvent& event) {
    if (event.Type == GuiEventType::KeyDown) return event.Key;
    const bool mouse = event.Type == GuiEventType::MouseDown && event.Button < MouseButtons;
    return mouse ? KeyCode::Mouse0 + event.Button : KeyCode::None;
}

}  // namespace

void KeysTab::Draw(Ui& ui, const Rect& body) {
    if (_rebind) Capture();

    const float u = ui.U;
    const float rowHeight = Min(40.0f * u, (body.Height - 60.0f * u) / RowsPerColumn);
    const auto clashing = KeyBinds::Clashing();
    for (int index = 0; index < KeyDefaults::ActionCount; ++index) {
        const Rect line = body.Moved(0.0f, rowHeight * static_cast<float>(index % RowsPerColumn)).WithHeight(rowHeight);
        DrawAction(ui, ColumnOf(line, index / RowsPerColumn, 2, 24.0f * u), static_cast<KeyBinds::Act>(index),
                   clashing[index]);
    }
    DrawFooter(ui, body.Moved(0.0f, rowHeight * RowsPerColumn + 10.0f * u).WithHeight(44.0f * u));
}

void KeysTab::Capture() {
    const KeyCode key = PressedKey(Gui::Current());
    if (key == KeyCode::None) return;
    _rebindNote = key == KeyCode::Escape ? "" : KeyBinds::Rebind(*_rebind, key);
    _rebind.reset();
    Gui::Current().Use();
}

void KeysTab::DrawAction(Ui& ui, const Rect& row, KeyBinds::Act action, bool clashes) {
    const std::string_view name = KeyBinds::All[static_cast<int>(action)].Name;
    GuiStyle nameStyle = ui.Styles.SmallL;
    if (clashes) nameStyle.TextColor = Palette::BadCol;
    Gui::Label(row, clashes ? fmt::format("{}  (повтор!)", name) : name, nameStyle);

    const bool waiting = _rebind == action;
    const ButtonLook look{.Picked = waiting || !KeyBinds::IsDefault(action), .Style = &ui.Styles.BtnSmall};
    const Rect button = row.RightStrip(KeyShare * row.Width).Inset(0.0f, 3.0f * ui.U);
    if (!ui.Btn(button, waiting ? "нажмите…" : KeyBinds::Name(action), look)) return;
    _rebind = action;
    _rebindNote.clear();
}

void KeysTab::DrawFooter(Ui& ui, const Rect& row) {
    if (ui.Btn(row.WithWidth(260.0f * ui.U), "Сбросить клавиши", {.Style = &ui.Styles.BtnSmall})) {
        KeyBinds::ResetAll();
        _rebind.reset();
        _rebindNote.clear();
    }
    Gui::Label(row.RightStrip(row.Width - 280.0f * ui.U),
               _rebindNote.empty() ? SettingsRows::Grey(Help) : fmt::format("<color=#ffb46b>{}</color>", _rebindNote),
               ui.Styles.Note);
}

}  // namespace OstrelKethra::Client
