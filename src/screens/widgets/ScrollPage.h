// A page of settings or commands taller than the room it is shown in: clipped to the room, and scrolled by the wheel,
// by its bar, and by a press that travels past a few units, unless a slider holds it.
#pragma once

#include "screens/widgets/PageDrag.h"
#include "screens/widgets/ScrollBox.h"

namespace OstrelKethra::Client {

class ScrollPage {
public:
    // Opens the clip, and returns the room in the page's own coordinates, moved up by the scroll. A page of another
    // `key` starts at its top.
    Rect Begin(const Rect& room, int key, float unit);
    // `bottom` is the page's lowest point as drawn, in the coordinates that Begin returned. The bar stands in the
    // margin right of the room.
    void End(float bottom, float unit);
    // The page is no longer shown: when it is shown again it starts at its top.
    void Leave();

private:
    bool Scrolls() const;
    PageSpan Span(float unit) const;

    ScrollBox _box;
    PageDrag _drag;
};

}  // namespace OstrelKethra::Client
