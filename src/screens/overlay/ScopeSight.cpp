/*
 * Paints the sights in screen space, from a baked lens mask and plain filled shapes. DrawScope
 * lays down the lens, blacks out the rest of the screen and puts the cross-hair on top, in that
 * order. DrawHoloDot needs no texture and scales the alpha of its three shapes by how far the gun
 * is aimed.
 */
#include "screens/overlay/ScopeSight.h"

#include "screens/overlay/Reticle.h"
#include "screens/widgets/MaskTexture.h"

namespace OstrelKethra::Client::ScopeSight {
namespace {

constexpr int LensSide = 256;
constexpr float ClearRadius = 0.55f, DarkRadius = 0.85f, EdgeRadius = 0.8f, ShutRadius = 0.98f;
constexpr float DarkAlpha = 0.22f;
constexpr Color LensTint{0.01f, 0.012f, 0.02f};
constexpr Color Ink{0.03f, 0.03f, 0.03f, 0.95f};
constexpr Color CentreDot{0.9f, 0.15f, 0.1f, 0.9f};
constexpr Color HoloGlow{1.0f, 0.2f, 0.12f, 0.18f};
constexpr Color HoloDot{1.0f, 0.25f, 0.15f, 0.95f};
constexpr Color HoloRing{1.0f, 0.25f, 0.15f, 0.55f};

// Baked on the first call and kept for the rest of the run.
const Texture& Lens() {
    static const TexturePtr lens = MakeScopeTexture(LensSide);
    return *lens;
}

void Disc(Vector2 centre, float diameter, Color colour) {
    Paint::Round(Rect::Centered(centre, diameter, diameter), colour, diameter * 0.5f);
}

// Each strip reaches one pixel into the lens square, so rounding can't leave a bright seam; the
// lens is already opaque at that edge.
void CoverOutside(const Ui& ui, const Rect& lens) {
    Paint::Fill(Rect::FromEdges(0.0f, 0.0f, lens.X + 1.0f, ui.Height), Color::Black);
    Paint::Fill(Rect::FromEdges(lens.XMax() - 1.0f, 0.0f, ui.Width, ui.Height), Color::Black);
    Paint::Fill(Rect::FromEdges(lens.X, 0.0f, lens.XMax(), lens.Y + 1.0f), Color::Black);
    Paint::Fill(Rect::FromEdges(lens.X, lens.YMax() - 1.0f, lens.XMax(), ui.Height), Color::Black);
}

// With a side of 1000, reach is 420 and inner 126: thin lines cross the middle 252 pixels and
// thick posts go on outwards at the left, right and bottom, leaving the top open.
void DrawCrossHair(const Ui& ui, Vector2 centre, float side) {
    const float reach = 0.42f * side, inner = 0.3f * reach;
    const float thin = Max(1.0f, 1.2f * ui.U), thick = Max(3.0f, 4.0f * ui.U);
    const float cx = centre.X, cy = centre.Y;
    Paint::Fill({cx - inner, cy - thin * 0.5f, 2.0f * inner, thin}, Ink);
    Paint::Fill({cx - thin * 0.5f, cy - inner, thin, 2.0f * inner}, Ink);
    Paint::Fill({cx - reach, cy - thick * 0.5f, reach - inner, thick}, Ink);
    Paint::Fill({cx + inner, cy - thick * 0.5f, reach - inner, thick}, Ink);
    Paint::Fill({cx - thick * 0.5f, cy + inner, thick, reach - inner}, Ink);
    // Marks below the centre at 1, 2 and 3 parts of inner / 3.5: for an inner of 126 at 36, 72 and
    // 108, all short of the thick post.
    for (int mark = 1; mark <= 3; ++mark) {
        Disc({cx, cy + inner * static_cast<float>(mark) / 3.5f}, 3.2f * ui.U, Ink);
    }
    Disc(centre, 3.0f * ui.U, CentreDot);
}

}  // namespace

float LensAlpha(float radius) {
    const float closing = Clamp01((radius - EdgeRadius) / (ShutRadius - EdgeRadius));
    const float edge = closing * closing * (3.0f - 2.0f * closing);
    const float vignette = DarkAlpha * Clamp01((radius - ClearRadius) / (DarkRadius - ClearRadius));
    return Max(edge, vignette);
}

TexturePtr MakeScopeTexture(int side) {
    return BakeMask({.Name = "Scope lens", .Width = side, .Height = side, .Filter = TextureFilter::Bilinear},
                    Color32(LensTint), [](Vector2 at) { return LensAlpha(at.Length()) * 255.0f; });
}

void DrawScope(const Ui& ui, Vector2 centre) {
    if (!Gui::IsRepaint()) return;
    const float side = 0.98f * Min(ui.Width, ui.Height);
    const Rect lens = Rect::Centered(centre, side, side);
    Gui::DrawTexture(lens, Lens());
    CoverOutside(ui, lens);
    DrawCrossHair(ui, centre, side);
}

void DrawHoloDot(const Ui& ui, Vector2 centre, float aim) {
    // An aim of 0.8 or less gives 0 and draws nothing; 0.9 gives half strength.
    const float strength = Clamp01((aim - 0.8f) / 0.2f);
    if (strength <= 0.0f) return;
    const float radius = 2.2f * ui.U;
    Disc(centre, 4.4f * radius, HoloGlow.ScaledAlpha(strength));
    Disc(centre, 2.0f * radius, HoloDot.ScaledAlpha(strength));
    const float ring = 13.0f * ui.U;
    Paint::Ring(Rect::Centered(centre, 2.0f * ring, 2.0f * ring), HoloRing.ScaledAlpha(strength),
                Max(1.0f, 1.3f * ui.U), ring);
}

}  // namespace OstrelKethra::Client::ScopeSight
