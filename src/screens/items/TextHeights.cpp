/*
 * Keeps the last eight measured heights in a ring and measures again only when text, font size and
 * width all miss.
 */
#include "screens/items/TextHeights.h"

#include "platform/gui/Gui.h"

namespace OstrelKethra::Client {

float TextHeights::Of(std::string_view text, const GuiStyle& style, float width) {
    for (const Entry& entry : _entries) {
        if (entry.Width == width && entry.FontSize == style.FontSize && entry.Text == text) return entry.Height;
    }
    // The entry filled longest ago gives way; a hit does not renew an entry.
    Entry& entry = _entries[_next];
    _next = (_next + 1) % Size;
    entry = {std::string(text), style.FontSize, width, Gui::TextHeight(text, style, width)};
    return entry.Height;
}

}  // namespace OstrelKethra::Client
