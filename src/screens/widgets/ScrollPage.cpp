#include "screens/widgets/ScrollPage.h"

#include "base/Math.h"
#include "platform/gui/Gui.h"

namespace OstrelKethra::Client {
namespace {

// In units.
constexpr float BarGap = 5.0f, BarWidth = 3.0f;
constexpr float FitTolerance = 1.0f;  // Pixels a page may pass its room by and not scroll.

}  // namespace

// The pointer is read before the page draws, so that a press the page takes over is taken from the button under it
// before the button sees it; the wheel after, so that only what the page left unused scrolls it.
Rect ScrollPage::Begin(const Rect& room, int key, float unit) {
    if (key != _box.Key) {
        _box.Key = key;
        _box.Scroll = 0.0f;
        _drag.Forget();
    }
    _box.View = room;
    if (Scrolls()) {
        _drag.Follow(Span(unit), _box.Scroll, unit);
    } else {
        _drag.Forget();
    }
    _box.Scroll = Clamp(_box.Scroll, 0.0f, Max(0.0f, _box.ContentH - room.Height));
    Gui::BeginGroup(room);
    return {0.0f, -_box.Scroll, room.Width, room.Height};
}

void ScrollPage::End(float bottom, float unit) {
    Gui::EndGroup();
    if (Gui::IsRepaint()) _box.ContentH = _box.Scroll + bottom;
    if (!Scrolls()) return;
    const PageSpan span = Span(unit);
    ScrollByWheel(Rect::FromEdges(span.Room.X, span.Room.Y, span.BarGrip.XMax(), span.Room.YMax()), _box.Scroll, unit);
    _box.Scroll = Clamp(_box.Scroll, 0.0f, span.Range);
    ScrollBar(span.Bar, _box.Scroll, _box.ContentH, span.Room.Height, unit);
}

void ScrollPage::Leave() {
    _box.Key = ScrollBox{}.Key;
    _drag.Forget();
}

bool ScrollPage::Scrolls() const {
    return _box.ContentH > _box.View.Height + FitTolerance;
}

PageSpan ScrollPage::Span(float unit) const {
    const Rect& room = _box.View;
    const Rect bar{room.XMax() + BarGap * unit, room.Y, BarWidth * unit, room.Height};
    return {.Room = room,
            .Bar = bar,
            .BarGrip = {room.XMax(), room.Y, (2.0f * BarGap + BarWidth) * unit, room.Height},
            .Thumb = ThumbLength(bar, _box.ContentH, room.Height, unit),
            .Range = _box.ContentH - room.Height};
}

}  // namespace OstrelKethra::Client
