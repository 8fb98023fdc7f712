/*
 * Turns the credits into lines with fixed places, so that their text need not be measured again at
 * each scroll position. Fit makes the styles first, because the heights are measured with them,
 * then stacks the lines downward with gaps that depend on the kinds of neighbours.
 */
#include "screens/menus/RollLayout.h"

#include "base/Utf8.h"
#include "screens/widgets/Ui.h"
#include "settings/Branding.h"

namespace OstrelKethra::Client {
namespace {

using Credits::Kind;

constexpr float WidestLogo = 620.0f;

// Both in units.
float GapBefore(Kind kind, Kind previous) {
    if (kind == Kind::Logo) return 30.0f;
    if (kind == Kind::Name && previous == Kind::Licence) return 14.0f;
    return kind == Kind::Licence && previous == Kind::Credit ? 18.0f : 0.0f;
}

float GapAfter(Kind kind) {
    switch (kind) {
        case Kind::Logo: return 0.0f;
        case Kind::Header: return 26.0f;
        case Kind::Space: return 96.0f;
        case Kind::Name: return 4.0f;
        case Kind::Note: return 22.0f;
        default: return 10.0f;
    }
}

}  // namespace

void RollLayout::Fit(float width, float unit, float maxLogoHeight) {
    // Only the sizes are compared, so a change in the credits' text alone would not lay the roll
    // out again.
    if (Approximately(width, _width) && Approximately(unit, _unit) && Approximately(maxLogoHeight, _maxLogoHeight))
        return;
    _width = width;
    _unit = unit;
    _maxLogoHeight = maxLogoHeight;
    MakeStyles();

    Lines.clear();
    float y = 0.0f;
    // No gap rule looks for a Space before a line, so the first line starts at 0 unless it is a
    // logo.
    Kind previous = Kind::Space;
    for (const auto& [kind, text] : Credits::Roll()) {
        // With unit 1, a credit at 100 that is 22 high leaves y at 100 + 22 + 10 = 132, and a
        // licence after it starts at 132 + 18 = 150.
        Line line{kind, kind == Kind::Header ? Utf8::ToUpper(text) : std::string(text),
                  y + GapBefore(kind, previous) * unit};
        line.Height = HeightOf(line);
        y = line.Y + line.Height + GapAfter(kind) * unit;
        previous = kind;
        Lines.push_back(std::move(line));
    }
}

void RollLayout::MakeStyles() {
    const auto make = [this](float size, Color color, bool bold = false) {
        GuiStyle style = HudStyles::Make(size * _unit, GuiAlign::UpperCenter, bold, true);
        style.RichText = false;
        style.TextColor = color;
        return style;
    };
    _head = make(30.0f, Palette::Accent, true);
    _note = make(16.0f, {0.78f, 0.62f, 0.38f});
    _name = make(26.0f, Color::White, true);
    _credit = make(18.0f, {0.93f, 0.94f, 0.95f});
    _licence = make(15.0f, {0.58f, 0.61f, 0.65f});
    Hint = make(14.0f, {0.55f, 0.57f, 0.6f});
    Hint.Alignment = GuiAlign::MiddleRight;
}

const GuiStyle& RollLayout::RollStyle(Kind kind) const {
    switch (kind) {
        case Kind::Header: return _head;
        case Kind::Note: return _note;
        case Kind::Name: return _name;
        case Kind::Credit: return _credit;
        default: return _licence;
    }
}

float RollLayout::HeightOf(const Line& line) const {
    // Space and Logo must be settled before the text is measured, since RollStyle would give them
    // the licence's style. A space has no height; its room comes from GapAfter.
    if (line.Kind == Kind::Space) return 0.0f;
    if (line.Kind == Kind::Logo) return Min(Min(_width, WidestLogo * _unit) / Branding::LogoAspect(), _maxLogoHeight);
    return Gui::TextHeight(line.Text, RollStyle(line.Kind), _width);
}

}  // namespace OstrelKethra::Client
