/*
 * Lays out and runs the rows of a settings page in immediate mode: one call draws a row, handles
 * its input and moves Y down to the next. Positions are in pixels, while heights passed to Row and
 * Skip are in units that the scale _ui.U multiplies. The halves are separate columns with their
 * own Y, so the caller takes the larger Y of both as the foot. Edits go through Toggle, PickOne or
 * EditSlider, which set Settings::Dirty; saving is left to others.
 */
#include "screens/settings/SettingsColumn.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "screens/widgets/TextFit.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

using namespace SettingsRows;

// In units.
constexpr float RowHeight = 50.0f;
constexpr float RowGap = 6.0f;
constexpr float ColumnGap = 30.0f;
constexpr float NarrowestHalf = 400.0f;  // A half narrower than this stacks under the other.
constexpr float StackedGap = 16.0f;
constexpr float ButtonInset = 3.0f;

// A slider's result this close to the old value counts as unmoved, so that drawing a row doesn't
// mark the settings dirty.
constexpr float SmallestSliderMove = 0.0001f;
constexpr float DisabledAlpha = 0.4f;
constexpr float LabelShrink = 0.7f;  // The smallest share of its font that a row's title is drawn at.

}  // namespace

// Depends on the width and the scale but not on Y, so both halves taken from one page agree even
// after rows were drawn.
bool SettingsColumn::Stacks() const {
    return ColumnOf(Row(0.0f), 0, 2, ColumnGap * _ui.U).Width < NarrowestHalf * _ui.U;
}

SettingsColumn SettingsColumn::FirstHalf() const {
    if (Stacks()) return *this;
    return {_ui, ColumnOf(Row(0.0f), 0, 2, ColumnGap * _ui.U)};
}

// Call it once the rows of `left` are drawn: a stacked half starts 16 units under that column's
// top as it stands now. Beside it, the half starts at this column's own top instead.
SettingsColumn SettingsColumn::SecondHalf(const SettingsColumn& left) const {
    if (!Stacks()) return {_ui, ColumnOf(Row(0.0f), 1, 2, ColumnGap * _ui.U)};
    SettingsColumn below = *this;
    below.Y = left.Y + StackedGap * _ui.U;
    return below;
}

int SettingsColumn::ChoiceRow(std::string_view label, Options options, int value, float labelWidth) {
    const float u = _ui.U;
    // With no width given, a column 600 units wide gives the label 180, and one of 1000 gives it
    // the limit of 260.
    const float labelPixels = labelWidth > 0.0f ? labelWidth * u : Min(260.0f * u, 0.3f * Width);
    const Rect row = Row(RowHeight);
    RowLabel(_ui, row.WithWidth(labelPixels), label);
    Skip(RowHeight + RowGap);
    return PickOne(_ui, row.RightStrip(Width - labelPixels).Inset(0.0f, ButtonInset * u), options, value);
}

bool SettingsColumn::Toggle(std::string_view label, bool& value, std::string_view note) {
    const float u = _ui.U;
    // Placed before Y moves, since the button is drawn last but belongs to this row's top.
    const Rect button = Row(RowHeight).RightStrip(Min(150.0f * u, 0.34f * Width)).Inset(0.0f, ButtonInset * u);
    const float labelWidth = Width - button.Width - 10.0f * u;
    RowLabel(_ui, Row(note.empty() ? RowHeight : 30.0f).WithWidth(labelWidth), label);

    float bottom = Y + RowHeight * u;
    if (!note.empty()) {
        // A note starts 26 units down and is at least 24 high, so a short one ends level with the
        // 50-unit row. One 40 units high ends at 66 and pushes the next row to 72.
        const Rect noteRect{X, Y + 26.0f * u, labelWidth,
                            Max(24.0f * u, Gui::TextHeight(note, _ui.Styles.Note, labelWidth))};
        Gui::Label(noteRect, Grey(note), _ui.Styles.Note);
        bottom = Max(bottom, noteRect.YMax());
    }
    // Y moves before the click is tested, so the column has advanced on both ways out.
    Y = bottom + RowGap * u;

    if (!_ui.Btn(button, value ? "Вкл" : "Выкл", {.Picked = value, .Style = &_ui.Styles.BtnSmall})) return false;
    value = !value;
    Settings::Dirty = true;
    return true;
}

bool SettingsColumn::SliderRow(std::string_view label, std::string_view valueText, float& value, Range range,
                               bool enabled) {
    // Lives to the end of the method, so that the dimmed tint covers the label and the slider but
    // not the rows after them.
    const Gui::StateScope restore;
    if (!enabled) Gui::SetTint(Gui::Tint().ScaledAlpha(DisabledAlpha));
    RowLabel(_ui, Row(28.0f), label, valueText);
    Skip(28.0f);
    const Rect slider = Row(34.0f);
    // The slider's 34 units and a gap of 8, which makes the row 70 units in all.
    Skip(42.0f);
    if (enabled) return EditSlider(_ui, slider, value, range);
    // Still drawn, but the position it returns is dropped, so a disabled row can't change the
    // value.
    std::ignore = _ui.Slider(slider, value, range.Minimum, range.Maximum);
    return false;
}

// The height is in units, and grows with the note's lines: in a narrow column the rows below move down.
void SettingsColumn::Note(std::string_view text, float height) {
    const std::string note = Grey(text);
    // TextHeight is in pixels and Row takes units, hence the division: at a scale of 2, text 120
    // pixels high needs 60 units, which wins over a `height` of 50.
    const float room = Max(height, Gui::TextHeight(note, _ui.Styles.Note, Width) / _ui.U);
    Gui::Label(Row(room), note, _ui.Styles.Note);
    Skip(room);
}

int SettingsRows::PickOne(Ui& ui, const Rect& row, SettingsColumn::Options options, int picked) {
    const int count = static_cast<int>(options.size());
    // The loop goes on after a click, so that the buttons to the right are still drawn in that
    // pass. A click on the option already picked sets Dirty too, though Choice then reports no
    // change.
    for (int index = 0; index < count; ++index) {
        const ButtonLook look{.Picked = index == picked, .Style = &ui.Styles.BtnSmall};
        if (!ui.Btn(ColumnOf(row, index, count, 8.0f * ui.U), options[index], look)) continue;
        picked = index;
        Settings::Dirty = true;
    }
    return picked;
}

bool SettingsRows::EditSlider(const Ui& ui, const Rect& rect, float& value, SettingsColumn::Range range) {
    const float moved = ui.Slider(rect, value, range.Minimum, range.Maximum);
    // From 0.6, a result of 0.60005 is ignored and 0.61 is stored.
    if (std::abs(moved - value) <= SmallestSliderMove) return false;
    value = moved;
    Settings::Dirty = true;
    return true;
}

void SettingsRows::RowLabel(const Ui& ui, const Rect& rect, std::string_view text, std::string_view valueText) {
    // A long title on a narrow screen gets a smaller font rather than run on under its button.
    const GuiStyle& style = ui.Styles.Label;
    if (valueText.empty()) return TextFit::FitLabel(rect, text, style, false, LabelShrink);
    // The value stays whole: the title shrinks, and is cut at the last, in the room that the value leaves it.
    const std::string value = fmt::format("  <color=#ffc060>{}</color>", valueText);
    // The value is measured at the full font size but drawn at the title's fitted one, so it needs
    // no more room than was kept for it.
    const float room = rect.Width - TextFit::LineW(style, value, style.FontSize);
    const TextFit::Fitted& title = TextFit::FitOneLine(style, text, room, LabelShrink);
    GuiStyle fitted = style;
    fitted.FontSize = title.Size;
    Gui::Label(rect, title.Text + value, fitted);
}

std::string SettingsRows::Grey(std::string_view text) {
    return fmt::format("<color=#9aa0a6>{}</color>", text);
}

std::string SettingsRows::Pct(float value) {
    // Rounded rather than cut, so that a product such as 28.9999 reads 29%.
    return fmt::format("{}%", RoundToInt(value * 100.0f));
}

std::string SettingsRows::Times(float value) {
    return "×" + FormatLocal(value, "0.00");
}

}  // namespace OstrelKethra::Client
