// An affine transform of the interface plane (pixels, y down).
#pragma once

#include <cmath>

#include "base/Math.h"
#include "platform/math/Vector2.h"

namespace OstrelKethra::Platform {

struct GuiMatrix {
    Vector2 AxisX{1.0f, 0.0f};
    Vector2 AxisY{0.0f, 1.0f};
    Vector2 Origin{0.0f, 0.0f};

    static GuiMatrix Translation(Vector2 offset) { return {.Origin = offset}; }
    static GuiMatrix Scale(Vector2 factors) { return {{factors.X, 0.0f}, {0.0f, factors.Y}}; }

    // Clockwise on the screen.
    static GuiMatrix Rotation(float degrees) {
        const Vector2 right = Vector2::FromAngle(degrees);
        return {right, right.Perpendicular()};
    }

    Vector2 ApplyToDirection(Vector2 direction) const { return AxisX * direction.X + AxisY * direction.Y; }
    Vector2 Apply(Vector2 point) const { return ApplyToDirection(point) + Origin; }

    // Applies `first`, then this.
    GuiMatrix operator*(const GuiMatrix& first) const {
        return {ApplyToDirection(first.AxisX), ApplyToDirection(first.AxisY), Apply(first.Origin)};
    }

    bool operator==(const GuiMatrix&) const = default;

    float Determinant() const { return AxisX.X * AxisY.Y - AxisX.Y * AxisY.X; }

    // How much lengths grow, on average over all directions.
    float MeanScale() const { return std::sqrt(std::abs(Determinant())); }

    // The identity for a transform that flattens the plane.
    GuiMatrix Inverse() const {
        if (Determinant() == 0.0f) return {};
        const float factor = 1.0f / Determinant();
        GuiMatrix inverse{Vector2{AxisY.Y, -AxisX.Y} * factor, Vector2{-AxisY.X, AxisX.X} * factor};
        inverse.Origin = -inverse.ApplyToDirection(Origin);
        return inverse;
    }
};

}  // namespace OstrelKethra::Platform
