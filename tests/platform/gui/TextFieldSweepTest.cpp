// Every kind of text a player may type or paste, into a field of each length that the game's fields have, edited by
// every key and click that a field answers: the text stays whole characters within its length, holds no control
// character, and the caret and the selection never stand inside a character that a reader sees as one.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Utf8.h"
#include "platform/gui/GuiContext.h"
#include "platform/system/Clipboard.h"
#include "support/GuiFixture.h"
#include "support/TypedTexts.h"

namespace OstrelKethra::Platform {
namespace {

struct FieldCase {
    std::string_view Name;
    int Limit;
};

// The game's fields, by the most characters that each takes.
constexpr FieldCase Fields[] = {
    {"clan tag", 5}, {"name", 16}, {"clan name", 20}, {"search", 24}, {"address", 80}, {"chat", 160},
};

// The positions at which a character that a reader sees as one may start or end.
std::vector<int> Stops(std::string_view text) {
    std::vector<int> stops;
    for (int position = 0; position <= Utf8::Length(text); ++position) {
        if (Utf8::IsGraphemeStop(text, position)) stops.push_back(position);
    }
    return stops;
}

struct DoingCase;

struct TextFieldSweep : testing::Test, GuiFixture {
    std::string Text;
    int Limit = 0;
    Rect Box{10, 10, 200, 30};

    void SetUp() override {
        Show([this] { Gui::TextField(Box, Text, Limit, GuiSkin::TextField(), "swept"); });
    }

    void Chord(KeyCode modifier, KeyCode key) {
        Inject::KeyDown(modifier);
        Inject::KeyStroke(key);
        Inject::KeyUp(modifier);
        App.Step();
    }
    void Stroke(KeyCode key) {
        Inject::KeyStroke(key);
        App.Step();
    }
    void Type(std::string_view text) {
        Inject::Text(text);
        App.Step();
    }
    void Paste(std::string_view text) {
        Clipboard::Set(std::string(text));
        Chord(KeyCode::LeftControl, KeyCode::V);
    }

    static constexpr int Unlimited = 100000;

    // What the field holds once the text is entered into it empty.
    std::string Enter(const DoingCase& doing, std::string_view text, int limit);
    std::string Worst(const DoingCase& doing, std::string_view text, int limit);

    // What is wrong with the field now, or nothing.
    std::string Fault() const {
        const TextEditor& editor = GuiContext::Get().Focus.Editor;
        const int length = Utf8::Length(Text);
        if (Utf8::Repair(Text) != Text) return "broken bytes in the text";
        if (length > Limit) return fmt::format("{} characters, more than {}", length, Limit);
        for (const char32_t character : Utf8::Decode(Text)) {
            if (Utf8::IsControl(character)) return fmt::format("control character U+{:04X}", int(character));
        }
        const std::vector<int> stops = Stops(Text);
        for (const int position : {editor.Caret(), editor.SelectionStart(), editor.SelectionEnd()}) {
            if (position < 0 || position > length) return fmt::format("caret at {} of {}", position, length);
            if (!std::ranges::binary_search(stops, position))
                return fmt::format("caret at {} inside a character", position);
        }
        return {};
    }
};

using Doing = std::function<void(TextFieldSweep&, std::string_view)>;

struct DoingCase {
    std::string_view Name;
    Doing Do;
    bool KeepsTheStart = false;  // What fits is the start of what the field takes without a limit.
};

// Each starts from an empty, focused field and ends with the case's text somewhere in it.
const std::vector<DoingCase>& Doings() {
    static const std::vector<DoingCase> doings = {
        // Typed characters arrive one by one, so a mark that no longer fits is refused after its letter was taken.
        {"typed", [](TextFieldSweep& s, std::string_view text) { s.Type(text); }},
        {"typed one by one",
         [](TextFieldSweep& s, std::string_view text) {
             for (std::size_t offset = 0; offset < text.size();) {
                 const std::size_t from = offset;
                 Utf8::Next(text, offset);
                 Inject::Text(text.substr(from, offset - from));
             }
             s.App.Step();
         }},
        {"pasted", [](TextFieldSweep& s, std::string_view text) { s.Paste(text); }, true},
        {"pasted into the middle",
         [](TextFieldSweep& s, std::string_view text) {
             s.Type("ab");
             s.Stroke(KeyCode::LeftArrow);
             s.Paste(text);
         }},
        {"pasted over a selection",
         [](TextFieldSweep& s, std::string_view text) {
             s.Paste(text);
             s.Stroke(KeyCode::Home);
             s.Chord(KeyCode::LeftShift, KeyCode::RightArrow);
             s.Chord(KeyCode::LeftShift, KeyCode::RightArrow);
             s.Paste(text);
         }},
    };
    return doings;
}

std::string TextFieldSweep::Enter(const DoingCase& doing, std::string_view text, int limit) {
    Limit = limit;
    Text.clear();
    Gui::Focus("swept");
    App.Step();
    doing.Do(*this, text);
    return Text;
}

// What a player does to the text once it is there; the field is checked after each.
const std::vector<std::pair<std::string_view, std::function<void(TextFieldSweep&)>>>& Edits() {
    static const std::vector<std::pair<std::string_view, std::function<void(TextFieldSweep&)>>> edits = {
        {"left", [](TextFieldSweep& s) { s.Stroke(KeyCode::LeftArrow); }},
        {"left", [](TextFieldSweep& s) { s.Stroke(KeyCode::LeftArrow); }},
        {"shift left", [](TextFieldSweep& s) { s.Chord(KeyCode::LeftShift, KeyCode::LeftArrow); }},
        {"ctrl left", [](TextFieldSweep& s) { s.Chord(KeyCode::LeftControl, KeyCode::LeftArrow); }},
        {"backspace", [](TextFieldSweep& s) { s.Stroke(KeyCode::Backspace); }},
        {"home", [](TextFieldSweep& s) { s.Stroke(KeyCode::Home); }},
        {"right", [](TextFieldSweep& s) { s.Stroke(KeyCode::RightArrow); }},
        {"shift right", [](TextFieldSweep& s) { s.Chord(KeyCode::LeftShift, KeyCode::RightArrow); }},
        {"delete", [](TextFieldSweep& s) { s.Stroke(KeyCode::Delete); }},
        {"right", [](TextFieldSweep& s) { s.Stroke(KeyCode::RightArrow); }},
        {"delete", [](TextFieldSweep& s) { s.Stroke(KeyCode::Delete); }},
        {"ctrl right", [](TextFieldSweep& s) { s.Chord(KeyCode::LeftControl, KeyCode::RightArrow); }},
        {"ctrl backspace", [](TextFieldSweep& s) { s.Chord(KeyCode::LeftControl, KeyCode::Backspace); }},
        {"type", [](TextFieldSweep& s) { s.Type("ы"); }},
        {"ctrl a, ctrl x",
         [](TextFieldSweep& s) {
             s.Chord(KeyCode::LeftControl, KeyCode::A);
             s.Chord(KeyCode::LeftControl, KeyCode::X);
         }},
        {"ctrl v twice",
         [](TextFieldSweep& s) {
             s.Chord(KeyCode::LeftControl, KeyCode::V);
             s.Chord(KeyCode::LeftControl, KeyCode::V);
         }},
        {"end, shift ctrl left",
         [](TextFieldSweep& s) {
             s.Stroke(KeyCode::End);
             Inject::KeyDown(KeyCode::LeftShift);
             s.Chord(KeyCode::LeftControl, KeyCode::LeftArrow);
             Inject::KeyUp(KeyCode::LeftShift);
             s.App.Step();
         }},
        {"ctrl c, delete",
         [](TextFieldSweep& s) {
             s.Chord(KeyCode::LeftControl, KeyCode::C);
             s.Stroke(KeyCode::Delete);
         }},
    };
    return edits;
}

// The first fault that entering the text, then each edit and then clicks and a drag across the field come to.
std::string TextFieldSweep::Worst(const DoingCase& doing, std::string_view text, int limit) {
    const std::string whole = Enter(doing, text, Unlimited);
    Enter(doing, text, limit);
    const bool cutInside = !Utf8::IsGraphemeStop(whole, Utf8::Length(Text)) || !whole.starts_with(Text);
    if (doing.KeepsTheStart && cutInside) return fmt::format("cut to \"{}\"", Text);
    if (std::string fault = Fault(); !fault.empty()) return fault;
    for (const auto& [name, edit] : Edits()) {
        edit(*this);
        if (const std::string fault = Fault(); !fault.empty()) return fmt::format("{} after {}", fault, name);
    }
    for (float x = Box.X; x <= Box.X + Box.Width; x += 3.0f) {
        Click({x, Box.Y + 15.0f});
        if (const std::string fault = Fault(); !fault.empty()) return fmt::format("{} after a click at {}", fault, x);
    }
    Drag({Box.X + 37.0f, Box.Y + 15.0f}, {Box.X + 121.0f, Box.Y + 15.0f});
    if (const std::string fault = Fault(); !fault.empty()) return fault + " after a drag";
    return {};
}

TEST_F(TextFieldSweep, EveryTextInEveryFieldStaysWholeCharactersWithinItsLength) {
    std::vector<std::string> faults;
    int cases = 0;
    fmt::print("{:<10} {:<20} {:<24} {}\n", "field", "text", "entered", "worst");
    for (const FieldCase& field : Fields) {
        for (const Testing::TypedText& text : Testing::TypedTexts()) {
            for (const DoingCase& doing : Doings()) {
                ++cases;
                const std::string worst = Worst(doing, text.Text, field.Limit);
                fmt::print("{:<10} {:<20} {:<24} {}\n", field.Name, text.Name, doing.Name,
                           worst.empty() ? "ok" : worst);
                if (worst.empty()) continue;
                faults.push_back(fmt::format("{} / {} / {}: {}", field.Name, text.Name, doing.Name, worst));
            }
        }
    }
    fmt::print("{} cases, {} faults\n", cases, faults.size());
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
}  // namespace OstrelKethra::Platform
