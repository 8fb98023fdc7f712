#include "platform/math/HalfFloat.h"

#include <bit>

namespace OstrelKethra::Platform {
namespace {

constexpr std::uint32_t FloatInfinity = 0x7F800000u;
constexpr std::uint32_t HalfInfinity = 0x7C00u;
constexpr std::uint32_t HalfQuietNan = 0x7E00u;
constexpr std::uint32_t FirstOverflow = 0x477FF000u;   // 65520, which rounds past the largest half, 65504.
constexpr std::uint32_t SmallestNormal = 0x38800000u;  // 2^-14.
constexpr std::uint32_t HalfOfSmallest = 0x33000000u;  // 2^-25: below it, and at it by the even tie, zero.
constexpr std::uint32_t ExponentShift = 23;
constexpr std::uint32_t FractionMask = (1u << ExponentShift) - 1u;
constexpr std::uint32_t FloatSignBit = 0x80000000u;
constexpr std::uint32_t HalfSignShift = 16;  // From a float's sign bit to a half's.
constexpr std::uint32_t DroppedBits = 13;    // Of the float's 23 bits of fraction, a half keeps the top 10.
constexpr std::uint32_t FloatBias = 127u;
constexpr std::uint32_t HalfBias = 15u;
constexpr std::uint32_t Rebias = (FloatBias - HalfBias) << ExponentShift;

// The top bits of `bits` above `dropped`, rounded to the nearest, ties to even.
std::uint32_t RoundOff(std::uint32_t bits, std::uint32_t dropped) {
    const std::uint32_t kept = bits >> dropped;
    const std::uint32_t rest = bits & ((1u << dropped) - 1u);
    const std::uint32_t halfway = 1u << (dropped - 1u);
    return kept + (rest > halfway || (rest == halfway && (kept & 1u)) ? 1u : 0u);
}

}  // namespace

std::uint16_t HalfOf(float value) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t sign = (bits & FloatSignBit) >> HalfSignShift;
    const std::uint32_t magnitude = bits & ~FloatSignBit;
    std::uint32_t half = 0;
    if (magnitude > FloatInfinity) {
        half = HalfQuietNan;
    } else if (magnitude >= FirstOverflow) {
        half = HalfInfinity;
    } else if (magnitude >= SmallestNormal) {
        half = RoundOff(magnitude - Rebias, DroppedBits);  // A carry into the exponent is the right result.
    } else if (magnitude > HalfOfSmallest) {
        // A subnormal half counts steps of 2^-24. The float is its 24-bit significand times 2^(exponent - 127 - 23),
        // so the count is that significand shifted down by 126 - exponent.
        const std::uint32_t exponent = magnitude >> ExponentShift;
        const std::uint32_t significand = (magnitude & FractionMask) | (1u << ExponentShift);
        half = RoundOff(significand, FloatBias - 1u - exponent);
    }
    return static_cast<std::uint16_t>(sign | half);
}

}  // namespace OstrelKethra::Platform
