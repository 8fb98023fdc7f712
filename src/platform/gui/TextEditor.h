// The caret, selection and editing keys of the focused text field. Positions count characters, and the caret stops
// only where no letter with its marks, and no emoji sequence, is split.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/GuiEvent.h"

namespace OstrelKethra::Platform {

class TextEditor {
public:
    int Caret() const { return _caret; }
    int SelectionStart() const { return std::min(_caret, _anchor); }
    int SelectionEnd() const { return std::max(_caret, _anchor); }

    void MoveTo(int position, bool extendSelection);

    // Keeps the caret inside a text that its owner may have changed.
    void FitTo(std::string_view text);

    // False for a key that means nothing to a line of text.
    bool HandleKey(const GuiEvent& event, std::string& text, int maxLength);

private:
    bool HandleShortcut(KeyCode key, std::string& text, int maxLength);
    void StepCaret(std::string_view text, int direction, const GuiEvent& event);
    void Erase(std::string& text, int direction, bool wholeWord);
    void ReplaceSelection(std::string& text, std::string_view typed, int maxLength);
    int NextStop(std::string_view text, int direction, bool wholeWord) const;

    int _caret = 0;
    int _anchor = 0;
};

}  // namespace OstrelKethra::Platform
