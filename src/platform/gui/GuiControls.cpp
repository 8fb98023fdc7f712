// Buttons, toggles, sliders and scroll views.
#include "platform/gui/Gui.h"
#include "platform/gui/GuiContext.h"

namespace OstrelKethra::Platform::Gui {
namespace {

constexpr float CheckBoxSide = 14.0f;
constexpr float CheckMarkInset = 3.0f;
constexpr float ScrollBarWidth = 14.0f;
constexpr float ScrollThumbInset = 3.0f;
constexpr float MinScrollThumb = 24.0f;
constexpr float PixelsPerScrollStep = 20.0f;

// A click spans two passes: the press makes the control hot and a later release ends it. Releasing
// outside the rectangle still consumes the event but returns false.
bool IsClicked(GuiContext& context, int control, const Rect& rect) {
    context.TryGrab(control, rect);
    if (context.IsDragged(control)) context.Event.Use();
    return context.TryRelease(control) && rect.Contains(context.Event.MousePosition);
}

// A thumb that slides along one axis of its track.
struct Slide {
    float TrackStart;
    float Travel;
    float ThumbLength;
    // From 0 at the start of the travel to 1 at its end.
    float Fraction;

    float ThumbStart() const { return TrackStart + Fraction * Travel; }

    // A press beside the thumb brings its centre to the pointer. True when the pointer set the fraction.
    bool Follow(GuiContext& context, int control, const Rect& track, float pointer) {
        // The result is not needed: letting go ends the drag and leaves the value where the last
        // drag put it.
        context.TryRelease(control);
        if (context.TryGrab(control, track)) {
            // Stored in the context because the Slide is rebuilt on each call, while the offset
            // must last for the whole drag.
            context.GrabOffset = pointer - ThumbStart();
            // A press on the thumb itself moves nothing, so the value does not jump when it is
            // taken hold of.
            if (context.GrabOffset >= 0.0f && context.GrabOffset <= ThumbLength) return false;
            context.GrabOffset = ThumbLength * 0.5f;
        } else if (context.IsDragged(control)) {
            context.Event.Use();
        } else {
            return false;
        }
        // With a track from 100, a travel of 88 and a thumb of 12, a press at 150 beside the thumb
        // gives (150 - 6 - 100) / 88 = 0.5. Without travel there is nothing to divide by, and the
        // fraction stays.
        if (Travel > 0.0f) Fraction = Clamp01((pointer - context.GrabOffset - TrackStart) / Travel);
        return Travel > 0.0f;
    }
};

Rect CentredBand(const Rect& rect, float x, float width, float height) {
    // A height of 0 or less fills the rectangle. Otherwise the band is centred: 14 in a height of
    // 30 starts 8 down.
    if (height <= 0.0f) height = rect.Height;
    return {x, rect.Y + (rect.Height - height) * 0.5f, width, height};
}

// The range must be above 0, since the scroll is divided by it; BeginScrollView calls this just in
// that case.
float ScrollBar(const Rect& track, int control, float scroll, float range) {
    GuiContext& context = GuiContext::Get();
    // The thumb is to the track as the view is to the content: a track of 200 with a range of 200
    // gives 100. A track of 100 with a range of 900 would give 10 and is raised to 24.
    const float thumbLength = Max(MinScrollThumb, track.Height * track.Height / (track.Height + range));
    Slide slide{track.Y, track.Height - thumbLength, thumbLength, scroll / range};
    if (slide.Follow(context, control, track, context.Event.MousePosition.Y)) scroll = slide.Fraction * range;
    context.DrawBackground(track, GuiSkin::Box(), false);
    context.DrawBackground(Rect(track.X, slide.ThumbStart(), track.Width, thumbLength).Inset(ScrollThumbInset),
                           GuiSkin::SliderThumb(), context.HotControl == control);
    return scroll;
}

}  // namespace

bool InvisibleButton(const Rect& rect) {
    GuiContext& context = GuiContext::Get();
    return IsClicked(context, context.NextControlId(ControlKind::Button), rect);
}

bool Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    GuiContext& context = GuiContext::Get();
    const int control = context.NextControlId(ControlKind::Button);
    context.DrawBackground(rect, style, context.HotControl == control);
    GuiStyle caption = style;
    // The background is already drawn above, so the caption goes without one.
    caption.Background.reset();
    Label(rect, text, caption);
    return IsClicked(context, control, rect);
}

bool Toggle(const Rect& rect, bool value, std::string_view text, const GuiStyle& style) {
    GuiContext& context = GuiContext::Get();
    const Rect box = CentredBand(rect, rect.X, CheckBoxSide, CheckBoxSide);
    context.DrawBackground(box, GuiSkin::Button(), false);
    if (value) context.DrawBackground(box.Inset(CheckMarkInset), GuiSkin::SliderThumb(), true);
    // Button is true on a click, so the comparison flips the value then and returns it unchanged
    // otherwise.
    return Button(rect, text, style) != value;
}

float HorizontalSlider(const Rect& rect, float value, float left, float right, const GuiStyle& track,
                       const GuiStyle& thumb) {
    GuiContext& context = GuiContext::Get();
    const int control = context.NextControlId(ControlKind::Slider);
    // The ends may run backwards: 7 between 10 and 0 gives -3 / -10 = 0.3. Equal ends would divide
    // by zero, so they give 0.
    const float fraction = left == right ? 0.0f : Clamp01((value - left) / (right - left));
    Slide slide{rect.X, rect.Width - thumb.FixedWidth, thumb.FixedWidth, fraction};
    // The value changes just when the pointer sets it, so one outside the ends is drawn at the
    // nearer end but returned as it came.
    if (slide.Follow(context, control, rect, context.Event.MousePosition.X))
        value = std::lerp(left, right, slide.Fraction);
    context.DrawBackground(CentredBand(rect, rect.X, rect.Width, track.FixedHeight), track, false);
    context.DrawBackground(CentredBand(rect, slide.ThumbStart(), thumb.FixedWidth, thumb.FixedHeight), thumb,
                           context.HotControl == control);
    return value;
}

Vector2 BeginScrollView(const Rect& rect, Vector2 scroll, const Rect& content) {
    GuiContext& context = GuiContext::Get();
    GuiEvent& event = context.Event;
    // Taken even when no bar is shown, so that later scroll views keep their numbers when this
    // content starts or stops fitting.
    const int control = context.NextControlId(ControlKind::ScrollBar);
    const float range = Max(0.0f, content.Height - rect.Height);
    if (range > 0.0f && context.Enabled && event.Type == GuiEventType::ScrollWheel &&
        rect.Contains(event.MousePosition)) {
        // A notch is 3 units, so it scrolls 60 pixels.
        scroll.Y += event.Delta.Y * PixelsPerScrollStep;
        event.Use();
    }
    // Also pulls the position back when the content has shrunk since the last pass.
    scroll = {0.0f, Clamp(scroll.Y, 0.0f, range)};

    Rect view = rect;
    if (range > 0.0f) {
        view.Width -= ScrollBarWidth;
        scroll.Y = ScrollBar({view.X + view.Width, view.Y, ScrollBarWidth, view.Height}, control, scroll.Y, range);
    }
    // The outer group clips to the view and the inner one shifts the content. With the content at
    // 0, a scroll of 50 and a view 300 high, the inner group starts at -50 and is 350 high, ending
    // at the view's bottom.
    BeginGroup(view);
    const Vector2 origin{-content.X, -content.Y - scroll.Y};
    BeginGroup({origin.X, origin.Y, view.Width - origin.X, view.Height - origin.Y});
    return scroll;
}

void EndScrollView() {
    // Closes the inner, shifted group first and then the clipping one, to match the two that
    // BeginScrollView opens.
    EndGroup();
    EndGroup();
}

}  // namespace OstrelKethra::Platform::Gui
