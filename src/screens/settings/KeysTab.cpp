#include "screens/settings/KeysTab.h"

#include <fmt/format.h>

#include "screens/settings/SettingsColumn.h"
#include "screens/widgets/TextFit.h"

namespace OstrelKethra::Client {
namespace {

constexpr int MouseButtons = 5;
constexpr float KeyShare = 0.38f;   // Of a row's width.
constexpr float NameShrink = 0.8f;  // The smallest share of its font that an action's name is drawn at.

// In units.
constexpr float TallestRow = 40.0f;
constexpr float FooterRoom = 60.0f;
constexpr float ColumnGap = 24.0f;
constexpr float FooterHeight = 44.0f;
// A column narrower than this leaves a long name too little room beside its key, so a page tall enough lays every
// action out in one column: one whose rows stay this high, or as high as two columns' rows would be.
constexpr float NarrowestColumn = 400.0f;
constexpr float LowestSingleRow = 36.0f;

constexpr std::string_view Help =
    "Нажмите на клавишу действия, затем новую клавишу или кнопку мыши. Esc — отмена. Занятая клавиша меняется местами.";

KeyCode PressedKey(const GuiEvent& event) {
    if (event.Type == GuiEventType::KeyDown) return event.Key;
    const bool mouse = event.Type == GuiEventType::MouseDown && event.Button < MouseButtons;
    return mouse ? KeyCode::Mouse0 + event.Button : KeyCode::None;
}

}  // namespace

float KeysTab::Draw(Ui& ui, const Rect& body) {
    const float u = ui.U;
    const int columns = ColumnCount(body, u);
    const int rows = (KeyDefaults::ActionCount + columns - 1) / columns;
    const float rowHeight = RowHeight(body, rows, u);
    const auto clashing = KeyBinds::Clashing();
    for (int index = 0; index < KeyDefaults::ActionCount; ++index) {
        const Rect line = body.Moved(0.0f, rowHeight * static_cast<float>(index % rows)).WithHeight(rowHeight);
        DrawAction(ui, ColumnOf(line, index / rows, columns, ColumnGap * u), static_cast<KeyBinds::Act>(index),
                   clashing[index]);
    }
    return DrawFooter(ui,
                      body.Moved(0.0f, rowHeight * static_cast<float>(rows) + 10.0f * u).WithHeight(FooterHeight * u));
}

float KeysTab::RowHeight(const Rect& body, int rows, float u) {
    return Min(TallestRow * u, (body.Height - FooterRoom * u) / static_cast<float>(rows));
}

int KeysTab::ColumnCount(const Rect& body, float u) {
    constexpr int Halves = (KeyDefaults::ActionCount + 1) / 2;
    const bool narrow = ColumnOf(body, 0, 2, ColumnGap * u).Width < NarrowestColumn * u;
    const bool tall =
        RowHeight(body, KeyDefaults::ActionCount, u) >= Min(LowestSingleRow * u, RowHeight(body, Halves, u));
    return narrow && tall ? 1 : 2;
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
    const Rect button = row.RightStrip(KeyShare * row.Width).Inset(0.0f, 3.0f * ui.U);
    // A long name on a narrow page gets a smaller font rather than run on under its key.
    TextFit::FitLabel(row.WithWidth(row.Width - button.Width), clashes ? fmt::format("{}  (повтор!)", name) : name,
                      nameStyle, false, NameShrink);

    const bool waiting = _rebind == action;
    const ButtonLook look{.Picked = waiting || !KeyBinds::IsDefault(action), .Style = &ui.Styles.BtnSmall};
    if (!ui.Btn(button, waiting ? "нажмите…" : KeyBinds::Name(action), look)) return;
    _rebind = action;
    _rebindNote.clear();
}

float KeysTab::DrawFooter(Ui& ui, const Rect& row) {
    if (ui.Btn(row.WithWidth(260.0f * ui.U), "Сбросить клавиши", {.Style = &ui.Styles.BtnSmall})) {
        KeyBinds::ResetAll();
        _rebind.reset();
        _rebindNote.clear();
    }
    // The help wraps to more lines than the button is high on a narrow page, and takes the room below it.
    const float width = row.Width - 280.0f * ui.U;
    const std::string note =
        _rebindNote.empty() ? SettingsRows::Grey(Help) : fmt::format("<color=#ffb46b>{}</color>", _rebindNote);
    const float height = Max(row.Height, Gui::TextHeight(note, ui.Styles.Note, width));
    Gui::Label(row.RightStrip(width).WithHeight(height), note, ui.Styles.Note);
    return row.Y + height;
}

}  // namespace OstrelKethra::Client
