// The random sequence of world generation and loot rolls: Knuth's subtractive generator. The server draws the
// same numbers from the same seed, so no routine that uses it may add, skip or reorder a draw.
#pragma once

#include <array>
#include <cstdint>

namespace OstrelKethra::Shared {

class SeededRandom {
public:
    explicit SeededRandom(int32_t seed);

    // The raw draw, 0..2147483646.
    int32_t Next();
    // In [0, 1).
    double NextUnit();
    // In [-1, 1], from one NextUnit.
    float NextSigned();
    // In [0, max). Throws std::out_of_range, drawing nothing, when max is negative.
    int32_t NextBelow(int32_t max);
    // In [min, max). Throws std::out_of_range, drawing nothing, when min exceeds max.
    int32_t NextBetween(int32_t min, int32_t max);

private:
    static constexpr int StateWords = 55;

    double NextWideUnit();

    std::array<int32_t, StateWords + 1> _state{};  // Entry 0 is unused.
    int _cursor = 0;
    int _laggedCursor = 21;
};

}  // namespace OstrelKethra::Shared
