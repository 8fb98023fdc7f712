// UTF-8 text, measured and cut in characters. A broken sequence reads as one replacement character per byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace OstrelKethra::Utf8 {

// Decodes the character that starts at byte `offset` and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string Repair(std::string_view text);

int Length(std::string_view text);

// Cuts return views into `text`; counts are clamped to it.
std::string_view Left(std::string_view text, int count);
std::string_view Skip(std::string_view text, int count);
std::string_view Substring(std::string_view text, int start, int count);
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator, bool keepEmpty = true);

// A letter with its combining marks, a flag, or an emoji with its modifiers and joined parts is read as one character
// although it is several. A stop is a place, counted in characters, that no such one straddles; the start and the end
// of the text are stops.
struct GraphemeStops {
    int Before = 0;  // The last stop at or before the place.
    int After = 0;   // The first stop at or after it.
};
GraphemeStops GraphemeStopsAround(std::string_view text, int position);
inline bool IsGraphemeStop(std::string_view text, int position) {
    return GraphemeStopsAround(text, position).Before == position;
}
// The longest start of `text` of at most `count` characters that ends on a stop.
std::string_view LeftGraphemes(std::string_view text, int count);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);

char32_t ToLower(char32_t character);
char32_t ToUpper(char32_t character);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);

}  // namespace OstrelKethra::Utf8
