/*
 * Scrolls a clipped panel and draws its bar. BeginScrollBox takes input and opens the group, the
 * caller draws its content at the returned offset, and EndScrollBox closes the group and measures
 * that content. The height measured in one repaint limits the scrolling that follows, so the two
 * calls must be paired.
 */
#include "screens/widgets/ScrollBox.h"

#include "base/Math.h"
#include "platform/gui/Gui.h"
#include "screens/widgets/Paint.h"

namespace OstrelKethra::Client {
namespace {

constexpr float WheelStep = 20.0f;  // Units per wheel count.
constexpr float MinThumb = 20.0f;   // Units.
constexpr Color Track = Color::White.WithAlpha(0.06f);
constexpr Color Thumb = Color::White.WithAlpha(0.3f);

}  // namespace

void ScrollByPointer(const Rect& area, float& scroll, float unit) {
    GuiEvent& event = Gui::Current();
    if (event.Type == GuiEventType::MouseDrag && area.Contains(event.MousePosition)) {
        scroll -= event.Delta.Y;
        event.Use();
    }
    ScrollByWheel(area, scroll, unit);
}

// Does not clamp, so the caller has to, as BeginScrollBox does.
void ScrollByWheel(const Rect& area, float& scroll, float unit) {
    GuiEvent& event = Gui::Current();
    if (event.Type != GuiEventType::ScrollWheel || !area.Contains(event.MousePosition)) return;
    scroll += event.Delta.Y * WheelStep * unit;
    event.Use();
}

float BeginScrollBox(ScrollBox& box, const Rect& view, int key, float unit) {
    if (key != box.Key) {
        box.Key = key;
        box.Scroll = 0.0f;
    }
    box.View = view;
    if (box.ContentH > view.Height) ScrollByPointer(view, box.Scroll, unit);
    // Also pulls the offset back when content shrinks. Before the first repaint the height is 0,
    // which holds the scroll at 0.
    box.Scroll = Clamp(box.Scroll, 0.0f, Max(0.0f, box.ContentH - view.Height));
    Gui::BeginGroup(view);
    return -box.Scroll;
}

void EndScrollBox(ScrollBox& box, float bottom, float unit) {
    Gui::EndGroup();
    // Adding the scroll undoes the offset in `bottom`: content of 1000 in a view of 400, scrolled
    // by 600, ends at 400 and measures 1000 again.
    if (Gui::IsRepaint()) box.ContentH = box.Scroll + bottom;
    const Rect& view = box.View;
    // An overflow of a pixel or less shows no bar.
    if (box.ContentH > view.Height + 1.0f) {
        ScrollBar({view.XMax() - 5.0f * unit, view.Y + 6.0f * unit, 3.0f * unit, view.Height - 12.0f * unit},
                  box.Scroll, box.ContentH, view.Height, unit);
    }
}

float ThumbLength(const Rect& rect, float content, float view, float unit) {
    // The track's share that the view has of the content, so 400 of 1000 gives 40%, but never too
    // short to see.
    return Max(MinThumb * unit, rect.Height * view / content);
}

void ScrollBar(const Rect& rect, float scroll, float content, float view, float unit) {
    const float thumb = ThumbLength(rect, content, view, unit);
    // The thumb travels only the track's length less its own, so it ends flush at full scroll. The
    // minimum of 1 avoids dividing by zero when everything fits.
    const float top = rect.Y + scroll / Max(content - view, 1.0f) * (rect.Height - thumb);
    Paint::Round(rect, Track, rect.Width);
    Paint::Round({rect.X, top, rect.Width, thumb}, Thumb, rect.Width);
}

}  // namespace OstrelKethra::Client
