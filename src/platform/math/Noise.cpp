/*
 * Hashes the four corners of the unit cell around a point to fixed gradients, then blends the
 * corners' slopes into one smooth value. Nothing is stored between calls, so equal coordinates
 * give equal results. The header's 0.5 at whole coordinates follows from a zero offset to the one
 * corner that then has weight.
 */
#include "platform/math/Noise.h"

#include <cstdint>

#include "platform/math/Vector2.h"

namespace OstrelKethra::Platform {
namespace {

constexpr float Diagonal = 0.70710678f;  // Also the largest value that noise with unit gradients reaches.
constexpr Vector2 Gradients[] = {{1, 0},
                                 {-1, 0},
                                 {0, 1},
                                 {0, -1},
                                 {Diagonal, Diagonal},
                                 {-Diagonal, Diagonal},
                                 {Diagonal, -Diagonal},
                                 {-Diagonal, -Diagonal}};

Vector2 GradientAt(std::uint32_t column, std::uint32_t row) {
    std::uint32_t hash = column * 0x9E3779B1u + row * 0x85EBCA77u + 0x2545F491u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 13) * 0x297A2D39u;
    // The top three bits give 0..7, one index for each of the eight gradients, so the table's
    // length and this shift must change together.
    return Gradients[hash >> 29];
}

float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

}  // namespace

float PerlinNoise(float x, float y) {
    // Negative cells wrap to large unsigned values, and so do the sums: cell -1 plus 1 is 0, so
    // neighbouring cells agree on their shared corners.
    const auto column = static_cast<std::uint32_t>(FloorToInt(x));
    const auto row = static_cast<std::uint32_t>(FloorToInt(y));
    const Vector2 inCell(Frac(x), Frac(y));
    const auto slope = [&](std::uint32_t right, std::uint32_t up) {
        const Vector2 corner(static_cast<float>(right), static_cast<float>(up));
        return Vector2::Dot(GradientAt(column + right, row + up), inCell - corner);
    };
    const float across = Fade(inCell.X);
    const float noise = LerpUnclamped(LerpUnclamped(slope(0, 0), slope(1, 0), across),
                                      LerpUnclamped(slope(0, 1), slope(1, 1), across), Fade(inCell.Y));
    // The peak of 0.7071 times Diagonal is 0.5, which fills 0..1; the clamp catches rounding.
    return Clamp01(0.5f + noise * Diagonal);
}

}  // namespace OstrelKethra::Platform
