#include "platform/system/PreferenceText.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "base/Utf8.h"

namespace OstrelKethra::Platform::PreferenceText {
namespace {

using Json = nlohmann::json;

constexpr char32_t Replacement = 0xFFFD;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";  // Some editors put it before the text they save.

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text cannot be followed past this point.
struct Fault {};

// A setting that cannot be read is passed over this many times at most: each time the rest of the text may be read
// again, to its end, so that without a bound a file of broken lines would take as long as its length squared.
constexpr int MostResumes = 64;

// Descends at most MostDepth levels, so the stack it takes is bounded whatever the text. A value that cannot be kept
// is read past and left out, and the members read before a fault stay.
class Reader {
public:
    explicit Reader(std::string_view text)
        : _text(text), _at(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0) {}

    Reading ReadAll() {
        Reading reading;
        // An opening brace lost to damage costs no more than a first setting broken.
        const bool opened = Take('{');
        if (!opened && !ResumeOnALaterLine(_at)) {
            reading.Whole = _text.empty();
            return reading;
        }
        try {
            TopMembers(reading.Values);
            SkipBlanks();
            if (_at != _text.size()) _whole = false;
        } catch (const Fault&) {
            _whole = false;
        }
        reading.Whole = opened && _whole;
        return reading;
    }

private:
    char Peek() {
        SkipBlanks();
        if (_at == _text.size()) throw Fault();
        return _text[_at];
    }

    char Next() {
        if (_at == _text.size()) throw Fault();
        return _text[_at++];
    }

    bool Take(char wanted) {
        SkipBlanks();
        if (_at == _text.size() || _text[_at] != wanted) return false;
        ++_at;
        return true;
    }

    void Expect(char wanted) {
        if (!Take(wanted)) throw Fault();
    }

    void SkipBlanks() {
        while (_at < _text.size() && IsBlank(_text[_at])) ++_at;
    }

    // After the top object's opening brace. The store writes a setting a line, so a setting that cannot be read
    // leaves out only itself: the settings on the lines after it are read on.
    void TopMembers(Json& object) {
        if (Take('}')) return;
        for (int resumed = 0;;) {
            SkipBlanks();
            const std::size_t start = _at;
            try {
                PassOverABrokenLineBreak();
                Member(object, 1);
                if (!Take(',')) return Expect('}');
            } catch (const Fault&) {
                _whole = false;
                if (++resumed > MostResumes || !ResumeOnALaterLine(start)) throw;
            }
        }
    }

    // A line break damaged into a printable byte leaves that byte where a setting's line began, before its indent.
    void PassOverABrokenLineBreak() {
        if (_at == _text.size() || _text[_at] == '"') return;
        std::size_t next = _at + 1;
        if (next == _text.size() || !IsBlank(_text[next])) return;
        while (next < _text.size() && IsBlank(_text[next])) ++next;
        if (next == _text.size() || _text[next] != '"') return;
        _at = next;
        _whole = false;
    }

    // At the first line after `from` that begins with a quote, as a member of the top object does. Any control
    // character ends a line here, since a line break with one bit flipped is one. Blanks are passed over once, however
    // many lines they run across.
    bool ResumeOnALaterLine(std::size_t from) {
        for (_at = from; _at < _text.size();) {
            if (!IsControl(_text[_at++])) continue;
            SkipBlanks();
            if (_at < _text.size() && _text[_at] == '"') return true;
        }
        return false;
    }

    // After an object's opening brace. Each member goes into `object` as soon as it is read.
    void Members(Json& object, int depth) {
        if (Take('}')) return;
        do {
            Member(object, depth);
        } while (Take(','));
        Expect('}');
    }

    void Member(Json& object, int depth) {
        if (Peek() != '"') throw Fault();
        std::string key = String();
        Expect(':');
        if (std::optional<Json> value = Value(depth)) {
            object[std::move(key)] = std::move(*value);
        } else {
            _whole = false;
        }
    }

    void Elements(Json& array, int depth) {
        if (Take(']')) return;
        do {
            if (std::optional<Json> value = Value(depth)) {
                array.push_back(std::move(*value));
            } else {
                _whole = false;
            }
        } while (Take(','));
        Expect(']');
    }

    // `depth` counts the containers that hold the value, the top object among them.
    std::optional<Json> Value(int depth) {
        const char first = Peek();
        if (first == '{' || first == '[') {
            if (depth > MostDepth) return SkipContainer(), std::nullopt;
            ++_at;
            Json container = first == '{' ? Json::object() : Json::array();
            if (first == '{') {
                Members(container, depth + 1);
            } else {
                Elements(container, depth + 1);
            }
            return container;
        }
        if (first == '"') return String();
        if (first == '-' || IsDigit(first)) return Number();
        if (TakeWord("true")) return true;
        if (TakeWord("false")) return false;
        if (TakeWord("null")) return nullptr;
        throw Fault();
    }

    bool TakeWord(std::string_view word) {
        if (_text.substr(_at, word.size()) != word) return false;
        _at += word.size();
        return true;
    }

    // Passes over a container by counting its brackets, without building it.
    void SkipContainer() {
        int open = 0;
        do {
            const char c = Next();
            if (c == '"') {
                --_at;
                String();
            } else if (c == '{' || c == '[') {
                ++open;
            } else if (c == '}' || c == ']') {
                --open;
            }
        } while (open > 0);
    }

    // From the opening quote. Broken UTF-8 and lone surrogates are repaired.
    std::string String() {
        ++_at;
        std::string text;
        for (char c = Next(); c != '"'; c = Next()) {
            if (c != '\\') {
                if (static_cast<unsigned char>(c) < 0x20) _whole = false;
                text += c;
                continue;
            }
            const char escape = Next();
            switch (escape) {
                case '"':
                case '\\':
                case '/': text += escape; break;
                case 'b': text += '\b'; break;
                case 'f': text += '\f'; break;
                case 'n': text += '\n'; break;
                case 'r': text += '\r'; break;
                case 't': text += '\t'; break;
                case 'u': Utf8::Append(text, EscapedCharacter()); break;
                default: throw Fault();
            }
        }
        if (std::string repaired = Utf8::Repair(text); repaired != text) {
            _whole = false;
            return repaired;
        }
        return text;
    }

    // After "\u": one code unit, or a pair of surrogates that make one character.
    char32_t EscapedCharacter() {
        const char32_t unit = CodeUnit();
        if (unit < 0xD800 || unit > 0xDFFF) return unit;
        if (unit <= 0xDBFF && TakeWord("\\u")) {
            const char32_t low = CodeUnit();
            if (low >= 0xDC00 && low <= 0xDFFF) return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        _whole = false;
        return Replacement;
    }

    char32_t CodeUnit() {
        char32_t unit = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const int value = HexValue(Next());
            if (value < 0) throw Fault();
            unit = unit * 16 + static_cast<char32_t>(value);
        }
        return unit;
    }

    // Whole numbers stay whole where a 64-bit integer holds them. One beyond any double is left out, and so is one that
    // the text ends in: its digits may have been cut off there, and 3.5 would come back as 3.
    std::optional<Json> Number() {
        const std::size_t start = _at;
        bool whole = true;
        if (_text[_at] == '-') ++_at;
        if (!Digits()) throw Fault();
        if (_at < _text.size() && _text[_at] == '.') {
            ++_at;
            whole = false;
            if (!Digits()) throw Fault();
        }
        if (_at < _text.size() && (_text[_at] == 'e' || _text[_at] == 'E')) {
            ++_at;
            whole = false;
            if (_at < _text.size() && (_text[_at] == '+' || _text[_at] == '-')) ++_at;
            if (!Digits()) throw Fault();
        }
        if (_at == _text.size()) throw Fault();
        const char* first = _text.data() + start;
        const char* last = _text.data() + _at;
        if (whole) {
            std::int64_t signedValue = 0;
            if (std::from_chars(first, last, signedValue).ec == std::errc()) return signedValue;
            std::uint64_t unsignedValue = 0;
            if (std::from_chars(first, last, unsignedValue).ec == std::errc()) return unsignedValue;
        }
        double value = 0.0;
        if (std::from_chars(first, last, value).ec != std::errc()) return std::nullopt;
        return value;
    }

    bool Digits() {
        const std::size_t start = _at;
        while (_at < _text.size() && IsDigit(_text[_at])) ++_at;
        return _at > start;
    }

    std::string_view _text;
    std::size_t _at = 0;
    bool _whole = true;
};

}  // namespace

Reading Read(std::string_view text) {
    return Reader(text).ReadAll();
}

std::string Write(const Json& values) {
    std::string text = values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    if (text.size() <= MostBytes) return text;
    return values.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace OstrelKethra::Platform::PreferenceText
