#include "screens/widgets/ScrollPage.h"

#include "base/Math.h"
#include "platform/gui/Gui.h"

namespace OstrelKethra::Client {
namespace {

// In units.
constexpr float BarGap = 5.0f, BarWidth = 3.0f;

}  // namespace

Rect ScrollPage::Begin(const Rect& room, int key) {
    if (key != _box.Key) {
        _box.Key = key;
        _box.Scroll = 0.0f;
    }
    _box.View = room;
    _box.Scroll = Clamp(_box.Scroll, 0.0f, Max(0.0f, _box.ContentH - room.Height));
    Gui::BeginGroup(room);
    return {0.0f, -_box.Scroll, room.Width, room.Height};
}

// The pointer is read after the page has drawn, so that only what its controls left unused scrolls it.
void ScrollPage::End(float bottom, float unit) {
    Gui::EndGroup();
    if (Gui::IsRepaint()) _box.ContentH = _box.Scroll + bottom;
    const Rect& view = _box.View;
    if (_box.ContentH <= view.Height + 1.0f) return;
    ScrollByPointer(view, _box.Scroll, unit);
    _box.Scroll = Clamp(_box.Scroll, 0.0f, _box.ContentH - view.Height);
    ScrollBar({view.XMax() + BarGap * unit, view.Y, BarWidth * unit, view.Height}, _box.Scroll, _box.ContentH,
              view.Height, unit);
}

}  // namespace OstrelKethra::Client
