/*
 * Draws numbers, points and rotations from one 64-bit counter per thread, scrambled on the way
 * out. Everything here goes through NextBits, mostly by way of Value, so adding or dropping a draw
 * shifts all later results of a seeded stream. The shapes reshape uniform draws to spread evenly.
 */
#include "platform/math/Rand.h"

#include <random>

namespace OstrelKethra::Platform::Rand {
namespace {

// Serves as both bit mask and divisor, so Value reaches exactly 1 when all 24 bits are set.
constexpr std::uint32_t LargestExactFloat = (1u << 24) - 1;

thread_local std::uint64_t State = std::random_device()();

// SplitMix64.
std::uint32_t NextBits() {
    std::uint64_t bits = State += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

Vector2 OnUnitCircle() {
    return Vector2::FromAngle(Range(0.0f, 360.0f));
}

}  // namespace

void Seed(std::uint64_t seed) {
    State = seed;
}

float Value() {
    return static_cast<float>(NextBits() & LargestExactFloat) / static_cast<float>(LargestExactFloat);
}

float Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

float Signed() {
    return Range(-1.0f, 1.0f);
}

int Int(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, since the span of two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    // Takes the high half of the product, which stays below `count`: for 0..6, bits of 0x80000000
    // give 3.
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * count >> 32));
}

bool Chance(float probability) {
    // Value can return 1, so certainty needs its own test; it then uses no draw.
    return probability >= 1.0f || Value() < probability;
}

Vector2 InsideUnitCircle() {
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return OnUnitCircle() * std::sqrt(Value());
}

Vector3 InsideUnitSphere() {
    return OnUnitSphere() * std::cbrt(Value());
}

Vector3 OnUnitSphere() {
    const float depth = Signed();
    // Slices of a sphere of equal height have equal area, so a uniform depth is even over the
    // surface.
    return {OnUnitCircle() * std::sqrt(1.0f - depth * depth), depth};
}

Quaternion Rotation() {
    const float share = Value();
    const Vector2 first = OnUnitCircle() * std::sqrt(share);
    const Vector2 second = OnUnitCircle() * std::sqrt(1.0f - share);
    // The squared lengths of the two pairs add up to 1, so this is already a unit quaternion.
    return {first.X, first.Y, second.X, second.Y};
}

}  // namespace OstrelKethra::Platform::Rand
