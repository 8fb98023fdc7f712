#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "base/Utf8.h"
#include "platform/gui/text/GlyphAtlas.h"

namespace OstrelKethra::Platform {
namespace {

// The main menu of the largest window a player may open, 8192 px on its shorter side, at the pixel sizes its styles
// come to there: every glyph of one frame finds a place in the atlas. Before, the atlas ran full every frame and left
// out the same glyphs each time, so that "Локальный" read "л" and the address "127. . .1 7777".
TEST(GlyphAtlas, EveryGlyphOfTheLargestWindowsMenuFindsAPlace) {
    constexpr float Unit = 8192.0f / 720.0f;
    struct Text {
        std::string_view Characters;
        float Size;  // In units.
        bool Bold;
    };
    const Text texts[] = {{"TARSEL", 60.0f, true},          {"Имя Сервер", 22.0f, false},
                          {"Игрок Qw", 28.0f, false},       {"Tarsel · админ Локальный Свой адрес…", 16.0f, true},
                          {"127.0.0.1:7777", 22.0f, false}, {"Играть Редактор рук Титры", 21.0f, true}};
    GlyphAtlas atlas;
    atlas.BeginFrame();
    for (const Text& text : texts) {
        const int pixels = std::min(static_cast<int>(text.Size * Unit + 0.5f), GlyphAtlas::MaxPixelSize);
        for (const char32_t character : Utf8::Decode(text.Characters)) {
            const FontGlyph glyph = Font::Find(character, text.Bold);
            if (glyph.IsBlank) continue;
            EXPECT_GT(atlas.Find(glyph, pixels, 0).Width, 0)
                << "U+" << std::hex << static_cast<int>(character) << " at " << std::dec << pixels << " px";
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Platform
