// A clipped panel that scrolls vertically when its content is taller than the view, by drag and by wheel.
#pragma once

#include <limits>

#include "platform/math/Rect.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct ScrollBox {
    float Scroll = 0.0f;                        // Pixels.
    float ContentH = 0.0f;                      // As the last repaint measured it.
    int Key = std::numeric_limits<int>::min();  // What the box shows; another key starts it at the top.
    Rect View;
};

// Opens the clip group, and returns the offset to add to content coordinates.
float BeginScrollBox(ScrollBox& box, const Rect& view, int key, float unit);
// `bottom` is the content's lowest point as drawn, the offset that BeginScrollBox returned included.
void EndScrollBox(ScrollBox& box, float bottom, float unit);

// A thin track with its thumb.
void ScrollBar(const Rect& rect, float scroll, float content, float view, float unit);
// The thumb's length in that track, in pixels.
float ThumbLength(const Rect& rect, float content, float view, float unit);

// A drag inside the area moves `scroll` against the pointer, and the wheel with it; both use the event.
void ScrollByPointer(const Rect& area, float& scroll, float unit);
// The wheel alone.
void ScrollByWheel(const Rect& area, float& scroll, float unit);

}  // namespace OstrelKethra::Client
