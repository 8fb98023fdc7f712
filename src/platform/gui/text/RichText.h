// The markup of labels: <b>, <i>, <size=N> and <color=#rrggbb> or <color=#rrggbbaa>, nested freely. A tag left open
// lasts to the end of the text, a stray closing tag is dropped, and anything that is no tag shows as it was written.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace OstrelKethra::Platform {

struct TextFormat {
    int Size = 0;  // Pixels.
    bool Bold = false;
    bool Italic = false;
    Color32 Ink{255, 255, 255, 255};
};

namespace RichText {

// Stands for '<' in escaped text. It is drawn as one, and no cut or join can turn it back into markup.
constexpr char32_t EscapedBracket = 0xE03C;

// Makes text from outside, such as a player's name, safe to put into markup. It keeps its number of characters.
std::string Escape(std::string_view text);

}  // namespace RichText

// Tracks the format along one text.
class RichTextReader {
public:
    explicit RichTextReader(const TextFormat& base) : _base(base), _format(base) {}

    // Applies the tag that `text` starts with and returns its length in bytes, or 0 when it starts with no tag.
    size_t ReadTag(std::string_view text);

    const TextFormat& Format() const { return _format; }

private:
    // Values opened beyond the capacity have no effect, but still pair with their closing tags.
    template <typename T>
    struct Nesting {
        std::array<T, 8> Values;
        size_t Depth = 0;

        void Open(T value) {
            if (Depth < Values.size()) Values[Depth] = value;
            ++Depth;
        }
        void Close() { Depth -= Depth > 0; }
        T InnermostOr(T base) const { return Depth == 0 ? base : Values[std::min(Depth, Values.size()) - 1]; }
    };

    bool Open(std::string_view tag);
    bool Close(std::string_view name);

    TextFormat _base;
    TextFormat _format;
    Nesting<bool> _bold;
    Nesting<bool> _italic;
    Nesting<int> _size;
    Nesting<Color32> _ink;
};

}  // namespace OstrelKethra::Platform
