// One thing that happened on an input device, as the window reports it or a test injects it.
#pragma once

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace OstrelKethra::Platform {

struct InputEvent {
    enum class Kind {
        KeyDown,  // Mouse buttons are keys too.
        KeyUp,
        Character,
        MouseMove,
        Wheel,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        FocusGained,
        FocusLost,
    };

    Kind Type = Kind::KeyDown;
    KeyCode Key = KeyCode::None;
    char32_t Character = 0;
    int FingerId = 0;
    Vector2 Position{};  // Pixels from the top left.
    Vector2 Delta{};     // MouseMove: device counts, y down. Wheel: notches, y up.
};

}  // namespace OstrelKethra::Platform
