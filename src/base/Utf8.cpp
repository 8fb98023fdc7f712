/*
 * Walks UTF-8 one code point at a time: text is decoded through Next, which moves a byte offset
 * forward, and written back through Append. Positions and counts are in code points, so finding
 * one means walking from the start. Functions that return views copy nothing, so the caller's text
 * must outlive them. utf8proc supplies decoding, case, categories and grapheme breaks.
 */
#include "base/Utf8.h"

#include <utf8proc.h>

#include <cstdint>
#include <cstring>

namespace OstrelKethra::Utf8 {
namespace {

constexpr char32_t ReplacementCharacter = U'\uFFFD';

utf8proc_category_t CategoryOf(char32_t character) {
    return utf8proc_category(static_cast<int>(character));
}

// One code point in, one out, so a change cannot lengthen the text in characters, though its bytes
// may grow past the reserved size.
std::string Map(std::string_view text, char32_t (*change)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) Append(result, change(Next(text, offset)));
    return result;
}

// Stops at the end of the text, so a count past it gives text.size() and one below 1 gives 0.
// Callers pass the result to substr, which throws beyond the size.
std::size_t OffsetOf(std::string_view text, int characterIndex) {
    std::size_t offset = 0;
    for (; characterIndex > 0 && offset < text.size(); --characterIndex) Next(text, offset);
    return offset;
}

// Where the run of ASCII bytes from `offset` ends. Eight bytes are tested at once while eight are left, as nearly all
// that arrives is ASCII.
std::size_t AsciiRun(const utf8proc_uint8_t* bytes, std::size_t size, std::size_t offset) {
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    for (std::uint64_t eight = 0; offset + sizeof eight <= size; offset += sizeof eight) {
        std::memcpy(&eight, bytes + offset, sizeof eight);
        // A high bit marks a non-ASCII byte somewhere in the eight; the loop below finds which.
        if ((eight & HighBits) != 0) break;
    }
    while (offset < size && bytes[offset] < 0x80) ++offset;
    return offset;
}

// Most text arrives whole, and is then given back as it is without decoding it.
bool IsWellFormed(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (std::size_t offset = 0; offset < text.size();) {
        offset = AsciiRun(bytes, text.size(), offset);
        if (offset == text.size()) break;
        utf8proc_int32_t character = 0;
        const auto size =
            utf8proc_iterate(bytes + offset, static_cast<utf8proc_ssize_t>(text.size() - offset), &character);
        if (size <= 0) return false;
        offset += static_cast<std::size_t>(size);
    }
    return true;
}

}  // namespace

// `offset` must be below text.size(). Bytes that do not decode are stepped over singly, so loops
// always advance: a cut-off "\xE2\x82" gives two replacement characters.
char32_t Next(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data()) + offset;
    utf8proc_int32_t character = 0;
    const auto size = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - offset), &character);
    offset += size > 0 ? static_cast<std::size_t>(size) : 1;
    return size > 0 ? static_cast<char32_t>(character) : ReplacementCharacter;
}

// Four bytes hold the longest form. A value above U+10FFFF encodes to none, so nothing is
// appended.
void Append(std::string& text, char32_t character) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<int>(character), bytes));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += Next(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

// Each undecodable byte becomes U+FFFD, three bytes long: "a\xFFb" grows from 3 bytes to 5.
std::string Repair(std::string_view text) {
    if (IsWellFormed(text)) return std::string(text);
    return Map(text, [](char32_t character) { return character; });
}

int Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
    return length;
}

std::string_view Left(std::string_view text, int count) {
    return text.substr(0, OffsetOf(text, count));
}
// Finds the grapheme boundaries nearest to `position` on either side, both equal to it when it is
// one. For 'e', U+0301, 'x' and position 1, index 1 is no stop, so the result is 0 and 2.
GraphemeStops GraphemeStopsAround(std::string_view text, int position) {
    GraphemeStops stops;
    utf8proc_int32_t breakState = 0;
    char32_t previous = 0;
    int index = 0;
    for (std::size_t offset = 0; offset < text.size(); ++index) {
        const char32_t character = Next(text, offset);
        // The break state carries over between calls, as pairs of regional indicators need more
        // than the two neighbours to be judged.
        const bool stop =
            index == 0 || utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(previous),
                                                           static_cast<utf8proc_int32_t>(character), &breakState);
        previous = character;
        if (!stop) continue;
        if (index <= position) stops.Before = index;
        if (index >= position) return {stops.Before, index};
    }
    // The end of the text is a boundary too; a position beyond it gives the length for both.
    if (index <= position) stops.Before = index;
    stops.After = index;
    return stops;
}

// `count` is in code points, cut back so that no cluster is split: 'e', U+0301 with a count of 1
// gives nothing.
std::string_view LeftGraphemes(std::string_view text, int count) {
    return Left(text, GraphemeStopsAround(text, count).Before);
}

std::string_view Skip(std::string_view text, int count) {
    return text.substr(OffsetOf(text, count));
}
std::string_view Substring(std::string_view text, int start, int count) {
    return Left(Skip(text, start), count);
}
std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string_view TrimStart(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (!IsWhiteSpace(Next(text, offset))) return text.substr(start);
    }
    return {};
}

// Decoding only runs forward, so this remembers the end of the last character that is not white
// space: for "a b " it is 1, then 3.
std::string_view TrimEnd(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        if (!IsWhiteSpace(Next(text, offset))) end = offset;
    }
    return text.substr(0, end);
}

// "a,,b" gives three pieces with `keepEmpty` and two without; empty text gives one or none.
std::vector<std::string_view> Split(std::string_view text, char separator, bool keepEmpty) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (keepEmpty || !piece.empty()) pieces.push_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text as it is. Replacements
    // are not searched again: "aaa" with "aa" to "b" gives "ba".
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

char32_t ToLower(char32_t character) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<int>(character)));
}
char32_t ToUpper(char32_t character) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<int>(character)));
}
std::string ToLower(std::string_view text) {
    return Map(text, ToLower);
}
std::string ToUpper(std::string_view text) {
    return Map(text, ToUpper);
}
// Compares character by character in lower case, so "ß" does not equal "SS".
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

bool IsLetter(char32_t character) {
    const utf8proc_category_t category = CategoryOf(character);
    // Relies on utf8proc numbering the five letter categories in a row, LU to LO.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsDigit(char32_t character) {
    return CategoryOf(character) == UTF8PROC_CATEGORY_ND;
}
bool IsLetterOrDigit(char32_t character) {
    return IsLetter(character) || IsDigit(character);
}
bool IsControl(char32_t character) {
    return CategoryOf(character) == UTF8PROC_CATEGORY_CC;
}

bool IsWhiteSpace(char32_t character) {
    // These count as control characters in Unicode, so the separator categories below would miss
    // them.
    if ((character >= U'\t' && character <= U'\r') || character == U'\x85') return true;
    const utf8proc_category_t category = CategoryOf(character);
    return category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
}

}  // namespace OstrelKethra::Utf8
