// Turns a text into lines of positioned glyphs. One object serves many texts and stops allocating once it has grown.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "platform/gui/text/Font.h"
#include "platform/gui/text/RichText.h"

namespace OstrelKethra::Platform {

struct PlacedGlyph {
    FontGlyph Shape;
    TextFormat Format;
    float X = 0.0f;  // The pen, from the start of the line.

    float End() const { return X + Shape.Advance * static_cast<float>(Format.Size); }
};

struct TextLine {
    size_t First = 0;
    size_t Count = 0;
    float Width = 0.0f;
    float Baseline = 0.0f;  // From the top of the text.
};

class TextLayout {
public:
    // Lines break at line feeds and, past `wrapWidth`, after a space or a hyphen, or inside a word that has no room on
    // a line of its own. A dash or a slot mark (● ○) never starts a line: the space before it holds. Every character
    // but a line feed or a tag gives one glyph.
    void Build(std::string_view text, const TextFormat& format, bool richText, float wrapWidth = Infinity);

    std::span<const TextLine> Lines() const { return _lines; }
    std::span<const PlacedGlyph> GlyphsOf(const TextLine& line) const {
        return {_glyphs.data() + line.First, line.Count};
    }
    float Width() const { return _width; }
    float Height() const { return _height; }
    // Line breaks put inside a word that had no room on a line of its own.
    int WordsCut() const { return _wordsCut; }

private:
    void Add(char32_t character, const TextFormat& format, float wrapWidth);
    void Wrap();
    void EndLine(size_t visibleEnd, size_t nextStart, int emptyLineSize);

    std::vector<PlacedGlyph> _glyphs;
    std::vector<TextLine> _lines;
    size_t _lineStart = 0;
    size_t _wordStart = 0;
    size_t _previousWordStart = 0;  // Where the word before `_wordStart` began, for a dash or mark to rejoin it.
    float _pen = 0.0f;
    float _width = 0.0f;
    float _height = 0.0f;
    int _wordsCut = 0;
};

}  // namespace OstrelKethra::Platform
