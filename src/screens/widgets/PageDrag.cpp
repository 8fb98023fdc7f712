/*
 * Turns pointer events into a scroll offset, either by dragging the page or by dragging its bar.
 * Follow sends a press to Press, which picks the hold, then lets Takes decide whether a drag
 * counts and Dragged work out the new offset. The hold lasts between events until a release,
 * another press or Forget.
 */
#include "screens/widgets/PageDrag.h"

#include <cmath>

#include "base/Math.h"
#include "platform/gui/Gui.h"

namespace OstrelKethra::Client {
namespace {

// The inverse of the bar case in Dragged. With a range of 600, a bar of 300 and a thumb of 100, a
// scroll of 300 puts the top 100 below the bar's.
float ThumbTop(const PageSpan& span, float scroll) {
    return span.Bar.Y + scroll / span.Range * (span.Bar.Height - span.Thumb);
}

}  // namespace

void PageDrag::Follow(const PageSpan& span, float& scroll, float unit) {
    GuiEvent& event = Gui::Current();
    const Vector2 pointer = event.MousePosition;
    if (event.Type == GuiEventType::MouseDown && event.Button == 0) {
        Press(span, scroll, pointer);
        // A press on the page is left unused, so a button under it can still receive it.
        if (_hold != Hold::Bar) return;
        scroll = Dragged(span, scroll, pointer.Y);
        event.Use();
    } else if (event.Type == GuiEventType::MouseDrag && _hold != Hold::None) {
        if (!Takes(pointer.Y, unit)) return;
        scroll = Dragged(span, scroll, pointer.Y);
        event.Use();
    } else if (event.Type == GuiEventType::MouseUp && event.Button == 0 && _hold != Hold::None) {
        // A press that never became a drag leaves its release unused too, so the button can fire.
        const bool took = _hold != Hold::Pressed;
        _hold = Hold::None;
        if (took) event.Use();
    }
}

// A press beside the thumb brings the thumb's middle to it.
void PageDrag::Press(const PageSpan& span, float scroll, Vector2 pointer) {
    _hold = Hold::None;
    // Tested before the page, so the bar wins where the two areas overlap.
    if (span.BarGrip.Contains(pointer)) {
        const float top = ThumbTop(span, scroll);
        const bool onThumb = pointer.Y >= top && pointer.Y <= top + span.Thumb;
        _grab = onThumb ? pointer.Y - top : span.Thumb * 0.5f;
        _hold = Hold::Bar;
    } else if (span.Room.Contains(pointer)) {
        _pressY = pointer.Y;
        _pressScroll = scroll;
        _hold = Hold::Pressed;
    }
}

bool PageDrag::Takes(float pointerY, float unit) {
    if (_hold != Hold::Pressed) return true;
    // Something other than a button holds the pointer, so the page gives up this press until the
    // next one.
    if (Gui::HotControl() != 0 && !Gui::HotControlIsButton()) {
        _hold = Hold::None;
        return false;
    }
    if (std::abs(pointerY - _pressY) <= ScrollSlop * unit) return false;
    Gui::ReleaseHotControl();
    _hold = Hold::Page;
    return true;
}

float PageDrag::Dragged(const PageSpan& span, float scroll, float pointerY) const {
    // Measured from the press, not the last event, so the slop is made up at once: pressed at 400
    // with scroll 100, a pointer at 391 gives 109. This result is not clamped here.
    if (_hold == Hold::Page) return _pressScroll - (pointerY - _pressY);
    const float travel = span.Bar.Height - span.Thumb;
    // A thumb as long as its bar has nowhere to go, and the division below would fail.
    if (travel <= 0.0f) return scroll;
    return Clamp01((pointerY - _grab - span.Bar.Y) / travel) * span.Range;
}

}  // namespace OstrelKethra::Client
