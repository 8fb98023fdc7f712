// The vector of the shared simulations: x right, y up, z forward, in metres. Prediction relies on the order of every
// operation here, so none may be rearranged.
#pragma once

#include <cmath>
#include <string>

namespace OstrelKethra::Shared {

struct Vec3 {
    float X = 0.0f, Y = 0.0f, Z = 0.0f;

    static const Vec3 Zero, Up, Forward, Right;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : X(x), Y(y), Z(z) {}

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.X, -a.Y, -a.Z}; }
    friend constexpr Vec3 operator*(Vec3 a, float scale) { return {a.X * scale, a.Y * scale, a.Z * scale}; }
    friend constexpr Vec3 operator*(float scale, Vec3 a) { return a * scale; }
    friend constexpr Vec3 operator/(Vec3 a, float divisor) { return {a.X / divisor, a.Y / divisor, a.Z / divisor}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(float scale) { return *this = *this * scale; }

    static constexpr float Dot(Vec3 a, Vec3 b) { return (a.X * b.X + a.Y * b.Y) + a.Z * b.Z; }
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    }

    constexpr float LengthSq() const { return Dot(*this, *this); }
    float Length() const { return std::sqrt(LengthSq()); }
    bool IsFinite() const { return std::isfinite(X) && std::isfinite(Y) && std::isfinite(Z); }

    // Zero for a vector too short to have a direction, and for NaN.
    Vec3 Normalized() const {
        const float length = Length();
        return length > 1e-6f ? *this / length : Vec3();
    }

    std::string ToString() const;
};

inline constexpr Vec3 Vec3::Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 Vec3::Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Vec3::Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 Vec3::Right{1.0f, 0.0f, 0.0f};

}  // namespace OstrelKethra::Shared
