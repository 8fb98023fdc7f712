#include "screens/widgets/TextFit.h"

#include <fmt/format.h>

#include <algorithm>
#include <compare>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "base/Utf8.h"
#include "platform/gui/Gui.h"
#include "screens/widgets/Paint.h"

namespace OstrelKethra::Client::TextFit {
namespace {

constexpr size_t FitCacheLimit = 600;
constexpr size_t PlainCacheLimit = 512;
constexpr int SmallestOneLine = 8;
constexpr int SmallestWrapped = 7;
constexpr int OneLineRule = 0;  // In place of a number of lines.
constexpr int NameCutRule = -1;
constexpr int NoLineLimit = std::numeric_limits<int>::max();
constexpr float NarrowestBox = 1.0f;
constexpr int StandInLines = 3;
constexpr float StandInShrink = 0.45f;  // Long Russian names need more than half the size gone to fit a small tile.

// Everything but the text that decides a fit.
struct FitRule {
    int FontSize;
    bool Bold;
    int WholeWidth;
    int MaxLines;
    int MinPercent;
    int WholeHeight;  // Of the box that the lines must stay in, or 0 where a number of lines is given instead.

    auto operator<=>(const FitRule&) const = default;  // NOLINT(modernize-use-nullptr): no pointer here.
};

// Orders the keys by rule and then text, whether the text is kept or only looked at.
struct ByRuleAndText {
    using is_transparent = void;

    bool operator()(const auto& left, const auto& right) const {
        if (const auto order = std::get<0>(left) <=> std::get<0>(right); std::is_neq(order)) return std::is_lt(order);
        return std::string_view(std::get<1>(left)) < std::string_view(std::get<1>(right));
    }
};

// The cache is bounded by starting over, and is searched without copying the text.
template <typename Make>
const Fitted& Remember(const GuiStyle& style, std::string_view text, float width, int maxLines, float minScale,
                       Make make, float height = 0.0f) {
    static std::map<std::tuple<FitRule, std::string>, Fitted, ByRuleAndText> cache;
    const FitRule rule{style.FontSize,    style.Bold, FloorToInt(width), maxLines, RoundToInt(minScale * 100.0f),
                       FloorToInt(height)};
    if (const auto known = cache.find(std::tuple(rule, text)); known != cache.end()) return known->second;
    std::tuple key(rule, std::string(text));
    Fitted fitted = make();
    if (cache.size() > FitCacheLimit) cache.clear();
    return cache[std::move(key)] = std::move(fitted);
}

GuiStyle Unwrapped(GuiStyle style, int size) {
    style.FontSize = size;
    style.WordWrap = false;
    return style;
}

int FloorSize(const GuiStyle& style, float minScale, int smallest) {
    return Max(smallest, FloorToInt(static_cast<float>(style.FontSize) * minScale));
}

std::string WithoutColorTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const size_t tagEnd = text.starts_with("<color") || text.starts_with("</color") ? text.find('>') : text.npos;
        if (tagEnd == text.npos) plain += text.front();
        text.remove_prefix(tagEnd == text.npos ? 1 : tagEnd + 1);
    }
    return plain;
}

bool KeepsToPieceBefore(std::string_view piece) {
    return piece.starts_with("—") || piece.starts_with("–") || piece.starts_with("●") || piece.starts_with("○");
}

// Each piece keeps the space, hyphen or line feed that ends it. A dash or a slot mark stays on the line of the word
// before it, unless a line feed ends that word: a line may start with a dash.
std::vector<std::string_view> PiecesOf(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool isLast = at + 1 == text.size();
        const bool innerHyphen = text[at] == '-' && at > start && !isLast && text[at + 1] != ' ';
        if (text[at] != ' ' && text[at] != '\n' && !innerHyphen && !isLast) continue;
        const std::string_view piece = text.substr(start, at + 1 - start);
        if (!pieces.empty() && !pieces.back().ends_with('\n') && KeepsToPieceBefore(piece)) {
            pieces.back() = {pieces.back().data(), pieces.back().size() + piece.size()};
        } else {
            pieces.push_back(piece);
        }
        start = at + 1;
    }
    return pieces;
}

// A line feed of the text ends its line.
std::vector<std::string> FillLines(const GuiStyle& style, std::string_view text, float width, int size) {
    std::vector<std::string> lines;
    std::string current;
    for (const std::string_view piece : PiecesOf(text)) {
        if (!current.empty() && LineW(style, Utf8::TrimEnd(current + std::string(piece)), size) > width) {
            lines.emplace_back(Utf8::TrimEnd(current));
            current.clear();
        }
        current += piece;
        if (piece.ends_with('\n')) {
            lines.emplace_back(Utf8::TrimEnd(current));
            current.clear();
        }
    }
    if (!current.empty()) lines.emplace_back(Utf8::TrimEnd(current));
    return lines;
}

// How many lines of this size stand in a box of that height, one at least.
int LinesIn(const GuiStyle& style, float height, int size) {
    return Max(1, FloorToInt(height / Gui::MeasureText("Я", Unwrapped(style, size)).Y));
}

// As many lines as stand in the box at the size tried, and no more than `maxLines`.
const Fitted& WrapWithin(const GuiStyle& style, std::string_view text, float width, float height, int maxLines,
                         float minScale) {
    const auto linesAt = [&](int size) { return Min(maxLines, LinesIn(style, height, size)); };
    const auto make = [&]() -> Fitted {
        const int floor = FloorSize(style, minScale, SmallestWrapped);
        for (int size = style.FontSize; size >= floor; --size) {
            if (auto lines = Break(style, text, width, size, linesAt(size), /*force=*/false))
                return {std::move(*lines), size};
        }
        return {*Break(style, text, width, floor, linesAt(floor), /*force=*/true), floor};
    };
    return Remember(style, text, width, maxLines, minScale, make, height);
}

constexpr std::string_view ColourEnd = "</color>";

struct ColourSpan {
    std::string_view Opening;  // The tag.
    std::string_view Inside;
};

// A text that is all of one colour, from its first character to its last: a note in grey, say.
std::optional<ColourSpan> InOneColour(std::string_view text) {
    if (!text.starts_with("<color") || !text.ends_with(ColourEnd)) return std::nullopt;
    const size_t openingEnd = text.find('>');
    if (openingEnd + 1 + ColourEnd.size() > text.size()) return std::nullopt;
    const std::string_view inside = text.substr(openingEnd + 1, text.size() - openingEnd - 1 - ColourEnd.size());
    if (inside.find(ColourEnd) != inside.npos) return std::nullopt;
    return ColourSpan{text.substr(0, openingEnd + 1), inside};
}

std::optional<std::string> BreakLines(const GuiStyle& style, std::string_view text, float width, int size, int maxLines,
                                      bool force) {
    std::vector<std::string> lines = FillLines(style, text, width, size);
    const bool tooManyLines = std::ssize(lines) > maxLines;
    const auto tooWide = [&](const std::string& line) { return LineW(style, line, size) > width; };
    if (!force && (tooManyLines || std::ranges::any_of(lines, tooWide))) return std::nullopt;

    if (tooManyLines) {
        const auto last = lines.begin() + Max(0, maxLines - 1);
        *last = fmt::to_string(fmt::join(last, lines.end(), " "));
        lines.erase(last + 1, lines.end());
    }
    // A line cut short loses its tags, which the cut could otherwise split and show as text.
    for (std::string& line : lines) {
        if (tooWide(line)) line = Ellipsize(style, WithoutTags(line), width, size);
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace

float LineW(const GuiStyle& style, std::string_view text, int size) {
    return TextW(Unwrapped(style, size), text);
}

std::string WithoutTags(std::string_view text) {
    return Utf8::Replace(Utf8::Replace(ShadowText(text), "<b>", ""), "</b>", "");
}

std::string_view ShadowText(std::string_view text) {
    static std::map<std::string, std::string, std::less<>> plain;
    if (text.find("<color") == text.npos) return text;
    if (const auto known = plain.find(text); known != plain.end()) return known->second;
    if (plain.size() > PlainCacheLimit) plain.clear();
    return plain[std::string(text)] = WithoutColorTags(text);
}

std::string Ellipsize(const GuiStyle& style, std::string_view plain, float width, int size) {
    if (LineW(style, plain, size) <= width) return std::string(plain);
    const auto cutAfter = [plain](int count) {
        return fmt::format("{}{}", Utf8::TrimEnd(Utf8::LeftGraphemes(plain, count)), Ellipsis);
    };
    int fits = 0;
    for (int atMost = Utf8::Length(plain); fits < atMost;) {
        const int middle = (fits + atMost + 1) / 2;
        if (LineW(style, cutAfter(middle), size) <= width) {
            fits = middle;
        } else {
            atMost = middle - 1;
        }
    }
    return cutAfter(fits);
}

// A text all of one colour keeps it where a line is cut short, so that a grey note cut short still reads as a note.
std::optional<std::string> Break(const GuiStyle& style, std::string_view text, float width, int size, int maxLines,
                                 bool force) {
    const std::optional<ColourSpan> colour = InOneColour(text);
    if (!colour) return BreakLines(style, text, width, size, maxLines, force);
    std::optional<std::string> lines = BreakLines(style, colour->Inside, width, size, maxLines, force);
    if (lines) *lines = fmt::format("{}{}{}", colour->Opening, *lines, ColourEnd);
    return lines;
}

const Fitted& FitOneLine(const GuiStyle& style, std::string_view text, float width, float minScale) {
    return Remember(style, text, width, OneLineRule, minScale, [&]() -> Fitted {
        const int floor = FloorSize(style, minScale, SmallestOneLine);
        for (int size = style.FontSize; size >= floor; --size) {
            if (LineW(style, text, size) <= width) return {std::string(text), size};
        }
        return {Ellipsize(style, WithoutTags(text), width, floor), floor};
    });
}

const Fitted& WrapWords(const GuiStyle& style, std::string_view text, float width, int maxLines, float minScale) {
    return Remember(style, text, width, maxLines, minScale, [&]() -> Fitted {
        const int floor = FloorSize(style, minScale, SmallestWrapped);
        for (int size = style.FontSize; size >= floor; --size) {
            if (auto lines = Break(style, text, width, size, maxLines, /*force=*/false))
                return {std::move(*lines), size};
        }
        return {*Break(style, text, width, floor, maxLines, /*force=*/true), floor};
    });
}

const Fitted& WrapInBox(const GuiStyle& style, std::string_view text, float width, float height, float minScale) {
    return WrapWithin(style, text, width, height, NoLineLimit, minScale);
}

const Fitted& NameFirst(const GuiStyle& style, std::string_view before, std::string_view name, std::string_view after,
                        float width) {
    static std::string whole;
    whole.assign(before).append(name).append(after);
    return Remember(style, whole, width, NameCutRule, 1.0f, [&]() -> Fitted {
        const auto cutAfter = [&](int count) {
            return fmt::format("{}{}{}{}", before, Utf8::TrimEnd(Utf8::LeftGraphemes(name, count)), Ellipsis, after);
        };
        if (LineW(style, whole, style.FontSize) <= width) return {whole, style.FontSize};
        int fits = 0;
        for (int atMost = Utf8::Length(name) - 1; fits < atMost;) {
            const int middle = (fits + atMost + 1) / 2;
            if (LineW(style, cutAfter(middle), style.FontSize) <= width) {
                fits = middle;
            } else {
                atMost = middle - 1;
            }
        }
        return {cutAfter(fits), style.FontSize};
    });
}

void FitLabel(const Rect& rect, std::string_view text, const GuiStyle& style, bool shadow, float minScale) {
    if (text.empty() || rect.Width <= NarrowestBox || !Gui::IsRepaint()) return;
    const Fitted& fitted = FitOneLine(style, text, rect.Width, minScale);
    if (shadow) return Paint::Shadowed(rect, fitted.Text, Unwrapped(style, fitted.Size));
    Gui::Label(rect, fitted.Text, Unwrapped(style, fitted.Size));
}

void BoxedLabel(const Rect& rect, std::string_view text, const GuiStyle& style, float minScale) {
    const int lines = 1 + static_cast<int>(std::ranges::count(text, '\n'));
    const bool standsAsItIs =
        LineW(style, text, style.FontSize) <= rect.Width && lines <= LinesIn(style, rect.Height, style.FontSize);
    if (standsAsItIs) return Gui::Label(rect, text, style);
    const Fitted& fitted = WrapInBox(style, text, rect.Width, rect.Height, minScale);
    Gui::Label(rect, fitted.Text, Unwrapped(style, fitted.Size));
}

void WrappedLabel(const Rect& rect, std::string_view text, const GuiStyle& style, int maxLines, float minScale) {
    if (text.empty() || rect.Width <= NarrowestBox || !Gui::IsRepaint()) return;
    const Fitted& fitted = WrapWords(style, text, rect.Width, maxLines, minScale);
    Paint::Shadowed(rect, fitted.Text, Unwrapped(style, fitted.Size));
}

// The lines stay on the picture's place however small a zoomed-out tile makes it.
void IconStandIn(const Rect& rect, std::string_view name, const GuiStyle& style) {
    if (name.empty() || rect.Width <= NarrowestBox || !Gui::IsRepaint()) return;
    const Fitted& fitted = WrapWithin(style, name, rect.Width, rect.Height, StandInLines, StandInShrink);
    Paint::Shadowed(rect, fitted.Text, Unwrapped(style, fitted.Size));
}

const Fitted& StandInText(const GuiStyle& style, std::string_view name, float width) {
    return WrapWords(style, name, width, StandInLines, StandInShrink);
}

}  // namespace OstrelKethra::Client::TextFit
