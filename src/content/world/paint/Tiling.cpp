/*
 * Makes value noise, layered noise and scattered-point cells that repeat over the unit square.
 * Place turns a coordinate into a cell index and a position within that cell, Wrapped joins the
 * last cell to the first, and LatticeAt gives a cell its random value from a table computed at
 * compile time. Fbm and Warp are built on Noise, so they repeat as it does.
 */
#include "content/world/paint/Tiling.h"

#include <array>

#include "shared/world/terrain/ValueNoise.h"

namespace OstrelKethra::Client::WorldArt::Tiling {
namespace {

constexpr float OctaveGain = 0.55f;

// Of a positive value.
float Fraction(float value) {
    return value - static_cast<int>(value);
}

// Where a coordinate falls among cells that repeat.
struct Place {
    int Index;
    float Within;

    // Coordinates must stay above -4. For -0.25 and a count of 8, the sum 3.75 leaves 0.75, which
    // scales to 6: Index 6, Within 0.
    Place(float coordinate, int count) {
        constexpr float Repeats = 4;  // Keeps slightly negative coordinates clear of the truncation at zero.
        const float scaled = Fraction(coordinate + Repeats) * count;
        Index = Min(static_cast<int>(scaled), count - 1);
        Within = scaled - Index;
    }
};

int Wrapped(int index, int count) {
    // Mends a step of at most one count outside the range: with 8 cells, -1 becomes 7 and 8
    // becomes 0.
    return index < 0 ? index + count : index >= count ? index - count : index;
}

// Random values to look up, which is several times faster than hashing. A seed picks where to start in them.
constexpr unsigned LatticeSize = 1 << 13;
constexpr unsigned RowStride = 389, SeedStride = 2713;

constexpr auto Lattice = [] {
    std::array<float, LatticeSize> values{};
    for (unsigned i = 0; i < LatticeSize; ++i) values[i] = ValueNoise::PairHash(i, 1, 0);
    return values;
}();

float LatticeAt(unsigned x, unsigned y, unsigned seed) {
    // A negative seed wraps as unsigned and still lands evenly, since the table's size is a power
    // of two. For x 3, y 2 and seed 1 the entry is 3 + 778 + 2713 = 3494.
    return Lattice[(x + y * RowStride + seed * SeedStride) % LatticeSize];
}

}  // namespace

float Hash(int x, int y, int seed) {
    return ValueNoise::PairHash(x, y, static_cast<unsigned>(seed) * 0x632BE5ABu);
}

float Noise(Vector2 uv, Grid grid, int seed) {
    const Place x(uv.X, grid.Across), y(uv.Y, grid.Up);
    const int nextX = Wrapped(x.Index + 1, grid.Across);
    const float across = ValueNoise::Fade(x.Within);
    const auto row = [&](int index) {
        return LerpUnclamped(LatticeAt(x.Index, index, seed), LatticeAt(nextX, index, seed), across);
    };
    return LerpUnclamped(row(y.Index), row(Wrapped(y.Index + 1, grid.Up)), ValueNoise::Fade(y.Within));
}

float Fbm(Vector2 uv, Grid grid, int octaves, int seed) {
    constexpr Vector2 OctaveShift{0.137f, 0.291f};  // Keeps the octaves' lattices from lining up.
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave doubles a whole number of cells, 4 to 8 to 16, so the sum still repeats over
        // the unit square.
        sum +=
            weight * Noise(uv + OctaveShift * octave, {grid.Across << octave, grid.Up << octave}, seed + 101 * octave);
        total += weight;
        weight *= OctaveGain;
    }
    // Dividing by the summed weights keeps the result in the range of Noise. At least one octave
    // is needed, as the sum is 0 without it.
    return sum / total;
}

Cell Cells(Vector2 uv, Grid grid, int seed) {
    const Place x(uv.X, grid.Across), y(uv.Y, grid.Up);
    Cell cell;
    float nearest = Infinity, second = Infinity;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const float id = LatticeAt(Wrapped(x.Index + dx, grid.Across), Wrapped(y.Index + dy, grid.Up), seed);
            // The random value comes from the wrapped cell but the point uses the unwrapped step,
            // so distances stay right across the seam.
            const Vector2 point{dx + Fraction(id * 61.0f), dy + Fraction(id * 4093.0f)};
            const Vector2 offset = Vector2(x.Within, y.Within) - point;
            const float distanceSq = offset.LengthSq();
            // Must run before nearest changes, so that a new nearest point pushes the old one into
            // second: with 0.25 and 0.5 held, a point at 0.1 leaves 0.1 and 0.25.
            second = Min(second, Max(nearest, distanceSq));
            if (distanceSq >= nearest) continue;
            nearest = distanceSq;
            cell.Id = id;
            cell.Offset = offset;
        }
    }
    cell.Distance = std::sqrt(nearest);
    cell.Border = std::sqrt(second) - cell.Distance;
    return cell;
}

Vector2 Warp(Vector2 uv, Grid grid, float reach, int seed) {
    return uv + Vector2(Noise(uv, grid, seed) - 0.5f, Noise(uv, grid, seed + 1) - 0.5f) * (2 * reach);
}

}  // namespace OstrelKethra::Client::WorldArt::Tiling
