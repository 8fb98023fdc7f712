// One line of a script, split into words. Word 0 is the command. Asking for a word that is missing, and has no
// fallback, or that does not parse throws ScriptError.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "base/Numbers.h"

namespace OstrelKethra::Client {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    // Neither empty nor a comment.
    bool IsCommand() const { return !_words.empty() && !_text.starts_with('#'); }
    const std::string& Text() const { return _text; }
    int Count() const { return static_cast<int>(_words.size()); }
    bool Has(int index) const { return index < Count(); }
    bool Is(int index, std::string_view word) const { return Has(index) && _words[index] == word; }
    // Whether the word stands at `first` or later.
    bool Mentions(std::string_view word, int first) const;

    const std::string& Word(int index) const;
    std::string Name(int index, std::string_view fallback = {}) const {
        return Has(index) ? Word(index) : std::string(fallback);
    }
    // The words from `first` on, joined by single blanks.
    std::string Rest(int first) const;

    bool Flag(int index) const { return Word(index) == "1"; }
    float Number(int index) const;
    float Number(int index, float fallback) const { return Has(index) ? Number(index) : fallback; }
    float NumberOrOff(int index, float off = -1.0f) const { return Is(index, "off") ? off : Number(index); }
    int Integer(int index) const;
    int Integer(int index, int fallback) const { return Has(index) ? Integer(index) : fallback; }

    // By its exact name, or by its value.
    template <NamedEnum Enum>
    Enum Member(int index) const {
        const std::optional<int> value = ParseInt(Word(index));
        for (const Enum member : EnumValues<Enum>()) {
            if (NameOf(member) == Word(index) || value == static_cast<int>(member)) return member;
        }
        Refuse(index, "a known name");
    }

private:
    [[noreturn]] void Refuse(int index, std::string_view expected) const;

    std::string _text;
    std::vector<std::string> _words;
};

}  // namespace OstrelKethra::Client
