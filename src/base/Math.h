// Scalar arithmetic that is defined for every input, so that client and server agree to the bit.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace OstrelKethra {

inline constexpr float Pi = 3.1415927f;
inline constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float MaxFloat = std::numeric_limits<float>::max();

// The one test for NaN that works in a constant expression too.
template <std::floating_point T>
constexpr bool IsNaN(T value) {
    return value != value;  // NOLINT(misc-redundant-expression)
}

// The smaller value; NaN when either is NaN.
template <typename T>
constexpr T Min(T a, T b) {
    if constexpr (std::floating_point<T>) {
        if (IsNaN(a)) return a;
    }
    return a < b ? a : b;
}

// The larger value; NaN when either is NaN.
template <typename T>
constexpr T Max(T a, T b) {
    if constexpr (std::floating_point<T>) {
        if (IsNaN(a)) return a;
    }
    return a > b ? a : b;
}

template <typename T, std::same_as<T>... Rest>
constexpr T Min(T a, T b, T c, Rest... rest) {
    return Min(Min(a, b), c, rest...);
}

template <typename T, std::same_as<T>... Rest>
constexpr T Max(T a, T b, T c, Rest... rest) {
    return Max(Max(a, b), c, rest...);
}

// NaN stays NaN.
template <typename T>
constexpr T Clamp(T value, T low, T high) {
    if (value < low) return low;
    return value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <typename T>
constexpr T Square(T value) {
    return value * value;
}

// To the nearest whole number; halves go to the even one.
template <std::floating_point T>
T RoundHalfEven(T value) {
    return std::rint(value);
}

// Truncates towards zero and saturates; NaN gives 0.
template <std::floating_point T>
constexpr int ToInt(T value) {
    if (IsNaN(value)) return 0;
    if (value >= T(2147483648.0)) return std::numeric_limits<int>::max();
    if (value <= T(-2147483648.0)) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

template <std::floating_point T>
int FloorToInt(T value) {
    return ToInt(std::floor(value));
}

template <std::floating_point T>
int CeilToInt(T value) {
    return ToInt(std::ceil(value));
}

template <std::floating_point T>
int RoundToInt(T value) {
    return ToInt(RoundHalfEven(value));
}

// Signed 32-bit arithmetic that wraps, for hashes and seeds.
constexpr int WrapAdd(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
constexpr int WrapSub(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}
constexpr int WrapMul(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}

}  // namespace OstrelKethra
