#include "screens/items/BesideIcon.h"

#include "base/Numbers.h"
#include "platform/gui/Gui.h"

namespace OstrelKethra::Client {
namespace {

constexpr float NarrowestBeside = 210.0f;  // In units; a narrower column takes only the first line.
constexpr float AfterFirstLine = 6.0f;     // In units.

}  // namespace

float DrawBesideIcon(TextHeights& heights, std::string_view text, const GuiStyle& style, const BesideIconPlace& place) {
    const float u = place.Unit, pad = place.Pad;
    const float left = 2.0f * pad + place.Icon, top = place.Top + pad;
    const float beside = place.Width - 3.0f * pad - place.Icon, full = place.Width - 2.0f * pad;
    if (beside >= NarrowestBeside * u) {
        const float height = heights.Of(text, style, beside);
        Gui::Label({left, top, beside, height}, text, style);
        return top + Max(place.Icon, height) + place.After;
    }
    const std::size_t cut = text.find('\n');
    const std::string_view first = text.substr(0, cut);
    const float height = heights.Of(first, style, beside);
    Gui::Label({left, top, beside, height}, first, style);
    float next = top + Max(place.Icon, height) + AfterFirstLine * u;
    if (cut != std::string_view::npos && cut + 1 < text.size()) {
        const std::string_view rest = text.substr(cut + 1);
        const float restHeight = heights.Of(rest, style, full);
        Gui::Label({pad, next, full, restHeight}, rest, style);
        next += restHeight + place.After;
    }
    return next;
}

}  // namespace OstrelKethra::Client
