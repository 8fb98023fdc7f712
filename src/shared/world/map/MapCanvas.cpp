/*
 * Paints ruins and monuments, seen from above, into the band of map rows that the canvas holds.
 * World rectangles pass through PixelsOf, which makes them pixel ranges clipped to the map; the
 * loops then narrow the rows to the band, because Put offsets each row from the band's first.
 * Nothing is blended, so a later shape replaces what an earlier one painted and the drawing order
 * decides what shows.
 */
#include "shared/world/map/MapCanvas.h"

#include <cmath>
#include <optional>

#include "shared/world/monuments/MonumentLayout.h"
#include "shared/world/ruins/Ruin.h"

namespace OstrelKethra::Shared::MapBake {
namespace {

constexpr float FlattestRuinPiece = 0.25f;
constexpr float LowestMonumentBox = 0.5f;
constexpr float OutlineShade = 0.8f;
constexpr float BoxOutlineShade = 0.82f;

constexpr C3 Yard{0.47f, 0.47f, 0.46f};
constexpr C3 Masonry{0.64f, 0.63f, 0.6f};
constexpr C3 Roofing{0.36f, 0.37f, 0.4f};
constexpr C3 RedPaint{0.62f, 0.22f, 0.17f};
constexpr C3 BluePaint{0.2f, 0.36f, 0.58f};
constexpr C3 GreenPaint{0.25f, 0.46f, 0.27f};
constexpr C3 Sacking{0.62f, 0.56f, 0.4f};

C3 MonColor(MonMat mat) {
    using enum MonMat;
    switch (mat) {
        case Floor:
        case Asphalt:
        case Rubber: return {0.34f, 0.34f, 0.35f};
        case Cladding: return {0.5f, 0.53f, 0.55f};
        case Roof: return Roofing;
        case Shutter:
        case Steel: return {0.46f, 0.47f, 0.48f};
        case ContainerRed: return RedPaint;
        case ContainerBlue: return BluePaint;
        case ContainerGreen: return GreenPaint;
        case ContainerGrey: return {0.5f, 0.5f, 0.5f};
        case Wood:
        case Cardboard: return {0.56f, 0.43f, 0.28f};
        case Sandbag: return Sacking;
        case Paint:
        case Barrier: return {0.78f, 0.66f, 0.26f};
        default: return Masonry;
    }
}

C3 PropColor(PropMat mat) {
    using enum PropMat;
    switch (mat) {
        case Planks: return {0.58f, 0.45f, 0.3f};
        case DarkPlanks:
        case Log: return {0.42f, 0.32f, 0.22f};
        case Corrugated: return {0.52f, 0.54f, 0.55f};
        case RustSheet: return {0.55f, 0.35f, 0.22f};
        case ContainerRed: return RedPaint;
        case ContainerBlue: return BluePaint;
        case ContainerGreen: return GreenPaint;
        case Sandbag: return Sacking;
        case Stripes: return {0.8f, 0.68f, 0.3f};
        case Rock: return {0.5f, 0.49f, 0.47f};
        default: return Masonry;
    }
}

std::optional<C3> FeatureColor(const MonFeature& feature) {
    using enum MonFeatureKind;
    switch (feature.Kind) {
        case Container:
        case Trailer:
        case Tower:
        case Car:
        case Truck: return MonColor(feature.Mat);
        // A roof is painted in this colour whatever its Mat.
        case Roof: return Roofing;
        default: return std::nullopt;
    }
}

// Lowest first, so that higher boxes cover lower ones.
std::vector<MonBox> BoxesSeenFromAbove(const MonumentLayout& monument) {
    std::vector<MonBox> boxes = monument.Boxes;
    std::erase_if(boxes, [&](const MonBox& box) {
        const bool openwork =
            box.Mat == MonMat::Grate || box.Mat == MonMat::Rail || box.Mat == MonMat::Fence || box.Mat == MonMat::Glass;
        // Heights count from the site's ground: with Place.Y at 10, a box whose top is at 10.4 is
        // dropped and one at 10.5 stays.
        return box.Hidden || openwork || box.Y1 - monument.Place.Y < LowestMonumentBox;
    });
    // Stable, so that boxes with equally high tops keep the layout's order and the later one
    // shows.
    std::ranges::stable_sort(boxes, {}, &MonBox::Y1);
    return boxes;
}

}  // namespace

void MapCanvas::DrawRuin(const Ruin& ruin) {
    for (const PropPiece& piece : ruin.Pieces) {
        if (piece.SY < FlattestRuinPiece && !piece.Platform) continue;
        const double angle = static_cast<double>((piece.Yaw * Pi) / 180.0f);
        const auto cos = static_cast<float>(std::cos(angle));
        const auto sin = static_cast<float>(std::sin(angle));
        const PlanVec half{piece.SX * 0.5f, piece.SZ * 0.5f};
        // Half the sides of the unturned rectangle around the turned piece: a wall of 4 by 0.2 m
        // at a yaw of 90 reaches 0.1 m along x and 2 m along z.
        const PlanVec reach{std::abs(half.X * cos) + std::abs(half.Z * sin),
                            std::abs(half.X * sin) + std::abs(half.Z * cos)};

        // Grown by half a pixel, so that thin walls show.
        const float growth = MetresPerPixel * 0.5f;
        const PixelRange range = PixelsOf({piece.X - reach.X, piece.X + reach.X, piece.Z - reach.Z, piece.Z + reach.Z});
        for (int row = FirstRowOf(range); row <= LastRowOf(range); ++row) {
            for (int column = range.FirstColumn; column <= range.LastColumn; ++column) {
                const PlanVec offset{CentreOf(column) - piece.X, CentreOf(row) - piece.Z};
                // Measures the offset along the piece's own axes, (cos, -sin) for its x and (sin,
                // cos) for its z. The range alone would also fill the corners beside a slanted
                // wall.
                if (std::abs(offset.Dot({cos, -sin})) <= growth + half.X &&
                    std::abs(offset.Dot({sin, cos})) <= growth + half.Z)
                    Put(column, row, PropColor(piece.Mat));
            }
        }
    }
}

void MapCanvas::DrawMonument(const MonumentLayout& monument) {
    // Rect takes edges in either order and paints one pixel even for a point, so a layout without
    // an extent has to be kept out here.
    if (monument.X0 < monument.X1 && monument.Z0 < monument.Z1)
        Rect({monument.X0, monument.X1, monument.Z0, monument.Z1}, Yard, OutlineShade);
    for (const MonBox& box : BoxesSeenFromAbove(monument))
        Rect({box.X0, box.X1, box.Z0, box.Z1}, MonColor(box.Mat), BoxOutlineShade);
    for (const MonFeature& feature : monument.Features) {
        if (const std::optional<C3> colour = FeatureColor(feature))
            Rect({feature.X0, feature.X1, feature.Z0, feature.Z1}, *colour, OutlineShade);
    }
}

int MapCanvas::ToPx(float coordinate) const {
    // -WorldHalfSize gives 0 and +WorldHalfSize gives Size, one past the last pixel. Flooring puts
    // a point just below the low edge at -1, where truncation would bring it onto the map.
    return FloorToInt(((coordinate + GameConfig::WorldHalfSize) / WorldSize) * static_cast<float>(Size));
}

// A rectangle may be given with either edge first.
MapCanvas::PixelRange MapCanvas::PixelsOf(const PlanRect& area) const {
    // An area wholly off the map comes out with its first pixel above its last: with a Size of
    // 100, columns 120 to 130 become 120 to 99, over which the loops do nothing.
    return {std::max(0, ToPx(std::min(area.X0, area.X1))), std::min(Size - 1, ToPx(std::max(area.X0, area.X1))),
            std::max(0, ToPx(std::min(area.Z0, area.Z1))), std::min(Size - 1, ToPx(std::max(area.Z0, area.Z1)))};
}

void MapCanvas::Rect(const PlanRect& area, C3 colour, float edge) {
    const PixelRange range = PixelsOf(area);
    const auto [firstColumn, lastColumn, firstRow, lastRow] = range;
    if (firstColumn > lastColumn || firstRow > lastRow) return;
    // Needs four pixels each way: columns 5 to 8 differ by 3 and leave two inside the border.
    const bool outlined = lastColumn - firstColumn > 2 && lastRow - firstRow > 2;
    for (int row = FirstRowOf(range); row <= LastRowOf(range); ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // Compared with the range on the map, not with the rows painted here, so that a
            // rectangle cut by the band's edge gets no false line there.
            const bool onBorder = row == firstRow || row == lastRow || column == firstColumn || column == lastColumn;
            Put(column, row, outlined && onBorder ? colour * edge : colour);
        }
    }
}

}  // namespace OstrelKethra::Shared::MapBake
