// The full screen of a door's code lock: the owner sets, changes or removes the code; anyone else types it and holds
// the unlock bar. It takes the keys and the pointer while open.
#pragma once

#include "screens/HudPart.h"

namespace OstrelKethra::Shared {
struct Structure;
}

namespace OstrelKethra::Client {

class KeypadState;

class KeypadScreen : public HudPart {
public:
    KeypadScreen(const HudContext& context, KeypadState& keypad) : HudPart(context), _kp(keypad) {}

    // In every pass while the keypad is open.
    void DrawKeypad();

private:
    struct Layout {
        float X, Y, W, KeyHeight, DigitsY;
    };

    // True when the keypad was closed by a key.
    bool HandleKeys(const Structure& door);
    Layout Measure() const;
    void DrawHeader(const Layout& at, const Structure& door, float now);
    void DrawDigits(const Layout& at) const;
    void DrawKeys(const Layout& at);
    // True when the keypad closed.
    bool DrawActions(const Layout& at, const Structure& door);
    void DrawUnlockBar(const Rect& bar, const Structure& door);
    void Send(int door, int code);

    KeypadState& _kp;
};

}  // namespace OstrelKethra::Client
