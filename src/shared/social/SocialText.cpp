/*
 * Normalises and checks the text that players enter, and masks obscene words in it. Names and tags
 * are either accepted in their stored form or refused whole, while chat is cut and cleaned
 * instead. The filter folds look-alike letters to one alphabet and searches that copy, then puts
 * its asterisks into the unfolded text. Lengths and positions are counted in decoded characters,
 * except where only ASCII bytes matter.
 */
#include "shared/social/SocialText.h"

#include <algorithm>
#include <span>

#include "base/Utf8.h"
#include "shared/social/SocialRules.h"

namespace OstrelKethra::Shared::SocialText {
namespace {

// The two strings pair up by position, so they must keep the same length and order: Translate uses
// an index found in one to read the other.
constexpr std::u32string_view LatinTwins = U"eaoyxp";
constexpr std::u32string_view CyrillicTwins = U"еаоухр";

// These count only at the start of a word, since the same letters may occur inside harmless ones.
// Stems must be lower case, because the text is lowered before the search.
constexpr std::u32string_view WordStart[] = {U"хуй",  U"хуе",  U"хуё",  U"хуя",  U"хуи", U"еба", U"ебу",
                                             U"ебл",  U"ебн",  U"ебо",  U"ёба",  U"ёбн", U"бля", U"пидор",
                                             U"пидр", U"муда", U"fuck", U"shit", U"cunt"};
constexpr std::u32string_view Anywhere[] = {U"пизд", U"fuck"};

char32_t Translate(char32_t character, std::u32string_view from, std::u32string_view to) {
    const std::size_t index = from.find(character);
    return index == std::u32string_view::npos ? character : to[index];
}

char32_t Defused(char32_t character) {
    return Translate(character, U"<>", U"‹›");
}

// Counts characters and not bytes, so a Cyrillic letter, two bytes in UTF-8, counts once.
bool IsSpelledWith(std::string_view text, int minLength, int maxLength, std::u32string_view punctuation) {
    const std::u32string characters = Utf8::Decode(text);
    if (std::ssize(characters) < minLength || std::ssize(characters) > maxLength) return false;
    return std::ranges::all_of(characters, [&](char32_t character) {
        return Utf8::IsLetterOrDigit(character) || punctuation.find(character) != std::u32string_view::npos;
    });
}

// Besides control characters, this drops invisible characters and direction marks, which could
// hide or reorder text, all beyond U+FFFF, and the Unicode replacement character.
bool IsBarredFromChat(char32_t character) {
    const bool zeroWidth = character >= U'\u200B' && character <= U'\u200F';
    const bool turnsDirection = character >= 0x202A && character <= 0x202E;
    const bool beyondBasicPlane = character > 0xFFFF;
    return Utf8::IsControl(character) || zeroWidth || turnsDirection || beyondBasicPlane || character == U'\uFFFD';
}

// The length of the first stem that stands at `at`, or 0.
std::size_t StemAt(std::u32string_view folded, std::size_t at, std::span<const std::u32string_view> stems) {
    const auto hit = std::ranges::find_if(stems, [&](std::u32string_view stem) { return Matches(folded, at, stem); });
    return hit == stems.end() ? 0 : hit->size();
}

// Expects an index inside the text. After a letter only the short second list is tried; a digit or
// a sign before the stem still lets a word start.
std::size_t ObsceneStemAt(std::u32string_view folded, std::size_t at) {
    const bool startsWord = at == 0 || !Utf8::IsLetter(folded[at - 1]);
    const std::size_t length = startsWord ? StemAt(folded, at, WordStart) : 0;
    return length > 0 ? length : StemAt(folded, at, Anywhere);
}

}  // namespace

std::string Collapse(std::string_view text) {
    std::string collapsed;
    for (const char byte : text) {
        // Comparing bytes is enough, as a space byte never occurs inside a longer UTF-8 character.
        // One trailing space can survive: "  a  b  " becomes "a b ".
        if (byte != ' ' || (!collapsed.empty() && collapsed.back() != ' ')) collapsed += byte;
    }
    return collapsed;
}

std::optional<std::string> CleanClanName(std::string_view raw) {
    // Trimming first removes the trailing space that Collapse would leave. The length is then
    // checked on the collapsed name, so "a    b" counts as 3 characters.
    std::string name = Collapse(Utf8::Trim(raw));
    if (!IsSpelledWith(name, SocialRules::MinClanName, SocialRules::MaxClanName, U" -_")) return std::nullopt;
    return name;
}

std::optional<std::string> CleanTag(std::string_view raw) {
    // Raised before the check, so tags that differ only in case are stored alike.
    std::string tag = Utf8::ToUpper(Utf8::Trim(raw));
    if (!IsSpelledWith(tag, SocialRules::MinTag, SocialRules::MaxTag, U"")) return std::nullopt;
    return tag;
}

std::string CleanChat(std::string_view raw) {
    std::u32string line;
    bool spacePending = false;
    for (const char32_t character : Utf8::Decode(raw)) {
        if (Utf8::IsWhiteSpace(character)) {
            // A space is only noted here and written once a visible character follows, so the line
            // neither starts nor ends with one.
            spacePending = !line.empty();
        } else if (!IsBarredFromChat(character)) {
            // The space and its character must fit together: at 159 characters with a space
            // pending, 161 would exceed 160 and the line ends there.
            if (std::ssize(line) + (spacePending ? 2 : 1) > SocialRules::MaxChatLength) break;
            if (spacePending) line += U' ';
            line += Defused(character);
            spacePending = false;
        }
    }
    return Utf8::Encode(line);
}

// Works on the bytes of the repaired text: the brackets are ASCII, so no byte of a longer character is one. A welcome
// can carry thousands of names, and a round trip through 32-bit characters cost more than reading all the rest.
std::string DefuseMarkup(std::string_view text) {
    std::string repaired = Utf8::Repair(text);
    std::size_t bracket = repaired.find_first_of("<>");
    if (bracket == std::string::npos) return repaired;  // As nearly every name is.
    std::string defused;
    for (std::size_t start = 0;; start = bracket + 1, bracket = repaired.find_first_of("<>", start)) {
        // After the last bracket the count runs far past the end, and append stops at the end of
        // the string. For "a<b" the pieces are "a", the look-alike and "b".
        defused.append(repaired, start, bracket - start);
        if (bracket == std::string::npos) return defused;
        defused += repaired[bracket] == '<' ? "‹" : "›";
    }
}

std::string Filter(std::string_view text) {
    std::u32string masked = Utf8::Decode(text);
    // Both copies must stay the same length, because an index found in the folded one is used to
    // mask the other.
    std::u32string folded = masked;
    for (char32_t& character : folded) character = Translate(Utf8::ToLower(character), LatinTwins, CyrillicTwins);

    for (std::size_t at = 0; at < folded.size();) {
        const std::size_t stemLength = ObsceneStemAt(folded, at);
        if (stemLength == 0) {
            ++at;
            continue;
        }
        // The mask runs on to the end of the word, so endings are hidden as well; a digit or a
        // sign stops it.
        std::size_t end = at + stemLength;
        while (end < folded.size() && Utf8::IsLetter(folded[end])) ++end;
        while (at < end) masked[at++] = U'*';
    }
    return Utf8::Encode(masked);
}

bool Matches(std::u32string_view folded, std::size_t at, std::u32string_view stem) {
    // Keeps the substring inside the text, so a stem cut off by the end does not match.
    if (folded.size() < at + stem.size()) return false;
    return std::ranges::equal(folded.substr(at, stem.size()), stem, [](char32_t typed, char32_t wanted) {
        // Folding also turns Latin words partly Cyrillic: the "a" in "cat" would no longer equal
        // the one in a Latin stem. Folding it back lets both kinds of stem match.
        return typed == wanted || FoldBack(typed) == wanted;
    });
}

char32_t FoldBack(char32_t character) {
    return Translate(character, CyrillicTwins, LatinTwins);
}

}  // namespace OstrelKethra::Shared::SocialText
