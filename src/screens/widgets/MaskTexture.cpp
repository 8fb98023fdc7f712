/*
 * Samples a function once per texel to build a texture, and draws such textures in a chosen
 * colour. BakeSymbol turns signed distances into alpha and passes them through BakeMask, which
 * does the sampling for both.
 */
#include "screens/widgets/MaskTexture.h"

#include <vector>

#include "platform/gui/Gui.h"

namespace OstrelKethra::Client {
namespace {

// Samples at texel centres, so the ends are not reached: 4 texels give -0.75, -0.25, 0.25 and
// 0.75.
float CentreOfTexel(int index, int count) {
    return (static_cast<float>(index) + 0.5f) / static_cast<float>(count) * 2.0f - 1.0f;
}

}  // namespace

TexturePtr BakeMask(TextureDesc desc, Color32 ink, const MaskFunction& alphaAt) {
    std::vector<Color32> pixels;
    pixels.reserve(desc.Width * desc.Height);
    for (int row = 0; row < desc.Height; ++row) {
        for (int column = 0; column < desc.Width; ++column) {
            // Replaces the ink's own alpha. The cast drops the fraction and is undefined for
            // values outside a byte's range.
            ink.A = static_cast<std::uint8_t>(
                alphaAt({CentreOfTexel(column, desc.Width), CentreOfTexel(row, desc.Height)}));
            pixels.push_back(ink);
        }
    }
    desc.Wrap = TextureWrap::Clamp;
    return Texture::Create(std::move(desc), pixels);
}

TexturePtr BakeSymbol(std::string name, int side, const MaskFunction& distanceAt) {
    // The square is 2 units wide, so a side of 64 has 32 texels per unit. Alpha is then full half
    // a texel inside the edge and zero half a texel outside it.
    const float texelsPerUnit = static_cast<float>(side) / 2.0f;
    TexturePtr texture = BakeMask(
        {.Name = std::move(name), .Width = side, .Height = side, .Mips = true, .Filter = TextureFilter::Trilinear},
        Color::White, [&](Vector2 point) { return Clamp01(0.5f - distanceAt(point) * texelsPerUnit) * 255.0f; });
    texture->DropCpuCopy();
    return texture;
}

void DrawSymbol(const Rect& rect, const Texture& symbol, Color color) {
    const Gui::StateScope restore;
    Gui::SetTint(color.ScaledAlpha(Gui::Tint().A));
    Gui::DrawTexture(rect, symbol, {.KeepAspect = true});
}

}  // namespace OstrelKethra::Client
