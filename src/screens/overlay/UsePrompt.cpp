/*
 * Draws the prompt for the current target in two stages: Measure fixes the card and its column
 * widths, then the drawing methods place their pieces from that layout. The spacing is thus
 * written twice, and a change in Measure needs the same change in DrawContent, KeyCap or
 * DrawUseButton. DrawPrompt also publishes the tappable area through the shared state, on every
 * call, even when nothing is drawn.
 */
#include "screens/overlay/UsePrompt.h"

#include "app/GameRoot.h"
#include "screens/controls/OnScreenControls.h"
#include "screens/widgets/HudIcons.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color CapFace{0.95f, 0.95f, 0.92f, 0.95f};
constexpr Color UseInk{0.1f, 0.08f, 0.05f, 1.0f};

}  // namespace

float UsePrompt::KeyCap(float x, float y, float height, std::string_view key) const {
    const float u = _ui.U;
    // Never narrower than high, so a one-letter key gets a square cap.
    const float width = Max(height, TextW(_ui.Styles.KeyCap, key) + 14.0f * u);
    const Rect cap{x, y, width, height};
    Paint::Round(cap, CapFace, 7.0f * u);
    Paint::Round({x, y + height - 4.0f * u, width, 4.0f * u}, Color::Black.WithAlpha(0.22f), 3.0f * u);
    Gui::Label(cap, key, _ui.Styles.KeyCap);
    return width;
}

UsePrompt::Layout UsePrompt::Measure(const HudTarget& target, bool tappable, float cx, float cy) const {
    const float u = _ui.U;
    Layout layout{
        .RowHeight = (tappable ? 60.0f : 50.0f) * u, .IconSide = (tappable ? 52.0f : 46.0f) * u, .Gap = 8.0f * u};
    const float g = layout.Gap;
    layout.TextWidth = Max(TextW(_ui.Styles.PromptVerb, target.Verb), TextW(_ui.Styles.PromptName, target.Name));
    // Repeats KeyCap's width for a cap 30 units high, plus the gap after it.
    const float capWidth =
        target.Key.empty() ? 0.0f : g + Max(30.0f * u, TextW(_ui.Styles.KeyCap, target.Key) + 14.0f * u);
    const float iconWidth = target.Icon.Ok() ? layout.IconSide + g : 0.0f;
    const float buttonWidth = tappable ? g + 0.62f * layout.RowHeight : 0.0f;
    // At scale 1 without touch, an icon, a 30 wide cap and 100 of text give 12 + 100 + 38 + 8 + 54
    // = 212. With a button, 1.5 gaps remain between text and button.
    const float w = buttonWidth + 1.5f * g + layout.TextWidth + capWidth + g + iconWidth;
    // Negative health means the target has none. The extra strip is not part of RowHeight, so the
    // row's contents stay centred above the bar.
    const float h = layout.RowHeight + (target.Hp01 >= 0.0f ? 6.0f * u : 0.0f);
    layout.Card = {cx - w * 0.5f, cy + 34.0f * u, w, h};
    return layout;
}

bool UsePrompt::DrawPrompt(float cx, float cy) {
    const HudTarget& target = _state.Target;
    if (!target.Aimed || target.Kind == TargetKind::None || target.Kind == TargetKind::Vehicle) {
        // Clears the last target's area, which would otherwise stay tappable.
        _state.PromptRect = Hidden;
        return false;
    }
    const float u = _ui.U;
    const bool tappable = Settings::TouchMode() && PromptRules::PromptTappable(target.Use, true, true);
    Layout layout = Measure(target, tappable, cx, cy);
    const bool pressed = tappable && _controls.Set && _controls.Set->Prompt->Held;
    // Taken before the pressed card shrinks, so the touch area does not pull away from the finger.
    _state.PromptRect = tappable ? layout.Card.Grown(6.0f * u) : Hidden;
    if (pressed) layout.Card = layout.Card.Inset(2.0f * u);
    const Rect& card = layout.Card;
    _ui.Panel(card, 0.9f);
    if (tappable) {
        if (pressed) Paint::Round(card, Color::White.WithAlpha(0.16f), 16.0f * u);
        Paint::Ring(card, Palette::Accent.WithAlpha(pressed ? 0.95f : 0.6f), Max(1.5f, 2.0f * u), 16.0f * u);
    }
    DrawContent(target, layout);
    if (tappable) DrawUseButton(layout, pressed);
    if (target.Hp01 >= 0.0f) DrawHealth(card, target.Hp01);
    return true;
}

void UsePrompt::DrawContent(const HudTarget& target, const Layout& layout) const {
    const float u = _ui.U, g = layout.Gap, side = layout.IconSide, rowHeight = layout.RowHeight;
    const Rect& card = layout.Card;
    float x = card.X + g;
    if (target.Icon.Ok()) {
        Icons::Draw({x, card.Y + (rowHeight - side) * 0.5f + 1.0f, side, side}, target.Icon);
        x += side + g;
    }
    // KeyCap gets x as it was before the addition; the right side is evaluated first.
    if (!target.Key.empty()) x += g + KeyCap(x, card.Y + (rowHeight - 30.0f * u) * 0.5f, 30.0f * u, target.Key);
    Paint::Shadowed({x, card.Y + 4.0f * u, layout.TextWidth + 4.0f, 0.55f * rowHeight}, target.Verb,
                    _ui.Styles.PromptVerb);
    Gui::Label({x, card.Y + 0.52f * rowHeight, layout.TextWidth + 4.0f, 0.42f * rowHeight}, target.Name,
               _ui.Styles.PromptName);
}

void UsePrompt::DrawUseButton(const Layout& layout, bool pressed) const {
    // The same 0.62 of the row that Measure reserves.
    const float side = 0.62f * layout.RowHeight;
    const Rect& card = layout.Card;
    const Rect button{card.XMax() - layout.Gap - side, card.Y + (layout.RowHeight - side) * 0.5f, side, side};
    Paint::Round(button, Palette::Accent.WithAlpha(pressed ? 0.95f : 0.75f), side);
    HudIcons::Draw(Rect::Centered(button.Center(), 0.6f * side, 0.6f * side), HudIcon::Use, UseInk, 0.5f);
}

// The colour runs with the fill: at 0.25 it is a quarter of the way from BadCol to GoodCol. Values
// above 1 are clamped; DrawPrompt keeps negative ones out.
void UsePrompt::DrawHealth(const Rect& card, float hp01) const {
    const float u = _ui.U, health = Clamp01(hp01);
    Paint::ProgressBar({card.X + 10.0f * u, card.YMax() - 8.0f * u, card.Width - 20.0f * u, 4.0f * u}, health,
                       Palette::BadCol + (Palette::GoodCol - Palette::BadCol) * health);
}

}  // namespace OstrelKethra::Client
