// What the running interface pass is about.
#pragma once

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace OstrelKethra::Platform {

enum class GuiEventType {
    Layout,  // The first pass of every frame.
    MouseDown,
    MouseUp,
    MouseDrag,
    ScrollWheel,
    KeyDown,  // Either a key (also repeated) or a typed character, never both.
    KeyUp,
    Repaint,  // The last pass of every frame, and the only one that draws.
    Used,     // Someone has consumed the event.
    Ignore,   // A pointer event outside the current clip group while no control is hot.
};

struct GuiEvent {
    GuiEventType Type = GuiEventType::Layout;
    GuiEventType RawType = GuiEventType::Layout;  // Never Used or Ignore.

    // In the coordinates of the current group and matrix, in every pass. Far off screen while the cursor is locked.
    Vector2 MousePosition{};

    // MouseDrag: the motion, in the same coordinates. ScrollWheel: 3 per notch, y positive downwards.
    Vector2 Delta{};

    int Button = 0;  // 0 left, 1 right, 2 middle, 3 and 4 the side buttons.
    KeyCode Key = KeyCode::None;
    char32_t Character = 0;
    bool Shift = false;
    bool Control = false;
    bool Alt = false;

    bool IsKeyDown(KeyCode key) const { return Type == GuiEventType::KeyDown && Key == key; }

    // Hides an input event from all that runs after this in the pass.
    void Use() {
        if (RawType != GuiEventType::Layout && RawType != GuiEventType::Repaint) Type = GuiEventType::Used;
    }
};

}  // namespace OstrelKethra::Platform
