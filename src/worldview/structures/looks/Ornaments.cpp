/*
 * Works out noise and the heights of shapes for one point at a time, from that point alone. Boxes
 * and lines wrap by Tile, noise by the period it is given. Box::In turns a point into a
 * PanelPoint, whose EdgeRivets finds the closest rivet by rounding instead of trying them all.
 */
#include "worldview/structures/looks/Ornaments.h"

#include "meshes/skins/SurfaceBaker.h"

namespace OstrelKethra::Client::Ornaments {
namespace {

// The one of the two rivet lines across this axis that is within a rivet's radius.
std::optional<float> NearLine(float at, float size, RivetRow row) {
    for (const float line : {row.Inset, size - row.Inset}) {
        if (std::abs(at - line) < row.Radius) return line;
    }
    return std::nullopt;
}

// The rivets of one line, spread evenly between the insets.
struct RivetLine {
    float Start, Length, Gaps;

    // The step is stretched to fit whole gaps: 1.08 m with an inset of 0.03 and a step of 0.16
    // leaves 1.02 m, so 6 gaps of 0.17. At least one gap keeps the divisions by Gaps valid on a
    // short side.
    RivetLine(float size, RivetRow row)
        : Start(row.Inset), Length(size - 2.0f * row.Inset), Gaps(Max(1.0f, RoundHalfEven(Length / row.Step))) {}

    float Nearest(float at, float spacing) const {
        return Length * Clamp(RoundHalfEven((at - Start) / spacing), 0.0f, Gaps) / Gaps + Start;
    }
};

}  // namespace

float TiledNoise(Vector2 at, float cellsPerMetre, float period) {
    // Only a whole number of cells lets the noise meet itself at the period: 2.5 a metre over 3 m
    // is 7.5, so 8 are used.
    const int cells = Max(RoundToInt(cellsPerMetre * period), 1);
    const Vector2 lattice = at / period * static_cast<float>(cells);
    return BuildingSkins::Noise(lattice.X, lattice.Y, cells, cells);
}

float Fbm(Vector2 at, float cellsPerMetre, float period) {
    // The weights add up to 1, which keeps the sum in 0..1.
    return 0.55f * TiledNoise(at, cellsPerMetre, period) + 0.28f * TiledNoise(at, 2.0f * cellsPerMetre, period) +
           0.17f * TiledNoise(at, 4.0f * cellsPerMetre, period);
}

float DistanceToLine(float at, float line) {
    const float past = Repeat(at - line, Tile);
    return Min(past, Tile - past);
}

float Rivet(Vector2 at, Vector2 centre, float radius) {
    return std::sqrt(Max(0.0f, 1.0f - (at - centre).LengthSq() / Square(radius)));
}

float Tread(Vector2 at, float pitch) {
    const Vector2 cell = at / pitch;
    // Every other cell is mirrored, so the slanted bumps of neighbours lie at right angles.
    const bool even = (FloorToInt(cell.X) + FloorToInt(cell.Y)) % 2 == 0;
    const float x = Frac(cell.X) - 0.5f;
    const float y = (Frac(cell.Y) - 0.5f) * (even ? 1.0f : -1.0f);
    const float along = (x + y) * 0.7071f, across = (x - y) * 0.7071f;
    return std::sqrt(Max(0.0f, 1.0f - (Square(along) / 0.1296f + Square(across) / 0.01f)));
}

float PanelPoint::EdgeRivets(RivetRow row) const {
    float height = 0.0f;
    if (const std::optional<float> y = NearLine(Local.Y, Size.Y, row)) {
        height = Rivet(Local, {RivetLine(Size.X, row).Nearest(Local.X, row.Step), *y}, row.Radius);
    }
    if (const std::optional<float> x = NearLine(Local.X, Size.X, row)) {
        const RivetLine column(Size.Y, row);
        height = Max(height, Rivet(Local, {*x, column.Nearest(Local.Y, column.Length / column.Gaps)}, row.Radius));
    }
    return height;
}

std::optional<PanelPoint> Box::In(Vector2 at) const {
    // A box may run over the tile's edge: with X0 = 2.62 and W = 0.42, a point at 0.02 wraps to
    // 0.40 and is still inside.
    const float x = Repeat(at.X - X0, Tile);
    if (x >= W) return std::nullopt;
    const float y = Repeat(at.Y - Y0, Tile);
    if (y >= H) return std::nullopt;
    return PanelPoint{{x, y}, {W, H}};
}

}  // namespace OstrelKethra::Client::Ornaments
