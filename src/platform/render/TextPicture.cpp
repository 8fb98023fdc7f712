/*
 * Supplies the blank sheet that glyphs are written on and turns a filled sheet into a texture.
 */
#include "platform/render/TextPicture.h"

#include <utility>

#include "platform/render/Texture.h"

namespace OstrelKethra::Platform {

// Bare pixels are white rather than black, so that filtering across a glyph's edge blends only
// alpha and leaves no dark fringe.
std::vector<Color32> BlankInk(int width, int height) {
    return std::vector<Color32>(static_cast<std::size_t>(width) * height, Color32(255, 255, 255, 0));
}

TexturePtr TextPicture(std::string name, int width, int height, std::span<const Color32> pixels) {
    return Texture::CreateForDrawing({.Name = std::move(name),
                                      .Width = width,
                                      .Height = height,
                                      .Mips = true,
                                      .Wrap = TextureWrap::Clamp,
                                      .Filter = TextureFilter::Trilinear,
                                      .Anisotropy = 4},
                                     pixels);
}

}  // namespace OstrelKethra::Platform
