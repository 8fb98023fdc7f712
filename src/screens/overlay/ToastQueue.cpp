/*
 * Keeps the cards oldest first and draws them from the back, so the newest has index 0 and stands
 * at the given height. PushToast either revives a card with the same text or appends one and trims
 * the front. DrawToasts drops expired cards, then lays out the rest; a card's slide, fade and bump
 * all follow from its two time stamps, so nothing has to be stepped between frames.
 */
#include "screens/overlay/ToastQueue.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/scene/Time.h"
#include "screens/widgets/TextFit.h"

namespace OstrelKethra::Client {
namespace {

// In units.
constexpr float CardHeight = 42.0f, CardGap = 6.0f, Badge = 26.0f, SlideIn = 16.0f;
constexpr float BumpSeconds = 0.2f, BumpScale = 0.06f;
constexpr float AgeDimming = 0.14f;  // Each older card is this much fainter.
// The smallest share of its size that a text too long for the widest card shrinks to before it is cut short: at its
// full size it ran on past the card and off a small window.
constexpr float TextShrink = 0.75f;

constexpr Color CardBody{0.045f, 0.052f, 0.064f, 0.92f};
constexpr Color MarkInk{0.08f, 0.07f, 0.05f};

Color ToneColour(ToastTone tone) {
    switch (tone) {
        case ToastTone::Good: return Palette::GoodCol;
        case ToastTone::Bad: return Palette::BadCol;
        default: return Palette::Accent;
    }
}

float EaseOut(float p) {
    return 1.0f - (1.0f - p) * (1.0f - p);
}

// Two rounded bars at an angle, drawn turned about the badge's centre.
void CheckMark(const Rect& rect, Color colour) {
    const Vector2 centre = rect.Center();
    const float side = rect.Width;
    const float thickness = Max(2.0f, 0.16f * side);
    const Gui::StateScope restore;
    Gui::RotateAround(45.0f, centre);
    Paint::Round({centre.X + 0.02f * side, centre.Y - 0.3f * side, thickness, 0.52f * side}, colour, thickness * 0.5f);
    Paint::Round({centre.X - 0.2f * side, centre.Y + 0.22f * side - thickness, 0.22f * side + thickness, thickness},
                 colour, thickness * 0.5f);
}

}  // namespace

void ToastQueue::PushToast(std::string_view text) {
    if (text.empty()) return;
    const float now = Time::UnscaledNow();
    // The age test matters because expired cards stay in the list until the next DrawToasts; such
    // a card is not revived, and the text starts again with a count of one.
    const auto same = std::ranges::find_if(
        _toastCards, [&](const ToastCard& card) { return card.Text == text && now - card.At < ToastLife; });
    if (same != _toastCards.end()) {
        // Taken out before the erase, which shifts the later cards and invalidates the iterator.
        // At the back it becomes the newest, and the new time restarts its slide as well as its
        // hold.
        ToastCard card = std::move(*same);
        _toastCards.erase(same);
        card.At = card.BumpAt = now;
        ++card.Times;
        _toastCards.push_back(std::move(card));
        return;
    }
    // A bump time of -10 keeps a fresh card outside the 0.2 s bump window.
    _toastCards.push_back({std::string(text), ToneOf(text), now, -10.0f, 1});
    while (std::ssize(_toastCards) > ToastMax) _toastCards.erase(_toastCards.begin());
}

// Must run before any card is measured, since DrawCard takes its width from _toastText. The styles
// are rebuilt when the interface scale changes a rounded font size. Rich text is on for the colour
// tag around the repeat count.
void ToastQueue::EnsureToastStyles() {
    const int textSize = Max(HudStyles::MinFontSize, RoundToInt(19.0f * _ui.U));
    const int markSize = Max(HudStyles::MinFontSize, RoundToInt(17.0f * _ui.U));
    if (_toastText.FontSize == textSize && _toastMark.FontSize == markSize) return;
    _toastText = _ui.Styles.Label;
    _toastText.FontSize = textSize;
    _toastText.Alignment = GuiAlign::MiddleLeft;
    _toastText.WordWrap = false;
    _toastText.RichText = true;
    _toastMark = _ui.Styles.Label;
    _toastMark.FontSize = markSize;
    _toastMark.Alignment = GuiAlign::MiddleCenter;
    _toastMark.Bold = true;
}

void ToastQueue::DrawToasts(float cx, float y, bool up) {
    const float now = Time::UnscaledNow();
    // Backwards, so that an erase does not move the cards still to be checked. Expiry runs on
    // every event, drawing only on repaint.
    for (int i = static_cast<int>(_toastCards.size()) - 1; i >= 0; --i) {
        if (now - _toastCards[i].At > ToastLife) _toastCards.erase(_toastCards.begin() + i);
    }
    if (_toastCards.empty() || !Gui::IsRepaint()) return;
    EnsureToastStyles();
    const Gui::StateScope restore;
    const GuiMatrix matrix = Gui::Matrix();
    int index = 0;
    for (auto card = _toastCards.rbegin(); card != _toastCards.rend(); ++card, ++index) {
        DrawCard(*card, index, cx, y, up, now);
        // Undoes the card's bump scaling, which would otherwise carry over to the older cards.
        Gui::SetMatrix(matrix);
    }
}

void ToastQueue::DrawCard(const ToastCard& card, int index, float cx, float y, bool up, float now) {
    const float u = _ui.U;
    const float age = now - card.At;
    // Full until 3.4 s, half at 3.625 s and zero at 3.85 s, the age past which DrawToasts has
    // already removed the card.
    const float fade = age < ToastHold ? 1.0f : 1.0f - (age - ToastHold) / ToastFade;
    const float ease = EaseOut(age < 0.0f ? 0.0f : Clamp01(age / ToastIn));
    const float step = (CardHeight + CardGap) * u * static_cast<float>(index);
    const float slide = SlideIn * u * (1.0f - ease);
    // Both directions slide away from the older cards' side: an upward stack's card starts 16
    // units low and rises, a downward one's starts 16 units high and sinks.
    const float top = up ? y - step + slide : y + step - slide;

    _line = card.Text;
    if (card.Times > 1) fmt::format_to(std::back_inserter(_line), "  <color=#9aa0a6>×{}</color>", card.Times);
    // The text plus 72 units, unless the screen is too narrow. The label below gets the width less
    // 50, so it has 22 units to spare until the cap applies; then it has to shrink.
    const float width =
        Min(_ui.Width - _ui.Left - _ui.Right - 40.0f * u, 26.0f * u + TextW(_toastText, _line) + 46.0f * u);
    const Rect body{cx - width * 0.5f, top, width, CardHeight * u};

    if (const float since = now - card.BumpAt; since < BumpSeconds) {
        // The scale is 1.06 at the repeat, 1.015 after 0.1 s and 1 after 0.2 s.
        const float bump = 1.0f + BumpScale * Square(1.0f - since / BumpSeconds);
        Gui::ScaleAround({bump, bump}, body.Center());
    }
    // With four cards the oldest has index 3 and keeps 0.58 of its opacity.
    const float alpha = fade * ease * (1.0f - AgeDimming * static_cast<float>(index));
    const Color tone = ToneColour(card.Tone);
    Gui::SetTint(Color::White.WithAlpha(alpha));
    Paint::Round({body.X - 2.0f * u, top + 2.0f * u, width + 4.0f * u, 46.0f * u}, Color::Black.WithAlpha(0.25f),
                 23.0f * u);
    Paint::Round(body, CardBody, 21.0f * u);
    Paint::Ring(body, tone.WithAlpha(0.45f), Max(1.0f, 1.3f * u), 21.0f * u);
    const Rect badge{body.X + 8.0f * u, top + 8.0f * u, Badge * u, Badge * u};
    Paint::Round(badge, tone.WithAlpha(0.95f), Badge * u);
    DrawMark(card.Tone, badge, alpha);
    // DrawMark leaves the dark ink as the tint, so white is set again for the text.
    Gui::SetTint(Color::White.WithAlpha(alpha));
    TextFit::FitLabel({body.X + 44.0f * u, top, width - 50.0f * u, CardHeight * u}, _line, _toastText,
                      /*shadow=*/true, TextShrink);
}

void ToastQueue::DrawMark(ToastTone tone, const Rect& badge, float alpha) const {
    Gui::SetTint(MarkInk.WithAlpha(alpha));
    // Passed as white so that the ink tint set above gives the tick its colour.
    if (tone == ToastTone::Good) return CheckMark(badge.Inset(0.22f * badge.Width), Color::White);
    Gui::Label(badge, tone == ToastTone::Bad ? "!" : "i", _toastMark);
}

}  // namespace OstrelKethra::Client
