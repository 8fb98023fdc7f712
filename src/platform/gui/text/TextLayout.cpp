/*
 * Build sends each character of the text through Add, which appends a glyph at the pen and calls
 * Wrap when the line is full. Wrap picks the break and EndLine closes the line, moving glyphs
 * already placed after the break to the start of the next one. The glyphs of all lines share one
 * vector, and the line and word starts are indices into it.
 */
#include "platform/gui/text/TextLayout.h"

#include <algorithm>

#include "base/Utf8.h"

namespace OstrelKethra::Platform {
namespace {

// A label given exactly its measured width must not wrap over a rounding error.
constexpr float WrapSlack = 0.05f;

// Dashes, and the filled and empty marks that follow a slot's name, belong to the word before them.
constexpr char32_t EnDash = U'\u2013', EmDash = U'\u2014', FilledMark = U'\u25CF', EmptyMark = U'\u25CB';

bool KeepsToWordBefore(char32_t character) {
    return character == EnDash || character == EmDash || character == FilledMark || character == EmptyMark;
}

}  // namespace

void TextLayout::Build(std::string_view text, const TextFormat& format, bool richText, float wrapWidth) {
    _glyphs.clear();
    _lines.clear();
    _lineStart = _wordStart = _previousWordStart = 0;
    _pen = _width = _height = 0.0f;
    _wordsCut = 0;

    RichTextReader reader(format);
    for (size_t offset = 0; offset < text.size();) {
        const size_t tagLength = richText && text[offset] == '<' ? reader.ReadTag(text.substr(offset)) : 0;
        if (tagLength > 0) {
            offset += tagLength;
        } else if (const char32_t character = Utf8::Next(text, offset); character == '\n') {
            // The size in force gives an empty line its height, as it has no glyph to take one
            // from.
            EndLine(_glyphs.size(), _glyphs.size(), reader.Format().Size);
        } else {
            Add(character == RichText::EscapedBracket ? '<' : character, reader.Format(), wrapWidth + WrapSlack);
        }
    }
    // The last line has no line feed to end it. An empty text therefore still has one line, and
    // "a" with a line feed after it has two.
    EndLine(_glyphs.size(), _glyphs.size(), format.Size);
}

// One character can wrap twice: first the unfinished word moves to a new line, then it is cut if
// it still has no room. A glyph on an empty line is placed however wide it is, which ends the
// loop. Spaces never wrap and may hang past the width.
void TextLayout::Add(char32_t character, const TextFormat& format, float wrapWidth) {
    const FontGlyph shape = Font::Find(character, format.Bold);
    const float advance = shape.Advance * static_cast<float>(format.Size);
    // A dash or a mark after a space keeps to the word before it, so that no line starts with one.
    if (KeepsToWordBefore(character) && _wordStart == _glyphs.size() && _wordStart > _lineStart)
        _wordStart = _previousWordStart;
    while (character != ' ' && _pen + advance > wrapWidth && _glyphs.size() > _lineStart) Wrap();

    // A hyphen that begins a word doesn't end it, so "-5" stays whole while "well-known" may break
    // after its hyphen.
    const bool endsWord = character == ' ' || (character == '-' && _glyphs.size() > _wordStart);
    _glyphs.push_back({shape, format, _pen});
    _pen += advance;
    if (endsWord) {
        if (_glyphs.size() - _wordStart > 1) _previousWordStart = _wordStart;  // A run of spaces is no word.
        _wordStart = _glyphs.size();
    }
}

void TextLayout::Wrap() {
    const bool betweenWords = _wordStart > _lineStart;
    if (!betweenWords) ++_wordsCut;
    const size_t nextStart = betweenWords ? _wordStart : _glyphs.size();
    // Blanks before the break stay in the glyph vector but belong to no line, so they don't count
    // towards its width.
    size_t visibleEnd = nextStart;
    while (visibleEnd > _lineStart && _glyphs[visibleEnd - 1].Shape.IsBlank) --visibleEnd;
    EndLine(visibleEnd, nextStart, _glyphs[_lineStart].Format.Size);
}

void TextLayout::EndLine(size_t visibleEnd, size_t nextStart, int emptyLineSize) {
    TextLine line{.First = _lineStart, .Count = visibleEnd - _lineStart};
    int size = line.Count == 0 ? emptyLineSize : 0;
    // The largest glyph sets the baseline and height of the whole line.
    for (const PlacedGlyph& glyph : GlyphsOf(line)) size = std::max(size, glyph.Format.Size);
    line.Width = line.Count == 0 ? 0.0f : _glyphs[visibleEnd - 1].End();
    line.Baseline = _height + Font::Ascent * static_cast<float>(size);
    _lines.push_back(line);
    _width = std::max(_width, line.Width);
    _height += RoundHalfEven(Font::LineHeight * static_cast<float>(size));

    // If the carried word began at 30 and the pen is at 42, the word moves to 0 and the pen to 12.
    // With nothing carried, the pen returns to 0.
    const float carriedFrom = nextStart < _glyphs.size() ? _glyphs[nextStart].X : _pen;
    for (size_t index = nextStart; index < _glyphs.size(); ++index) _glyphs[index].X -= carriedFrom;
    _pen -= carriedFrom;
    _lineStart = _wordStart = _previousWordStart = nextStart;
}

}  // namespace OstrelKethra::Platform
