/*
 * Rolls the credits over their backdrop, by itself or by hand. Each Draw lays the screen out
 * first, because a pending seek, the scroll keys and the end of the roll are all measured from
 * that geometry. Then it takes the event, moves the roll on a repaint, clamps it and draws the
 * lines, the logo, the progress bar and the hint. All scrolling goes through one offset in pixels,
 * and scrolling by hand holds the automatic roll back for a while.
 */
#include "screens/menus/CreditsScreen.h"

#include <utility>

#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "screens/menus/CreditsBackdrop.h"
#include "screens/menus/Logo.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

using Credits::Kind;
using Palette::Accent;

constexpr float FadeInSeconds = 0.6f;
constexpr float ManualPauseSeconds = 2.0f;
// Seconds. Caps the time one frame may count, so that a stall does not make the roll leap.
constexpr float LongestStep = 0.1f;
// How many times faster the rest at the end runs out while the viewer hurries the roll.
constexpr float FastRest = 3.0f;

// In units.
constexpr float LineStep = 34.0f;
// A press that moves no further than this still counts as held still, and hurries the roll.
constexpr float DragThreshold = 12.0f;
constexpr float FadeBand = 110.0f;

constexpr std::string_view TouchHint = "Удерживайте палец — быстрее  ·  листайте — прокрутка";
constexpr std::string_view MouseHint =
    "Удерживайте клавишу или кнопку мыши — быстрее  ·  колесо, перетаскивание — прокрутка  ·  Esc — назад";

// Any key or button that does not scroll the roll itself.
bool HurryKeyHeld() {
    using enum KeyCode;
    // Walks the key codes by value, so the range relies on Mouse4 standing after the keys that
    // should count.
    for (KeyCode key = None; key <= Mouse4; key = key + 1) {
        const bool scrolls = key == Mouse0 || key == UpArrow || key == DownArrow || key == PageUp || key == PageDown;
        if (!scrolls && Input::Held(key)) return true;
    }
    return false;
}

Rect Around(const Rect& rect, float widths, float heights) {
    return Rect::Centered(rect.Center(), rect.Width * widths, rect.Height * heights);
}

}  // namespace

// The seek is in seconds of rolling at normal speed. Above zero it also skips the fade, by dating
// the opening 0.6 s back; zero goes to the start with the fade; a negative one leaves the roll
// where it was. It is stored for Draw, as the layout it depends on is made there.
void CreditsScreen::Open(float seek) {
    _state.CreditsOpen = true;
    _openedAt = Time::UnscaledNow() - (seek > 0.0f ? FadeInSeconds : 0.0f);
    _press.reset();
    if (seek >= 0.0f) _seek = seek;
}

void CreditsScreen::Draw() {
    const float now = Time::UnscaledNow();
    const float fade = Clamp01((now - _openedAt) / FadeInSeconds);
    DrawCreditsBackdrop(_ui, now);

    const Geometry geometry = LayOut();
    // Taken out as it is read, so it moves the roll once and not in each pass.
    if (const std::optional<float> seek = std::exchange(_seek, std::nullopt)) {
        _roll = geometry.Start + RollSpeed * _ui.U * *seek;
        _restedSeconds = 0.0f;
    }
    HandleEvent(geometry);
    // Other passes run through Draw too, and would count the same frame's time again.
    if (Gui::IsRepaint()) AutoScroll(geometry.End);
    // The one place that bounds the roll, after both the hand and the automatic scrolling have
    // moved it.
    _roll = Clamp(_roll, 0.0f, geometry.End);

    DrawLines(geometry, fade);
    DrawSurround(geometry, fade);
    const bool escape = Gui::Current().IsKeyDown(KeyCode::Escape);
    if (escape) Gui::Current().Use();
    // The button stands first in the condition, so it is still drawn in the pass where Escape
    // closes the screen.
    if (_ui.Btn(geometry.Back, "Назад") || escape) _state.CreditsOpen = false;
}

CreditsScreen::Geometry CreditsScreen::LayOut() {
    const float u = _ui.U;
    const Rect safe = _ui.SafeRect();
    const float width = Min(900.0f * u, safe.Width - 48.0f * u);
    // The logo's height is 11% of the screen's, kept within 44 to 96 units: 1080 pixels with U at
    // 1 give 96. Its width is then held to the column, and the final height follows from that
    // width.
    const float logoWidth = Min(Clamp(0.11f * _ui.Height, 44.0f * u, 96.0f * u) * Branding::LogoAspect(), width);

    Geometry geometry;
    geometry.Logo = {(_ui.Width - logoWidth) * 0.5f, safe.Y + 14.0f * u, logoWidth, logoWidth / Branding::LogoAspect()};
    geometry.Viewport = Rect::FromEdges(safe.CenterX() - width * 0.5f, geometry.Logo.YMax() + 10.0f * u,
                                        safe.CenterX() + width * 0.5f, safe.YMax() - 86.0f * u);
    geometry.Back = {safe.X + 24.0f * u, safe.YMax() - 74.0f * u, Min(240.0f * u, 0.4f * width), 60.0f * u};
    // Kept above zero even where the viewport has no height left, since the fade band divides by a
    // share of it.
    geometry.Span = Max(80.0f * u, geometry.Viewport.Height);

    _layout.Fit(width, u, 0.45f * geometry.Span);
    // Needs a fitted layout with at least one line.
    const RollLayout::Line& last = _layout.Lines.back();
    geometry.Start = 0.12f * geometry.Span;
    // Stops with the last line's centre in the middle of the view. With a span of 600 and a last
    // line at 2000 that is 100 high, the end is 300 + 2000 + 50 = 2350.
    geometry.End = 0.5f * geometry.Span + last.Y + 0.5f * last.Height;
    return geometry;
}

void CreditsScreen::HandleEvent(const Geometry& geometry) {
    GuiEvent& event = Gui::Current();
    if (event.RawType == GuiEventType::MouseUp) _press.reset();
    if (event.Type == GuiEventType::ScrollWheel) {
        ScrollByHand(LineStep * _ui.U * event.Delta.Y);
        event.Use();
    } else if (event.Type == GuiEventType::MouseDown && !geometry.Back.Contains(event.MousePosition)) {
        _press = Press{.At = event.MousePosition};
    } else if (event.Type == GuiEventType::MouseDrag && _press) {
        // Stays set until the press ends, even if the pointer comes back to where it began.
        if (Vector2::Distance(event.MousePosition, _press->At) > DragThreshold * _ui.U) _press->Dragged = true;
        if (!_press->Dragged) return;
        // Negated so that the lines follow the pointer: dragging up moves the roll on.
        ScrollByHand(-event.Delta.Y);
        event.Use();
    } else if (event.Type == GuiEventType::KeyDown) {
        HandleKey(event.Key, geometry);
    }
}

void CreditsScreen::HandleKey(KeyCode key, const Geometry& geometry) {
    const float line = LineStep * _ui.U, page = 0.8f * geometry.Span;
    switch (key) {
        case KeyCode::UpArrow: return ScrollByHand(-line);
        case KeyCode::DownArrow: return ScrollByHand(line);
        case KeyCode::PageUp: return ScrollByHand(-page);
        case KeyCode::PageDown: return ScrollByHand(page);
        // Passed as a distance, so that it lands on the start and pauses the automatic roll like
        // the other keys.
        case KeyCode::Home: return ScrollByHand(geometry.Start - _roll);
        default: return;
    }
}

void CreditsScreen::ScrollByHand(float pixels) {
    _roll += pixels;
    _manualUntil = Time::UnscaledNow() + ManualPauseSeconds;
}

void CreditsScreen::AutoScroll(float end) {
    // Ends a press whose release never came through as an event, once neither the button nor a
    // finger is down.
    if (!Input::Held(KeyCode::Mouse0) && Input::Touches().empty()) _press.reset();
    // A drag holds the roll for as long as it lasts, even when the pointer rests and the pause
    // runs out.
    if (Time::UnscaledNow() < _manualUntil || (_press && _press->Dragged)) return;

    const bool fast = _press || HurryKeyHeld();
    const float dt = Min(Time::UnscaledDeltaTime(), LongestStep);
    // An overshoot is clamped to the end by Draw, so the next repaint starts counting the rest.
    if (_roll < end) {
        _restedSeconds = 0.0f;
        _roll += (fast ? RollFast : 1.0f) * RollSpeed * _ui.U * dt;
        return;
    }
    _restedSeconds += (fast ? FastRest : 1.0f) * dt;
    if (_restedSeconds <= RollRest) return;
    // Begins again with a new fade, from zero and not from the start offset, so the lines come in
    // from the view's bottom edge.
    _openedAt = Time::UnscaledNow();
    _roll = _restedSeconds = 0.0f;
}

void CreditsScreen::DrawLines(const Geometry& geometry, float fade) const {
    const Rect& view = geometry.Viewport;
    // A low view gets a narrower band: with U at 1, a span of 300 gives 66 and not 110.
    const float band = Min(FadeBand * _ui.U, 0.22f * geometry.Span);
    for (const RollLayout::Line& line : _layout.Lines) {
        // Offsets count from the view's bottom edge, so a larger roll lifts the lines.
        const Rect rect{view.X, view.YMax() - _roll + line.Y, view.Width, line.Height};
        if (line.Kind == Kind::Space || !rect.Overlaps(view)) continue;
        // Falls to zero as the line's centre reaches the top or bottom edge, so lines do not pop
        // in or out.
        const float inside = Clamp01((rect.CenterY() - view.Y) / band) * Clamp01((view.YMax() - rect.CenterY()) / band);
        DrawLine(line, rect, fade * SmoothStep(inside));
    }
}

void CreditsScreen::DrawLine(const RollLayout::Line& line, const Rect& rect, float alpha) const {
    // Puts the tint back on return, so one line's fade does not carry over to what is drawn next.
    const Gui::StateScope restore;
    Gui::SetTint(Color::White.WithAlpha(alpha));
    if (line.Kind == Kind::Logo) {
        const Rect logo = Rect::Centered(rect.Center(), rect.Height * Branding::LogoAspect(), rect.Height);
        Paint::Glow(Around(logo, 1.5f, 2.2f), {Accent.R, 0.75f * Accent.G, 0.5f * Accent.B, 0.14f * alpha});
        DrawLogo(_ui, logo);
    } else if (line.Kind == Kind::Name || line.Kind == Kind::Header) {
        Paint::Shadowed(rect, line.Text, _layout.RollStyle(line.Kind));
    } else {
        Gui::Label(rect, line.Text, _layout.RollStyle(line.Kind));
    }
    if (line.Kind != Kind::Header) return;
    const float u = _ui.U, thickness = Max(1.5f, 2.0f * u);
    Paint::Round({rect.CenterX() - 23.0f * u, rect.YMax() + 9.0f * u, 46.0f * u, thickness}, Accent.WithAlpha(0.7f),
                 thickness);
}

void CreditsScreen::DrawSurround(const Geometry& geometry, float fade) const {
    const float u = _ui.U;
    const Gui::StateScope restore;
    Gui::SetTint(Color::White.WithAlpha(fade));
    Paint::Glow(Around(geometry.Logo, 1.6f, 1.8f), Color::Black.WithAlpha(0.55f));
    DrawLogo(_ui, geometry.Logo);

    const Rect& view = geometry.Viewport;
    const Rect track{view.X + view.Width * 0.25f, view.YMax() + 8.0f * u, view.Width * 0.5f, Max(1.0f, 1.5f * u)};
    Paint::Round(track, Color::White.WithAlpha(0.06f), track.Height);
    // The Max keeps the division sound for a tiny end. A roll of 1175 out of 2350 fills half the
    // track.
    Paint::Round(track.WithWidth(track.Width * Clamp01(_roll / Max(1.0f, geometry.End))), Accent.WithAlpha(0.55f),
                 track.Height);

    const float hintX = geometry.Back.XMax() + 20.0f * u;
    Gui::SetTint(Color::White.WithAlpha(0.75f * fade));
    // The hint gets what is left to the right of the button, and no width at all where nothing is
    // left.
    Gui::Label(geometry.Back.WithX(hintX).WithWidth(Max(0.0f, _ui.SafeRect().XMax() - 24.0f * u - hintX)),
               Settings::TouchMode() ? TouchHint : MouseHint, _layout.Hint);
}

}  // namespace OstrelKethra::Client
