// Reads picture files into pixels and textures.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace OstrelKethra::Platform {

struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<Color32> Pixels;  // Bottom row first.

    // From a PNG or JPEG file's bytes. Throws MalformedData.
    static Image Decode(std::span<const std::uint8_t> file);

    // Repeating, with mips.
    TexturePtr ToTexture(std::string name, TextureFormat format) const;
};

}  // namespace OstrelKethra::Platform
