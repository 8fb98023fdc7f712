// Geometry that the world model shares. "In plan" is the world seen from above: x east, z north.
#pragma once

#include <cmath>

#include "base/Math.h"

namespace OstrelKethra::Shared {

// A point, an offset or a slope (rise per metre along x and z) in plan.
struct PlanVec {
    float X = 0.0f;
    float Z = 0.0f;

    constexpr float LengthSq() const { return X * X + Z * Z; }
    float Length() const { return std::sqrt(LengthSq()); }
    constexpr float Dot(PlanVec other) const { return X * other.X + Z * other.Z; }

    constexpr PlanVec operator+(PlanVec other) const { return {X + other.X, Z + other.Z}; }
    constexpr PlanVec operator-(PlanVec other) const { return {X - other.X, Z - other.Z}; }
    constexpr PlanVec operator-() const { return {-X, -Z}; }
    constexpr PlanVec operator*(float scale) const { return {X * scale, Z * scale}; }
    constexpr PlanVec operator/(float divisor) const { return {X / divisor, Z / divisor}; }
    bool operator==(const PlanVec&) const = default;
};

struct PlanRect {
    float X0 = 0.0f;
    float X1 = 0.0f;
    float Z0 = 0.0f;
    float Z1 = 0.0f;

    static constexpr PlanRect Around(float x, float z, float reach) {
        return {x - reach, x + reach, z - reach, z + reach};
    }

    // The edges count as inside.
    constexpr bool Contains(float x, float z, float margin = 0.0f) const {
        return X0 - margin <= x && x <= X1 + margin && Z0 - margin <= z && z <= Z1 + margin;
    }
};

// An axis-aligned box.
struct Aabb {
    float X0 = 0.0f;
    float X1 = 0.0f;
    float Y0 = 0.0f;
    float Y1 = 0.0f;
    float Z0 = 0.0f;
    float Z1 = 0.0f;

    // Inside out, so that the first Include sets it.
    static constexpr Aabb Empty() { return {MaxFloat, -MaxFloat, MaxFloat, -MaxFloat, MaxFloat, -MaxFloat}; }

    constexpr void Include(float x, float y, float z) {
        *this = {Min(X0, x), Max(X1, x), Min(Y0, y), Max(Y1, y), Min(Z0, z), Max(Z1, z)};
    }
    constexpr Aabb Moved(float x, float y, float z) const { return {X0 + x, X1 + x, Y0 + y, Y1 + y, Z0 + z, Z1 + z}; }
    bool operator==(const Aabb&) const = default;
};

// A surface at one point: its height and its rise per metre there.
struct SurfacePoint {
    float Height = 0.0f;
    PlanVec Slope;
};

// The lowest and the highest of some heights.
struct HeightRange {
    float Min = 0.0f;
    float Max = 0.0f;
};

}  // namespace OstrelKethra::Shared
