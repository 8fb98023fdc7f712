// The key bindings: click an action's key, then press the new one.
#pragma once

#include <optional>
#include <string>

#include "screens/widgets/Ui.h"
#include "settings/KeyBinds.h"

namespace OstrelKethra::Client {

class KeysTab {
public:
    // Returns the foot of what it drew.
    float Draw(Ui& ui, const Rect& body);

    bool Capturing() const { return _rebind.has_value(); }
    // While capturing, a key or a mouse button pressed anywhere is the new binding, so the owner reads it before
    // anything that a press may go to.
    void Capture();
    void CancelCapture() { _rebind.reset(); }
    // What the last rebinding said, when it refused or swapped a key; empty otherwise.
    const std::string& Note() const { return _rebindNote; }

private:
    // Two columns, or one where a half leaves a name too little room and the page is tall enough.
    static int ColumnCount(const Rect& body, float u);
    static float RowHeight(const Rect& body, int rows, float u);
    void DrawAction(Ui& ui, const Rect& row, KeyBinds::Act action, bool clashes);
    float DrawFooter(Ui& ui, const Rect& row);

    std::optional<KeyBinds::Act> _rebind;
    std::string _rebindNote;
};

}  // namespace OstrelKethra::Client
