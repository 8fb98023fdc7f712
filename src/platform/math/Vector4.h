// Four floats: tangents, matrix columns and shader parameters.
#pragma once

#include "platform/math/Vector3.h"

namespace OstrelKethra::Platform {

// Does componentwise arithmetic on four floats, with W treated like the other three: it is scaled,
// divided, and counted in Dot and so in LengthSq and Length. The compound operators go through the
// plain ones, and Lerp through LerpUnclamped, so a change to those reaches both. XY, ZW and XYZ
// return copies, so writing to their results leaves this vector as it was.
struct Vector4 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 0.0f;

    static const Vector4 Zero, One;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    constexpr Vector4(Vector3 xyz, float w) : X(xyz.X), Y(xyz.Y), Z(xyz.Z), W(w) {}

    // An index other than 0, 1 or 2 means W; there is no range check.
    constexpr float& operator[](int axis) { return axis == 0 ? X : axis == 1 ? Y : axis == 2 ? Z : W; }
    constexpr float operator[](int axis) const { return axis == 0 ? X : axis == 1 ? Y : axis == 2 ? Z : W; }
    constexpr bool operator==(const Vector4&) const = default;

    constexpr Vector4 operator-() const { return {-X, -Y, -Z, -W}; }
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, a.W + b.W}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, a.W - b.W}; }
    friend constexpr Vector4 operator*(Vector4 v, float factor) {
        return {v.X * factor, v.Y * factor, v.Z * factor, v.W * factor};
    }
    friend constexpr Vector4 operator*(float factor, Vector4 v) { return v * factor; }
    // The quotient of XYZ fills the first three through the Vector3 constructor. W is divided too,
    // so this is no perspective divide.
    friend constexpr Vector4 operator/(Vector4 v, float divisor) { return {v.XYZ() / divisor, v.W / divisor}; }
    constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }

    constexpr Vector2 XY() const { return {X, Y}; }
    constexpr Vector2 ZW() const { return {Z, W}; }
    constexpr Vector3 XYZ() const { return {X, Y, Z}; }
    constexpr float LengthSq() const { return Dot(*this, *this); }
    float Length() const { return std::sqrt(LengthSq()); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W; }
    static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }
    // A t outside 0..1 gives one of the ends here, while LerpUnclamped runs on past them.
    static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
};

// Defined out here because the type is still incomplete inside its own braces.
inline constexpr Vector4 Vector4::Zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::One{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace OstrelKethra::Platform
