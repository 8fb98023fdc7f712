// The grain of the textures that are painted in code for trees and marks.
#pragma once

#include <cstdint>

namespace OstrelKethra::Client {

// In 0..1; `key` selects the pattern.
constexpr float TexelHash(int x, int y, std::uint32_t key) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + key;
    bits = (bits ^ (bits >> 13)) * 1274126177u;
    return static_cast<float>((bits & 0xFFFFu) ^ (bits >> 16)) / 65535.0f;
}

}  // namespace OstrelKethra::Client
