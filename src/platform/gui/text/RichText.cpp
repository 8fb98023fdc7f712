/*
 * Reads one markup tag at a time and derives the current format from the tags still open. ReadTag
 * finds where the tag ends, passes its inside to Open or Close, and rebuilds the format from four
 * separate stacks laid over the base format. As each attribute has its own stack, a size tag may
 * close before a bold tag opened inside it.
 */
#include "platform/gui/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/Numbers.h"
#include "base/Utf8.h"

namespace OstrelKethra::Platform {
namespace {

// Bounds the search for the closing bracket, so a lone '<' never scans a long text. Both brackets
// count towards the limit.
constexpr size_t LongestTag = 24;
constexpr int MaxTagSize = 500;
constexpr std::string_view SizePrefix = "size=";
constexpr std::string_view ColorPrefix = "color=#";

std::optional<Color32> ParseHexColor(std::string_view digits) {
    uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Parsing stops at the first character that is no hex digit, so "12x456" ends early and is
    // refused.
    if (std::from_chars(digits.data(), end, packed, 16).ptr != end) return std::nullopt;
    // Six digits mean full opacity: FF8000 becomes FF8000FF, read below as 255, 128, 0 and 255.
    if (digits.size() == 6) packed = packed << 8 | 0xFF;
    const auto byteAt = [packed](int shift) { return static_cast<uint8_t>(packed >> shift); };
    return Color32{byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
}

}  // namespace

std::string RichText::Escape(std::string_view text) {
    return Utf8::Replace(text, "<", Utf8::Encode({&EscapedBracket, 1}));
}

size_t RichTextReader::ReadTag(std::string_view text) {
    const size_t end = text.substr(0, LongestTag).find('>');
    if (!text.starts_with('<') || end == text.npos) return 0;
    const std::string_view tag = text.substr(1, end - 1);
    if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return 0;
    _format = {_size.InnermostOr(_base.Size), _bold.InnermostOr(_base.Bold), _italic.InnermostOr(_base.Italic),
               _ink.InnermostOr(_base.Ink)};
    return end + 1;
}

bool RichTextReader::Open(std::string_view tag) {
    if (tag == "b" || tag == "i") {
        (tag == "b" ? _bold : _italic).Open(true);
        return true;
    }
    if (tag.starts_with(SizePrefix)) {
        const std::optional<int> size = ParseInt(tag.substr(SizePrefix.size()));
        // A size of 0 becomes 1 and 9999 becomes 500. A value that doesn't parse opens nothing,
        // and the tag stays visible text.
        if (size) _size.Open(std::clamp(*size, 1, MaxTagSize));
        return size.has_value();
    }
    if (tag.starts_with(ColorPrefix)) {
        const std::optional<Color32> ink = ParseHexColor(tag.substr(ColorPrefix.size()));
        if (ink) _ink.Open(*ink);
        return ink.has_value();
    }
    return false;
}

bool RichTextReader::Close(std::string_view name) {
    if (name == "b") {
        _bold.Close();
    } else if (name == "i") {
        _italic.Close();
    } else if (name == "size") {
        _size.Close();
    } else if (name == "color") {
        _ink.Close();
    } else {
        return false;
    }
    return true;
}

}  // namespace OstrelKethra::Platform
