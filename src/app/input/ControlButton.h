// One on-screen control. The interface creates, places and paints it; `Controls` presses and drags it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/math/Rect.h"
#include "settings/HudIcon.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

enum class ControlKind { Press, Stick, Pad };

struct ControlButton {
    std::string_view Id;  // A literal: the key of the player's placement. Without one the editor leaves it alone.
    std::string Label;
    HudIcon Icon = HudIcon::None;
    std::function<void()> OnPress;  // On the way down, never on release.

    ControlKind Kind = ControlKind::Press;
    bool Right = false;       // A stick or pad for the right thumb.
    bool Horizontal = false;  // A pad that reads only left and right.
    bool LookDrag = false;    // The finger that holds it may also turn the view.

    Platform::Rect Rect;  // Pixels from the top left.
    bool Highlight = false;

    bool Held = false;
    int PadX = 0, PadY = 0;  // -1, 0 or 1; right and forward.
    Vector2 Knob;            // From the centre, while a look drag runs.

    // A control without a width is neither drawn nor touched.
    bool Shown() const { return Rect.Width > 0.0f; }
};

}  // namespace OstrelKethra::Client
