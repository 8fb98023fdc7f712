/*
 * Produces a repeatable stream of integers from a seed and scales them into fractions and ranges.
 * The constructor fills and mixes a table of 55 words; Next then replaces one word per draw, and
 * the other draws are all built on Next. Every call therefore moves the shared state.
 */
#include "shared/world/SeededRandom.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "base/Math.h"

namespace OstrelKethra::Shared {
namespace {

constexpr int32_t Modulus = std::numeric_limits<int32_t>::max();
constexpr int32_t SeedingConstant = 161803398;
constexpr int SeedingStride = 21;
constexpr int WarmUpPasses = 4;
constexpr int WarmUpLag = 30;

// Brings a negative difference back into range: 3 - 5 gives -2, which becomes 2147483645.
int32_t ModularDifference(int32_t a, int32_t b) {
    const int32_t difference = WrapSub(a, b);
    return difference < 0 ? difference + Modulus : difference;
}

}  // namespace

SeededRandom::SeededRandom(int32_t seed) {
    // The absolute value of the lowest int does not fit, so that seed shares the sequence of the
    // highest. Likewise 5 and -5 give the same sequence.
    const int32_t magnitude = seed == std::numeric_limits<int32_t>::min() ? Modulus : std::abs(seed);
    int32_t previous = SeedingConstant - magnitude;
    int32_t next = 1;
    _state[StateWords] = previous;
    for (int i = 1; i < StateWords; ++i) {
        // 21 and 55 have no common factor, so the slots 21, 42, 8 and so on reach each of 1..54
        // once.
        const int slot = SeedingStride * i % StateWords;
        _state[slot] = next;
        next = ModularDifference(previous, next);
        previous = _state[slot];
    }
    for (int pass = 0; pass < WarmUpPasses; ++pass)
        for (int i = 1; i <= StateWords; ++i)
            _state[i] = ModularDifference(_state[i], _state[1 + (i + WarmUpLag) % StateWords]);
}

int32_t SeededRandom::Next() {
    _cursor = _cursor % StateWords + 1;
    _laggedCursor = _laggedCursor % StateWords + 1;
    int32_t draw = ModularDifference(_state[_cursor], _state[_laggedCursor]);
    // Keeps NextUnit below 1.
    if (draw == Modulus) draw = Modulus - 1;
    _state[_cursor] = draw;
    return draw;
}

double SeededRandom::NextUnit() {
    return Next() * (1.0 / Modulus);  // A division would differ in the last bit.
}

float SeededRandom::NextSigned() {
    const double unit = NextUnit();
    return static_cast<float>(unit + unit - 1.0);
}

int32_t SeededRandom::NextBelow(int32_t max) {
    if (max < 0) throw std::out_of_range("SeededRandom::NextBelow: max is negative");
    return static_cast<int32_t>(NextUnit() * max);
}

int32_t SeededRandom::NextBetween(int32_t min, int32_t max) {
    if (min > max) throw std::out_of_range("SeededRandom::NextBetween: min exceeds max");
    // Taken in 64 bits because the span can exceed an int32. Spans above Modulus use two draws
    // instead of one.
    const int64_t range = int64_t{max} - min;
    const double unit = range <= Modulus ? NextUnit() : NextWideUnit();
    return static_cast<int32_t>(static_cast<int64_t>(unit * static_cast<double>(range)) + min);
}

// One draw has only 31 bits; a second one gives it a sign.
double SeededRandom::NextWideUnit() {
    // The signed value spans -2147483646..2147483646; the shift makes it 0..4294967292, so the
    // quotient stays below 1.
    const double magnitude = Next();
    const double signedDraw = Next() % 2 == 0 ? -magnitude : magnitude;
    return (signedDraw + 2147483646.0) / 4294967293.0;
}

}  // namespace OstrelKethra::Shared
