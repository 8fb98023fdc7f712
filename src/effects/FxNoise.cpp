/*
 * Makes repeatable noise without tables or stored state: Hash turns a lattice point into a number,
 * Value blends the four around a position, and Fbm sums Value at rising frequencies.
 */
#include "effects/FxNoise.h"

#include "platform/math/Scalar.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::FxNoise {

float Hash(int x, int y, int seed) {
    const int mixed = WrapAdd(WrapAdd(WrapMul(x, 374761393), WrapMul(y, 668265263)), WrapMul(seed, 2147483647));
    const auto bits = static_cast<unsigned>(WrapMul(mixed ^ (mixed >> 13), 1274126177));
    // Folding the upper half of the word onto the lower leaves 0..65535, so both 0 and 1 can come
    // out.
    return static_cast<float>((bits >> 16) ^ (bits & 0xFFFFu)) / 65535.0f;
}

float Value(float x, float y, int seed) {
    const int column = FloorToInt(x), row = FloorToInt(y);
    const auto alongRow = [&](int at) {
        return SmoothLerp(Hash(column, at, seed), Hash(column + 1, at, seed), Frac(x));
    };
    return SmoothLerp(alongRow(row), alongRow(row + 1), Frac(y));
}

float Fbm(float x, float y, int seed) {
    float sum = 0.0f, total = 0.0f, amplitude = 0.5f, frequency = 1.0f;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude * Value(x * frequency, y * frequency, seed + 31 * octave);
        total += amplitude;
        amplitude *= 0.5f;
        frequency *= 2.03f;
    }
    // The weights 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375; dividing by that brings the sum
    // back to 0..1.
    return sum / total;
}

}  // namespace OstrelKethra::Client::FxNoise
