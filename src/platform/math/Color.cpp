/*
 * Converts colours between sRGB and linear light, RGB and HSV, and floats and hex text.
 */
#include "platform/math/Color.h"

#include <fmt/format.h>

#include <charconv>

namespace OstrelKethra::Platform {

float GammaToLinear(float encoded) {
    return encoded <= 0.04045f ? encoded / 12.92f : std::pow((encoded + 0.055f) / 1.055f, 2.4f);
}

float LinearToGamma(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float hueOffset) {
        // Hue 1/3 gives red 0, green 1 and blue 0 before saturation blends them towards white.
        const float pure = Clamp01(std::abs(Frac(hue + hueOffset) * 6.0f - 3.0f) - 1.0f);
        return value * Platform::Lerp(1.0f, pure, saturation);
    };
    return {channel(0.0f), channel(2.0f / 3.0f), channel(1.0f / 3.0f)};
}

Hsv Color::ToHsv() const {
    const float value = MaxComponent();
    const float chroma = value - Rgb().MinComponent();
    // Greys have no hue, and the divisions below need a chroma and a value above zero.
    if (chroma <= 0.0f || value <= 0.0f) return {0.0f, 0.0f, value};
    // Runs from -1, for magenta, up to 5, so it must be wrapped into one turn.
    const float sextant = value == R   ? (G - B) / chroma
                          : value == G ? 2.0f + (B - R) / chroma
                                       : 4.0f + (R - G) / chroma;
    return {Frac(sextant / 6.0f), chroma / value, value};
}

std::optional<Color> Color::ParseHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "12G456" is refused here.
    if (std::from_chars(text.data(), end, digits, 16).ptr != end) return std::nullopt;
    if (text.size() == 6) return FromRgb(static_cast<int>(digits));
    return FromRgb(static_cast<int>(digits >> 8), static_cast<float>(digits & 255) / 255.0f);
}

std::string Color::ToHexRgb() const {
    return ToHexRgba().substr(0, 6);
}

std::string Color::ToHexRgba() const {
    // Clamps and rounds each channel: 0.5 becomes 128, written "80".
    const Color32 bytes = *this;
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.R, bytes.G, bytes.B, bytes.A);
}

}  // namespace OstrelKethra::Platform
