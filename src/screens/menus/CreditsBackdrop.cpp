/*
 * Paints the moving night behind the credits, from back to front: a dark fill, two glows, the
 * embers and the vignette. Everything is worked out from the time passed in, so nothing is stored
 * between frames and the same time gives the same picture.
 */
#include "screens/menus/CreditsBackdrop.h"

#include "platform/gui/GuiAudit.h"
#include "screens/widgets/Ui.h"

namespace OstrelKethra::Client {
namespace {

constexpr int EmberCount = 46;

void DrawGlows(const Ui& ui, float now) {
    using Palette::Accent;
    const float span = Max(ui.Width, ui.Height);
    // Swings between 0.38 and 0.62 of the width, with its centre just below the screen so that the
    // light comes from under the edge.
    const Vector2 fire{(0.5f + 0.12f * std::sin(0.11f * now)) * ui.Width, 1.05f * ui.Height};
    const Vector2 moon{(0.28f + 0.1f * std::sin(0.07f * now + 2.0f)) * ui.Width, 0.3f * ui.Height};
    Paint::Glow(Rect::Centered(fire, 1.6f * span, 1.1f * span),
                {Accent.R, 0.8f * Accent.G, 0.6f * Accent.B, 0.11f + 0.025f * std::sin(0.37f * now)});
    Paint::Glow(Rect::Centered(moon, 0.9f * span, 0.9f * span), {0.35f, 0.45f, 0.6f, 0.05f});
}

// Two irrational steps spread the embers evenly without any stored state.
void DrawEmber(const Ui& ui, float index, float now) {
    const float heat = Frac(0.6180339f * index);
    const float lane = Frac(0.7548776f * index + 0.31f);
    // Runs from 0 to 1 and wraps. Heat offsets the start, so the embers do not rise in step, and
    // lane sets the climb at 18 to 32 seconds.
    const float age = Frac(heat + now / (14.0f * lane + 18.0f));
    const float sway = 30.0f * ui.U * std::sin(9.0f * age + index);
    // Climbs from 1.08 to -0.08 of the height, so the jump back at the wrap happens off the
    // screen.
    const Vector2 centre{Frac(0.03f * std::sin(0.5f * now + index) + 1.7f * lane) * ui.Width + sway,
                         (1.08f - 1.16f * age) * ui.Height};
    const float size = (3.2f * heat + 2.2f) * ui.U;
    const float flicker = 0.75f + 0.25f * std::sin(3.0f * now + 1.7f * index);
    // The sine is zero at both ends of the climb, which hides the wrap as well.
    const float alpha = flicker * (0.35f * heat + 0.25f) * std::sin(Pi * age);
    Paint::Glow(Rect::Centered(centre, 6.0f * size, 6.0f * size), {1.0f, 0.62f, 0.25f, 0.5f * alpha});
    Paint::Round(Rect::Centered(centre, size, size), {1.0f, 0.8f, 0.5f, alpha}, size);
}

}  // namespace

void DrawCreditsBackdrop(const Ui& ui, float now) {
    if (!Gui::IsRepaint()) return;
    // Named, so that it lives until the function returns, while glows and embers are drawn past
    // the screen's edges.
    const GuiAudit::BeyondEdges unbounded;
    Paint::Fill(ui.ScreenRect(), {0.028f, 0.032f, 0.04f});
    DrawGlows(ui, now);
    for (int index = 0; index < EmberCount; ++index) DrawEmber(ui, static_cast<float>(index), now);
    // It breathes, but never shrinks inside the screen: its dark rim would stand as a frame before the bright edges.
    const float breath = Max(1.0f, 1.0f + 0.04f * std::sin(0.45f * now));
    Gui::DrawTexture(ui.ScreenRect().ScaledAboutCenter(breath), Paint::Vignette(),
                     {.Tint = Color::White.WithAlpha(0.9f)});
}

}  // namespace OstrelKethra::Client
