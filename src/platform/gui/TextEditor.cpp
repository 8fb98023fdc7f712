/*
 * Applies keys to a line of text that the caller owns, keeping only a caret and an anchor between
 * calls. HandleKey sorts events into typing, caret moves, erasing and shortcuts, and every change
 * to the text goes through ReplaceSelection, which applies the length limit and leaves nothing
 * selected. Positions index the decoded characters unchecked, so FitTo has to run before HandleKey
 * whenever the text may have changed.
 */
#include "platform/gui/TextEditor.h"

#include <algorithm>

#include "base/Utf8.h"
#include "platform/system/Clipboard.h"

namespace OstrelKethra::Platform {
namespace {

constexpr int Backward = -1;
constexpr int Forward = 1;

// Line feeds and tabs become spaces and other control characters go, so a pasted "a\r\nb" arrives
// as "a b".
std::string AsOneLine(std::string_view text) {
    std::string line;
    for (const char32_t character : Utf8::Decode(text)) {
        if (character == '\n' || character == '\t') line += ' ';
        if (!Utf8::IsControl(character)) Utf8::Append(line, character);
    }
    return line;
}

}  // namespace

void TextEditor::MoveTo(int position, bool extendSelection) {
    _caret = position;
    if (!extendSelection) _anchor = position;
}

void TextEditor::FitTo(std::string_view text) {
    _caret = Utf8::GraphemeStopsAround(text, _caret).Before;
    _anchor = Utf8::GraphemeStopsAround(text, _anchor).Before;
}

bool TextEditor::HandleKey(const GuiEvent& event, std::string& text, int maxLength) {
    // Backspace, Tab and Enter may carry a control character; those fall through to the key codes
    // below.
    if (event.Character != 0 && !Utf8::IsControl(event.Character)) {
        ReplaceSelection(text, Utf8::Encode({&event.Character, 1}), maxLength);
        return true;
    }
    switch (event.Key) {
        case KeyCode::LeftArrow: StepCaret(text, Backward, event); return true;
        case KeyCode::RightArrow: StepCaret(text, Forward, event); return true;
        case KeyCode::Home: MoveTo(0, event.Shift); return true;
        case KeyCode::End: MoveTo(Utf8::Length(text), event.Shift); return true;
        case KeyCode::Backspace: Erase(text, Backward, event.Control); return true;
        case KeyCode::Delete: Erase(text, Forward, event.Control); return true;
        // Windows reports AltGr as Control with Alt, so without the Alt test a key pressed with it
        // could set off a shortcut.
        default: return event.Control && !event.Alt && HandleShortcut(event.Key, text, maxLength);
    }
}

bool TextEditor::HandleShortcut(KeyCode key, std::string& text, int maxLength) {
    switch (key) {
        case KeyCode::A:
            _anchor = 0;
            _caret = Utf8::Length(text);
            return true;
        case KeyCode::C:
        case KeyCode::X:
            // With nothing selected the clipboard keeps what it has, yet the key counts as
            // handled.
            if (_caret == _anchor) return true;
            Clipboard::Set(std::string(Utf8::Substring(text, SelectionStart(), SelectionEnd() - SelectionStart())));
            if (key == KeyCode::X) ReplaceSelection(text, {}, maxLength);
            return true;
        case KeyCode::V: ReplaceSelection(text, AsOneLine(Clipboard::Get()), maxLength); return true;
        default: return false;
    }
}

void TextEditor::StepCaret(std::string_view text, int direction, const GuiEvent& event) {
    // An arrow without Shift only drops the selection: from 2 to 5, right goes to 5 and left to 2.
    if (_caret != _anchor && !event.Shift)
        return MoveTo(direction == Forward ? SelectionEnd() : SelectionStart(), false);
    MoveTo(NextStop(text, direction, event.Control), event.Shift);
}

void TextEditor::Erase(std::string& text, int direction, bool wholeWord) {
    // Moving the caret alone selects what is to be erased. At either end of the text it stays put
    // and nothing is removed.
    if (_caret == _anchor) _caret = NextStop(text, direction, wholeWord);
    ReplaceSelection(text, {}, 0);
}

void TextEditor::ReplaceSelection(std::string& text, std::string_view typed, int maxLength) {
    // With a limit of 10, a text of 9 and 2 selected, 7 are kept and at most 3 characters go in. A
    // text already over the limit takes none, but still loses its selection.
    const int kept = Utf8::Length(text) - (SelectionEnd() - SelectionStart());
    const std::string_view accepted = Utf8::LeftGraphemes(typed, std::max(0, maxLength - kept));
    // Positions count characters while replace counts bytes, so both ends are converted.
    const size_t from = Utf8::Left(text, SelectionStart()).size();
    text.replace(from, Utf8::Left(text, SelectionEnd()).size() - from, accepted);
    // Marks that followed the selection may now belong to the last character typed.
    MoveTo(Utf8::GraphemeStopsAround(text, SelectionStart() + Utf8::Length(accepted)).After, false);
}

// The caret steps over a letter with its marks, or an emoji sequence, as over one character.
int TextEditor::NextStop(std::string_view text, int direction, bool wholeWord) const {
    const std::u32string characters = Utf8::Decode(text);
    const int limit = direction == Forward ? static_cast<int>(characters.size()) : 0;
    int stop = _caret;
    // Past this point there is a character ahead to step over.
    if (stop == limit) return stop;
    if (!wholeWord) stop += direction;
    // Forward looks at the character after the stop, backward at the one before. Spaces are
    // crossed first, then the word: in "ab  cd", forward from 2 ends at 6 and backward from 4 ends
    // at 0.
    const auto spaceAhead = [&] { return Utf8::IsWhiteSpace(characters[direction == Forward ? stop : stop - 1]); };
    while (wholeWord && stop != limit && spaceAhead()) stop += direction;
    while (wholeWord && stop != limit && !spaceAhead()) stop += direction;
    const Utf8::GraphemeStops around = Utf8::GraphemeStopsAround(text, stop);
    return direction == Forward ? around.After : around.Before;
}

}  // namespace OstrelKethra::Platform
