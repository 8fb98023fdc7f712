// A press on a scrolled page that may become its scroll. Once it has travelled a few units, a press that began on a
// button or on nothing moves the page, and the button lets it go without firing, while a slider keeps its own drag;
// the page then follows the pointer until the release, wherever the pointer goes. A press on the bar beside the page
// takes hold of its thumb.
#pragma once

#include "platform/math/Rect.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// Units a press on something that scrolls travels before it scrolls it, and no longer presses what lies under it. The
// admin item grid and the scrolled pages hold to the same.
inline constexpr float ScrollSlop = 8.0f;

// Where a scrolled page and its bar stand, in pixels.
struct PageSpan {
    Rect Room;
    Rect Bar;            // The bar's track.
    Rect BarGrip;        // What takes hold of the bar: the track and the margin about it.
    float Thumb = 0.0f;  // The bar thumb's length.
    float Range = 0.0f;  // How far the page scrolls.
};

class PageDrag {
public:
    // Reads the pointer before the page draws, and uses the events it takes.
    void Follow(const PageSpan& span, float& scroll, float unit);
    void Forget() { _hold = Hold::None; }

private:
    enum class Hold { None, Pressed, Page, Bar };

    void Press(const PageSpan& span, float scroll, Vector2 pointer);
    // Whether this drag moves the page or the bar. A press that a slider holds is left to it; one on a button or on
    // nothing becomes the page's once it has travelled past the slop, and the button lets it go.
    bool Takes(float pointerY, float unit);
    float Dragged(const PageSpan& span, float scroll, float pointerY) const;

    Hold _hold = Hold::None;
    float _pressY = 0.0f, _pressScroll = 0.0f;  // Pixels.
    float _grab = 0.0f;                         // Where the thumb was taken hold of, down from its top.
};

}  // namespace OstrelKethra::Client
