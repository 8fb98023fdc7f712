// Colours with straight alpha, as floats and as bytes. They are authored in sRGB; `Linear` converts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Vector4.h"

namespace OstrelKethra::Platform {

// The sRGB transfer curve, for one channel.
float GammaToLinear(float encoded);
// Undoes GammaToLinear. Zero and negative levels take the straight part of the curve, so `pow`
// never sees them.
float LinearToGamma(float linear);

// Each in 0..1.
struct Hsv {
    // A fraction of a full turn: 0 is red, 1/3 green and 2/3 blue. Greys get 0.
    float Hue = 0.0f;
    float Saturation = 0.0f;
    // The largest of the three channels, so `ToHsv` gives more than 1 for a colour brighter than
    // white.
    float Value = 0.0f;
};

struct Color {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    // Zero by default, so `Color()` is transparent black, while the constructor from three
    // channels gives an opaque colour.
    float A = 0.0f;

    // Only declared here, because Color is still incomplete inside its own body; the constexpr
    // values follow the struct.
    static const Color Clear, Black, White, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : R(r), G(g), B(b), A(a) {}
    static constexpr Color Shade(float level, float alpha = 1.0f) { return {level, level, level, alpha}; }
    // The ints are not clamped: 510 gives 2.0.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return Color(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)) /
               255.0f;
    }
    // From 0xRRGGBB.
    static constexpr Color FromRgb(int rgb, float alpha = 1.0f) {
        // Shifts bind tighter than `&`, so each byte is moved down and then masked: 0xFF8000 gives
        // 255, 128 and 0. Bits above the lowest 24 are ignored.
        return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
    }
    static Color FromHsv(float hue, float saturation, float value);
    // "RRGGBB" or "RRGGBBAA", with or without a leading "#".
    static std::optional<Color> ParseHex(std::string_view text);

    // Any index other than 0, 1 or 2 reaches alpha.
    constexpr float& operator[](int channel) { return channel == 0 ? R : channel == 1 ? G : channel == 2 ? B : A; }
    constexpr float operator[](int channel) const { return channel == 0 ? R : channel == 1 ? G : channel == 2 ? B : A; }
    // Compares the floats exactly, so two colours that round to the same bytes can still differ.
    constexpr bool operator==(const Color&) const = default;

    // Arithmetic takes in all four channels; `ScaledRgb` leaves alpha alone.
    friend constexpr Color operator+(Color a, Color b) { return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A}; }
    friend constexpr Color operator-(Color a, Color b) { return {a.R - b.R, a.G - b.G, a.B - b.B, a.A - b.A}; }
    friend constexpr Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
    friend constexpr Color operator*(Color c, float factor) {
        return {c.R * factor, c.G * factor, c.B * factor, c.A * factor};
    }
    friend constexpr Color operator*(float factor, Color c) { return c * factor; }
    friend constexpr Color operator/(Color c, float divisor) {
        return {c.R / divisor, c.G / divisor, c.B / divisor, c.A / divisor};
    }
    // Alpha adds up too: the sum of two opaque colours has alpha 2 until `Clamped` brings it back
    // to 1.
    constexpr Color& operator+=(Color other) { return *this = *this + other; }
    constexpr Color& operator-=(Color other) { return *this = *this - other; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
    constexpr Color& operator*=(float factor) { return *this = *this * factor; }
    constexpr Color& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color ScaledAlpha(float factor) const { return WithAlpha(A * factor); }
    // Scales all four channels, then puts the old alpha back.
    constexpr Color ScaledRgb(float factor) const { return (*this * factor).WithAlpha(A); }
    constexpr Color Clamped() const { return {Clamp01(R), Clamp01(G), Clamp01(B), Clamp01(A)}; }
    // The weights add up to 1, so a grey keeps its level. Alpha plays no part.
    constexpr float Grayscale() const { return 0.299f * R + 0.587f * G + 0.114f * B; }
    constexpr float MaxComponent() const { return Rgb().MaxComponent(); }
    constexpr Vector3 Rgb() const { return {R, G, B}; }
    constexpr Vector4 Rgba() const { return {R, G, B, A}; }
    // Alpha is coverage, not light, so it skips the curve here and in `Gamma`.
    Color Linear() const { return {GammaToLinear(R), GammaToLinear(G), GammaToLinear(B), A}; }
    Color Gamma() const { return {LinearToGamma(R), LinearToGamma(G), LinearToGamma(B), A}; }
    Hsv ToHsv() const;
    // Upper-case digits without a "#".
    std::string ToHexRgb() const;
    std::string ToHexRgba() const;

    // Alpha is blended as well. A `t` outside 0..1 runs past the ends: Black to White at 1.5 gives
    // channels of 1.5.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
};

inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f};
inline constexpr Color Color::White{1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f};
// Not the sum of Red and Green: as bytes it is 255, 235, 4.
inline constexpr Color Color::Yellow{1.0f, 0.92f, 0.016f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f};

// One byte a channel, laid out as an RGBA8 texel. Converts to and from `Color` implicitly.
struct Color32 {
    // The order of these four fields is the byte order of the texel, so they must not be
    // rearranged.
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : R(r), G(g), B(b), A(a) {}
    constexpr Color32(Color color) : R(ToByte(color.R)), G(ToByte(color.G)), B(ToByte(color.B)), A(ToByte(color.A)) {}
    // Bytes survive the trip to Color and back, since ToByte rounds to the nearest; a Color sent
    // through bytes loses its finer steps and anything outside 0..1.
    constexpr operator Color() const { return Color::FromBytes(R, G, B, A); }
    constexpr bool operator==(const Color32&) const = default;

    // 0..1 to 0..255, clamped and rounded; NaN gives 0.
    static constexpr std::uint8_t ToByte(float level) {
        // NaN fails the comparison and so never reaches the cast, which would be undefined for it.
        // Adding 0.5 makes the truncating cast round: 0.5 gives 128, and 1 gives 255.5, cut to
        // 255.
        return level > 0.0f ? static_cast<std::uint8_t>(Clamp01(level) * 255.0f + 0.5f) : 0;
    }
};

}  // namespace OstrelKethra::Platform
