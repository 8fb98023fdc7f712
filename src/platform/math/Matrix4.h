// A 4×4 transform for column vectors, stored column by column as the GPU wants it. `a * b` applies b first.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector4.h"

namespace OstrelKethra::Platform {

struct Matrix4 {
    // The images of x, y and z, then the translation. The identity by default.
    Vector4 Columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const Matrix4 Identity, Zero;

    constexpr Matrix4() = default;
    constexpr Matrix4(Vector4 x, Vector4 y, Vector4 z, Vector4 w) : Columns{x, y, z, w} {}

    static constexpr Matrix4 FromAxes(Vector3 x, Vector3 y, Vector3 z, Vector3 origin = {}) {
        return {{x, 0.0f}, {y, 0.0f}, {z, 0.0f}, {origin, 1.0f}};
    }
    static constexpr Matrix4 Translate(Vector3 offset) {
        return FromAxes(Vector3::Right, Vector3::Up, Vector3::Forward, offset);
    }
    static Matrix4 Rotate(Quaternion rotation) { return TRS({}, rotation); }
    static constexpr Matrix4 Scale(Vector3 scale) {
        return FromAxes({scale.X, 0, 0}, {0, scale.Y, 0}, {0, 0, scale.Z});
    }
    // Scales, then rotates, then translates.
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale = Vector3::One);
    // Both projections are OpenGL's: the eye looks down -z, and depth comes out in -1..1.
    static Matrix4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    constexpr float& operator()(int row, int column) { return Columns[column][row]; }
    constexpr float operator()(int row, int column) const { return Columns[column][row]; }
    constexpr bool operator==(const Matrix4&) const = default;
    constexpr Vector4 operator*(Vector4 v) const {
        return Columns[0] * v.X + Columns[1] * v.Y + Columns[2] * v.Z + Columns[3] * v.W;
    }
    Matrix4 operator*(const Matrix4& first) const;
    Matrix4& operator*=(const Matrix4& first) { return *this = *this * first; }

    constexpr Vector4 Row(int row) const {
        return {Columns[0][row], Columns[1][row], Columns[2][row], Columns[3][row]};
    }
    constexpr Vector3 Axis(int axis) const { return Columns[axis].XYZ(); }
    const float* Data() const { return &Columns[0].X; }

    // Rotates and scales, without translating.
    constexpr Vector3 MultiplyVector(Vector3 v) const { return Axis(0) * v.X + Axis(1) * v.Y + Axis(2) * v.Z; }
    // For affine matrices; projections need `ProjectPoint`.
    constexpr Vector3 MultiplyPoint(Vector3 point) const { return MultiplyVector(point) + Position(); }
    // With the perspective divide.
    Vector3 ProjectPoint(Vector3 point) const;
    // A unit normal that stays perpendicular to its surface under uneven scale.
    Vector3 MultiplyNormal(Vector3 normal) const;

    constexpr Vector3 Position() const { return Axis(3); }
    // With `Position` and `LossyScale`, rebuilds a matrix that has no shear.
    Quaternion Rotation() const;
    // The lengths of the axes; x is negative when the matrix mirrors.
    Vector3 LossyScale() const;
    // Of the rotation and scale; negative when the matrix mirrors.
    constexpr float Determinant3() const { return Vector3::Dot(Vector3::Cross(Axis(0), Axis(1)), Axis(2)); }
    constexpr Matrix4 Transposed() const { return {Row(0), Row(1), Row(2), Row(3)}; }
    // `Zero` when there is no inverse.
    Matrix4 Inverse() const;
};

inline constexpr Matrix4 Matrix4::Identity{};
inline constexpr Matrix4 Matrix4::Zero{Vector4::Zero, Vector4::Zero, Vector4::Zero, Vector4::Zero};

}  // namespace OstrelKethra::Platform
