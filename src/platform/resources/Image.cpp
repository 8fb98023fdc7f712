/*
 * Decodes a picture held in memory into 32-bit pixels and makes textures from them. The size in
 * the header is checked before the full decode is paid for, and the rows are stored in reverse
 * order.
 */
#include "platform/resources/Image.h"

#include <stb_image.h>

#include <memory>

#include "base/ByteReader.h"

namespace OstrelKethra::Platform {

// At this limit the row offsets in Decode reach 16384 * 16384 = 268,435,456, which still fits an
// int.
constexpr int LongestSide = 16384;
constexpr int Anisotropy = 4;

Image Image::Decode(std::span<const std::uint8_t> file) {
    const int size = static_cast<int>(file.size());
    Image image;
    if (!stbi_info_from_memory(file.data(), size, &image.Width, &image.Height, nullptr))
        throw MalformedData("not a picture");
    if (image.Width > LongestSide || image.Height > LongestSide) throw MalformedData("the picture is too large");
    // Four channels are requested whatever the file holds, so that each pixel can be read as one
    // Color32.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load_from_memory(file.data(), size, &image.Width, &image.Height, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!bytes) throw MalformedData("the picture is damaged");

    const auto* topRow = reinterpret_cast<const Color32*>(bytes.get());
    image.Pixels.reserve(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height));
    // Goes from the last row to the first: a picture 2 wide and 3 high is copied from offsets 4, 2
    // and 0.
    for (int row = image.Height - 1; row >= 0; --row) {
        image.Pixels.insert(image.Pixels.end(), topRow + row * image.Width, topRow + (row + 1) * image.Width);
    }
    return image;
}

TexturePtr Image::ToTexture(std::string name, TextureFormat format) const {
    return Texture::Create({.Name = std::move(name),
                            .Width = Width,
                            .Height = Height,
                            .Format = format,
                            .Mips = true,
                            .Filter = TextureFilter::Trilinear,
                            .Anisotropy = Anisotropy},
                           Pixels);
}

}  // namespace OstrelKethra::Platform
