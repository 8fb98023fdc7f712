// A column of settings rows. Each row draws itself at the running top, edits its value in place, marks the settings
// dirty when it does, and moves the top down.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "screens/widgets/Ui.h"

namespace OstrelKethra::Client {

class SettingsColumn {
public:
    using Options = std::span<const std::string_view>;

    struct Range {
        float Minimum = 0.0f;
        float Maximum = 1.0f;
    };

    SettingsColumn(Ui& ui, const Rect& area) : X(area.X), Y(area.Y), Width(area.Width), _ui(ui) {}

    // The left half, from the running top; and the right half beside `left`. A page too narrow for two columns
    // stacks them: the first takes the whole width, and the second follows under it.
    SettingsColumn FirstHalf() const;
    SettingsColumn SecondHalf(const SettingsColumn& left) const;

    // The next so many units, without moving on; and moving on.
    Rect Row(float height) const { return {X, Y, Width, height * _ui.U}; }
    void Skip(float height) { Y += height * _ui.U; }

    // These three say whether the value changed. `labelWidth` is in units, and 0 is a share of the row.
    template <typename Value>
    bool Choice(std::string_view label, Options options, Value& value, float labelWidth = 0.0f) {
        const int picked = ChoiceRow(label, options, static_cast<int>(value), labelWidth);
        return std::exchange(value, static_cast<Value>(picked)) != static_cast<Value>(picked);
    }
    bool Toggle(std::string_view label, bool& value, std::string_view note = {});
    bool SliderRow(std::string_view label, std::string_view valueText, float& value, Range range, bool enabled = true);

    // Grey help text, so many units high.
    void Note(std::string_view text, float height);

    float X, Y, Width;

private:
    bool Stacks() const;
    int ChoiceRow(std::string_view label, Options options, int value, float labelWidth);

    Ui& _ui;
};

namespace SettingsRows {

// A row of buttons of which one is picked. Returns the picked one, and marks the settings dirty on a click.
int PickOne(Ui& ui, const Rect& row, SettingsColumn::Options options, int picked);

// A slider that marks the settings dirty and says so when it has moved.
bool EditSlider(const Ui& ui, const Rect& rect, float& value, SettingsColumn::Range range);

void RowLabel(const Ui& ui, const Rect& rect, std::string_view text, std::string_view valueText = {});
std::string Grey(std::string_view text);

// "85%" and "×0.60".
std::string Pct(float value);
std::string Times(float value);

}  // namespace SettingsRows
}  // namespace OstrelKethra::Client
