// Wrapped text is laid out anew by every measure; the item screens measure the same few texts in every pass, so they
// keep the answers.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/gui/GuiStyle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class TextHeights {
public:
    float Of(std::string_view text, const GuiStyle& style, float width);

private:
    struct Entry {
        std::string Text;
        int FontSize = 0;
        float Width = -1.0f;
        float Height = 0.0f;
    };
    static constexpr int Size = 8;

    std::array<Entry, Size> _entries{};
    int _next = 0;  // The one to replace.
};

}  // namespace OstrelKethra::Client
