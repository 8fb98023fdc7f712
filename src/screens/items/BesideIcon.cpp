#include "screens/items/BesideIcon.h"

#include "base/Numbers.h"
#include "platform/gui/Gui.h"
#include "screens/widgets/Paint.h"

namespace OstrelKethra::Client {
namespace {

constexpr float NarrowestBeside = 210.0f;  // In units; a narrower column takes only the first line.
constexpr float AfterFirstLine = 6.0f;     // In units.

// The width of the line's widest word, set in bold: the first line of a pane is an item's name in bold. The tags at
// either end of a word are not measured.
float WidestWord(std::string_view line, const GuiStyle& style) {
    GuiStyle bold = style;
    bold.Bold = true;
    bold.RichText = false;
    float widest = 0.0f;
    for (size_t start = 0; start < line.size();) {
        size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        std::string_view word = line.substr(start, end - start);
        while (word.starts_with('<') && word.find('>') != std::string_view::npos)
            word.remove_prefix(word.find('>') + 1);
        while (word.ends_with('>') && word.rfind('<') != std::string_view::npos) word = word.substr(0, word.rfind('<'));
        if (!word.empty()) widest = Max(widest, TextW(bold, word));
        start = end + 1;
    }
    return widest;
}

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
    if (WidestWord(first, style) > beside) {
        // A name cut in the middle of a word reads worse than a name under its icon.
        const float below = top + place.Icon + AfterFirstLine * u;
        const float height = heights.Of(text, style, full);
        Gui::Label({pad, below, full, height}, text, style);
        return below + height + place.After;
    }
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
