/*
 * Draws the basic shapes, shadowed labels and bars of the interface, and bakes two radial
 * gradients. Helpers that change the tint do so inside a StateScope, so the caller's state returns
 * when they end. The gradients are built through BakeMask on first use and kept in function
 * statics, so later calls return the same textures.
 */
#include "screens/widgets/Paint.h"

#include "base/Numbers.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiAudit.h"
#include "platform/system/Screen.h"
#include "screens/widgets/MaskTexture.h"
#include "screens/widgets/TextFit.h"

namespace OstrelKethra::Client {
namespace {

constexpr int BackdropSteps = 6;
constexpr float BackdropStepAlpha = 0.035f;
constexpr float ShadowAlpha = 0.75f;
constexpr float ShadowOffsetPerFontSize = 0.07f;
constexpr float EmptyBar = 0.001f;
constexpr int GradientSide = 128;
constexpr float VignetteAlpha = 235.0f;

TexturePtr BakeGradient(std::string name, Color32 ink, const MaskFunction& alphaAt) {
    return BakeMask({.Name = std::move(name), .Width = GradientSide, .Height = GradientSide}, ink, alphaAt);
}

}  // namespace

namespace Paint {

void Round(const Rect& rect, Color color, float radius) {
    Gui::DrawBox(rect, color, CornerRadii::All(radius));
}

void RoundTop(const Rect& rect, Color color, float radius) {
    Gui::DrawBox(rect, color, {.TopLeft = radius, .TopRight = radius});
}

void Ring(const Rect& rect, Color color, float stroke, float radius) {
    Gui::DrawBox(rect, color, CornerRadii::All(radius), stroke);
}

void Fill(const Rect& rect, Color color) {
    const Gui::StateScope restore;
    // The colour goes into the tint and the fill itself is white, so the caller's tint plays no
    // part.
    Gui::SetTint(color);
    Gui::Fill(rect, Color::White);
}

void Backdrop(Color color) {
    const Rect screen(Vector2::Zero, Screen::Size());
    Fill(screen, color);
    // Overlapping strips shade the top in steps, from 12% to 37% of the height. The topmost 12%
    // lies under all six, which together darken it by about 19%, since 0.965 to the sixth power is
    // about 0.81.
    for (int step = 0; step < BackdropSteps; ++step) {
        const float share = 0.12f + 0.05f * static_cast<float>(step);
        Fill(screen.WithHeight(share * screen.Height), Color::Black.WithAlpha(BackdropStepAlpha));
    }
}

void Glow(const Rect& rect, Color color) {
    if (!Gui::IsRepaint()) return;
    const Gui::StateScope restore;
    // It fades out before its edges, so it may reach past the window.
    const GuiAudit::BeyondEdges unbounded;
    Gui::SetTint(color);
    Gui::DrawTexture(rect, Radial());
}

void Shadowed(const Rect& rect, std::string_view text, const GuiStyle& style, float alpha) {
    if (text.empty() || !Gui::IsRepaint()) return;
    const Gui::StateScope restore;
    // Taken before the tint turns black, because the label itself is drawn with it after the
    // shadow.
    const Color tint = Gui::Tint().ScaledAlpha(alpha);
    // Grows with the font but stays at least one pixel: size 10 gives 1, size 40 gives 2.8.
    const float offset = Max(1.0f, ShadowOffsetPerFontSize * static_cast<float>(style.FontSize));
    Gui::SetTint(Color::Black.WithAlpha(ShadowAlpha * tint.A));
    Gui::Label(rect.Moved(offset, offset), TextFit::ShadowText(text), style);
    Gui::SetTint(tint);
    Gui::Label(rect, text, style);
}

void ProgressBar(const Rect& rect, float fraction, Color fill, Color background) {
    const float radius = rect.Height * 0.5f;
    Round(rect, background, radius);
    // Below the threshold no fill is drawn, as the minimum width would otherwise show a dot for an
    // empty bar. In a 200 by 10 bar, a fraction of 0.02 asks for 4 pixels and gets 10.
    if (fraction > EmptyBar) Round(rect.WithWidth(Max(rect.Height, rect.Width * Clamp01(fraction))), fill, radius);
}

const Texture& Radial() {
    static const TexturePtr texture =
        BakeGradient("Radial", Color::White, [](Vector2 point) { return SmoothStep(1.0f - point.Length()) * 255.0f; });
    return *texture;
}

const Texture& Vignette() {
    static const TexturePtr texture = BakeGradient("Vignette", Color::Black, [](Vector2 point) {
        // Dividing by the square root of 2 makes the corners 1. The ramp starts at 0.35, about
        // half way from the centre to the middle of an edge.
        const float towardsCorner = point.Length() / 1.4142f;
        return SmoothStep((towardsCorner - 0.35f) / 0.65f) * VignetteAlpha;
    });
    return *texture;
}

}  // namespace Paint

float TextW(const GuiStyle& style, std::string_view text) {
    return Gui::MeasureText(text, style).X;
}

// Counts up to 1000 are written in full, negative ones included. From 10000 on, integer division
// drops the remainder, so 12999 becomes 12к. The suffix is the Cyrillic letter, which the font
// must contain.
std::string CountText(int count) {
    if (count <= 1000) return std::to_string(count);
    if (count < 10000) return FormatLocal(static_cast<float>(count) / 1000.0f, "0.#") + "к";
    return std::to_string(count / 1000) + "к";
}

}  // namespace OstrelKethra::Client
