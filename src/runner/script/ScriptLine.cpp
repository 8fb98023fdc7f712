/*
 * Splits a script line into words once, then answers typed questions about them by index. Number
 * and Integer read through Word, so a missing word and an unparsable one both end in ScriptError,
 * with different messages.
 */
#include "runner/script/ScriptLine.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "base/Utf8.h"

namespace OstrelKethra::Client {

ScriptLine::ScriptLine(std::string_view text) : _text(Utf8::Trim(text)) {
    // Tabs part words as blanks do; _text keeps those inside it.
    const std::string spaced = Utf8::Replace(_text, "\t", " ");
    for (const std::string_view word : Utf8::Split(spaced, ' ', false)) _words.emplace_back(word);
}

bool ScriptLine::Mentions(std::string_view word, int first) const {
    // The clamp turns a `first` beyond the last word into an empty range, where nothing is found.
    return std::find(_words.begin() + Min(first, Count()), _words.end(), word) != _words.end();
}

const std::string& ScriptLine::Word(int index) const {
    if (!Has(index)) throw ScriptError(fmt::format("word {} is missing", index));
    return _words[index];
}

std::string ScriptLine::Rest(int first) const {
    return fmt::format("{}", fmt::join(_words.begin() + Min(first, Count()), _words.end(), " "));
}

float ScriptLine::Number(int index) const {
    const std::optional<float> number = ParseFloat(Word(index));
    // Infinity and NaN are refused even where the parser takes them.
    if (!number || !std::isfinite(*number)) Refuse(index, "a number");
    return *number;
}

int ScriptLine::Integer(int index) const {
    const std::optional<int> number = ParseInt(Word(index));
    if (!number) Refuse(index, "a whole number");
    return *number;
}

void ScriptLine::Refuse(int index, std::string_view expected) const {
    throw ScriptError(fmt::format("\"{}\" is not {}", Word(index), expected));
}

}  // namespace OstrelKethra::Client
