/*
 * Turns terrain heights, ground cover, ruins and monuments into RGBA map pixels, one band of rows
 * at a time. The painter works out once where each pixel falls between the terrain samples.
 * Painting a band then colours just the samples that it reaches, interpolates them for each pixel,
 * and draws the ruins and after them the monuments on top. No band relies on an earlier one, so
 * they can be painted in any order; a full render is a single band over the whole map.
 */
#include "shared/world/map/MapBake.h"

#include <cmath>
#include <stdexcept>

#include "base/Tasks.h"
#include "shared/world/map/MapCanvas.h"
#include "shared/world/ruins/Ruin.h"
#include "shared/world/terrain/GroundCover.h"

namespace OstrelKethra::Shared::MapBake {
namespace {

constexpr int Res = HeightField::Resolution;

constexpr C3 Grass{0.44f, 0.53f, 0.29f};
constexpr C3 Forest{0.25f, 0.37f, 0.2f};
constexpr C3 Sand{0.84f, 0.77f, 0.57f};
constexpr C3 Damp{0.64f, 0.58f, 0.44f};
constexpr C3 Rock{0.55f, 0.53f, 0.5f};
constexpr C3 Dirt{0.57f, 0.47f, 0.33f};
constexpr C3 Highland{0.82f, 0.8f, 0.72f};
constexpr C3 SeaShallow{0.38f, 0.63f, 0.66f};
constexpr C3 SeaDeep{0.11f, 0.25f, 0.38f};
constexpr C3 Lake{0.3f, 0.56f, 0.63f};
constexpr C3 Foam{0.86f, 0.9f, 0.86f};

constexpr float HighlandHeight = 70.0f;
// The largest share of the highland colour, reached at HighlandHeight and kept above it.
constexpr float HighlandTint = 0.28f;
constexpr float DeepSea = 14.0f;
constexpr float DeepLake = 6.0f;
constexpr float SurfDepth = 0.35f;
constexpr float SurfTint = 0.55f;

constexpr float LowestContour = 1.0f;
constexpr float ContourSpacing = 10.0f;
constexpr float MajorContourSpacing = 50.0f;
constexpr float ThinnestContour = 0.004f;  // In contour spacings.
constexpr float ContourShade = 0.88f;
constexpr float MajorContourShade = 0.78f;

// Worked out for each terrain sample that a band of the map reaches, so that the far more numerous pixels only
// interpolate.
struct SampleLook {
    C3 Colour;
    int Pond = -1;
};

C3 CoverColour(const Layers& layers, size_t index) {
    // The index is that of the heights, so layers of another resolution cannot be used. The other
    // layers are read at the same index and must be as long as `Forest`.
    if (layers.Res != Res || layers.Forest.empty()) return Grass;
    const float forest = layers.Forest[index];
    const float sand = layers.Sand[index];
    const float damp = layers.Damp[index];
    const float rock = layers.Rock[index];
    const float dirt = layers.Dirt[index];
    // Grass takes what the others leave: forest 0.5 and rock 0.2 leave 0.3. Where the others add
    // up to more than 1 there is no grass, and the division by the total scales them back.
    const float grass = Max(0.0f, 1.0f - forest - sand - damp - rock - dirt);
    const float total = Max(0.0001f, grass + forest + sand + damp + rock + dirt);
    return (Grass * grass + Forest * forest + Sand * sand + Damp * damp + Rock * rock + Dirt * dirt) / total;
}

// The light comes from the north-west, 45 degrees up.
float HillShade(PlanVec slope) {
    // The dot product of the ground's unit normal and the unit vector toward the light. Flat
    // ground gives 0.7071 and a factor of about 0.98. Ground never faces downward, so `lit` stays
    // above -0.7071 and the factor above 0.
    const float lit =
        ((slope.X * 0.5f + 0.7071f) - slope.Z * 0.5f) / std::sqrt((slope.X * slope.X + 1.0f) + slope.Z * slope.Z);
    return lit * 0.68f + 0.5f;
}

// The looks of the rows of samples that a band of the map lies between, not of the whole field: a band of pixels
// reaches a few rows of samples.
struct SampleRows {
    int FirstRow = 0;
    std::vector<SampleLook> Looks;

    // By the sample's index in the field.
    const SampleLook& At(size_t index) const { return Looks[index - static_cast<size_t>(FirstRow) * Res]; }
};

SampleRows LookOfSampleRows(const HeightField& field, const Layers& layers, int firstRow, int endRow) {
    SampleRows looks{firstRow, std::vector<SampleLook>(static_cast<size_t>(endRow - firstRow) * Res)};
    // Each task writes only its own row of looks, so the tasks need no lock.
    ParallelFor(endRow - firstRow, [&](int bandRow) {
        const int row = firstRow + bandRow;
        for (int column = 0; column < Res; ++column) {
            const size_t index = HeightField::IndexOf(column, row);
            const float tint = Clamp01(field.AtGrid(column, row) / HighlandHeight) * HighlandTint;
            const float shade = HillShade(field.RiseAcross(column, row) / (2.0f * HeightField::Spacing));
            // Stored by the row within the band, while the terrain is read by the row in the
            // field: with `firstRow` 10, sample row 12 lands in row 2.
            looks.Looks[HeightField::IndexOf(column, bandRow)] = {
                C3::Lerp(CoverColour(layers, index), Highland, tint) * shade,
                FreshWater::PondAt(field.Ponds, HeightField::GridToWorld(column), HeightField::GridToWorld(row), 1.0f)};
        }
    });
    return looks;
}

// Where a pixel column or row lies between two terrain samples.
struct GridPlace {
    int Sample;
    float Share;

    int Nearest() const { return Share >= 0.5f ? Sample + 1 : Sample; }
};

std::vector<GridPlace> PlacePixels(const MapCanvas& canvas) {
    std::vector<GridPlace> places;
    for (int pixel = 0; pixel < canvas.Size; ++pixel) {
        const float grid = HeightField::WorldToGrid(canvas.CentreOf(pixel));
        // Stops at the last sample but one, because interpolation also reads the next. A pixel
        // beyond the samples gets a share of 0 or 1 and so repeats the edge.
        const int sample = std::clamp(FloorToInt(grid), 0, Res - 2);
        places.push_back({sample, Clamp01(grid - static_cast<float>(sample))});
    }
    return places;
}

// Bilinear interpolation of what `valueAt` gives for the index of a sample.
template <class ValueAt>
auto Bi(GridPlace x, GridPlace z, ValueAt valueAt) {
    // Needs only sums, differences and products with a float, so it serves heights and colours
    // alike.
    const auto alongRow = [&](size_t west) { return (valueAt(west + 1) - valueAt(west)) * x.Share + valueAt(west); };
    const size_t southWest = HeightField::IndexOf(x.Sample, z.Sample);
    return alongRow(southWest) * (1.0f - z.Share) + alongRow(southWest + Res) * z.Share;
}

C3 WaterColour(float depth, bool inPond) {
    // A pond darkens evenly and at most halfway to the deep colour, at a depth of 6. The sea
    // follows a square root, which darkens it fast near the shore: a depth of 3.5 is already
    // halfway. The depth must not be negative.
    const C3 water = inPond ? C3::Lerp(Lake, SeaDeep, Clamp01(depth / DeepLake) * 0.5f)
                            : C3::Lerp(SeaShallow, SeaDeep, std::min(1.0f, std::sqrt(depth / DeepSea)));
    // Foam is strongest at the water's edge, at a share of 0.55, and fades to nothing at
    // SurfDepth, so no seam shows there.
    return depth < SurfDepth ? C3::Lerp(water, Foam, (1.0f - depth / SurfDepth) * SurfTint) : water;
}

// A line's width in height grows with the slope, so that it stays about a pixel wide.
float ContourFactor(float height, float risePerPixel) {
    // In contour spacings: a rise of 1 per pixel gives 0.06, which shades heights within 0.6 of a
    // multiple of 10. The minimum keeps lines from vanishing on nearly flat ground.
    const float halfWidth = std::max(ThinnestContour, risePerPixel / ContourSpacing * 0.6f);
    // The line lies at both ends of this fraction, just above one contour and just below the next.
    const float between = height / ContourSpacing - std::floor(height / ContourSpacing);
    if (between >= halfWidth && between <= 1.0f - halfWidth) return 1.0f;
    const float majors = height / MajorContourSpacing;
    // Every fifth contour is a major one. The others lie at least 0.2 from a whole number here, as
    // 40 does at 0.8, so 0.11 tells them apart even a little off the line.
    return std::abs(majors - RoundHalfEven(majors)) < 0.11f ? MajorContourShade : ContourShade;
}

C3 PixelColour(const HeightField& field, const SampleRows& looks, GridPlace x, GridPlace z, float metresPerPixel) {
    const float height = Bi(x, z, [&](size_t index) { return field.Heights()[index]; });
    // A pond is an index, which cannot be blended, so the nearest sample decides.
    const int pond = looks.At(HeightField::IndexOf(x.Nearest(), z.Nearest())).Pond;
    const float depth = (pond < 0 ? GameConfig::SeaLevel : field.Ponds[static_cast<size_t>(pond)].Level) - height;
    // Ground above its pond's level has a negative depth and is painted as land.
    if (depth > 0.0f) return WaterColour(depth, pond >= 0);

    const C3 land = Bi(x, z, [&](size_t index) { return looks.At(index).Colour; });
    // Flat ground near height 0 would otherwise be shaded as a major contour.
    if (height <= LowestContour) return land;
    const float corner = field.AtGrid(x.Sample, z.Sample);
    // Adds the rises toward the next column and the next row, over one sample spacing; the call
    // below converts the sum to rise per pixel.
    const float rise = std::abs(field.AtGrid(x.Sample + 1, z.Sample) - corner) +
                       std::abs(field.AtGrid(x.Sample, z.Sample + 1) - corner);
    return land * ContourFactor(height, rise / HeightField::Spacing * metresPerPixel);
}

}  // namespace

// Kept out of the unnamed namespace because the header declares it for the painter's pointer. The
// cover is a set of spans, so it refers to the caller's data.
struct Prepared {
    Layers Cover;
    std::vector<GridPlace> Places;  // Of each pixel column, and of each row.
};

namespace {

void DrawTerrain(MapCanvas& canvas, const HeightField& field, const Prepared& prepared) {
    // An empty band has no last row to look up in the places.
    if (canvas.EndRow <= canvas.FirstRow) return;
    // Samples are needed up to the one after the last pixel row's, and the end is exclusive, hence
    // the + 2: pixel rows on samples 10 to 12 load 10 to 13.
    const std::vector<GridPlace>& places = prepared.Places;
    // Rows of pixels lie in the order of the rows of samples, each between its sample and the next.
    const SampleRows looks =
        LookOfSampleRows(field, prepared.Cover, places[canvas.FirstRow].Sample, places[canvas.EndRow - 1].Sample + 2);
    ParallelFor(canvas.EndRow - canvas.FirstRow, [&](int bandRow) {
        const int row = canvas.FirstRow + bandRow;
        for (int column = 0; column < canvas.Size; ++column)
            canvas.Put(column, row, PixelColour(field, looks, places[column], places[row], canvas.MetresPerPixel));
    });
}

}  // namespace

Layers Layers::Of(const GroundCover& cover) {
    // The spans only view the cover's data, so the cover must outlive the layers.
    return {GroundCover::Res, cover.Forest, cover.Sand, cover.Damp, cover.Rock, cover.Dirt};
}

Painter::Painter(const HeightField& field, const Layers& layers, std::span<const MonumentLayout> monuments, int size)
    : _field(field), _monuments(monuments), _size(size) {
    // Without `_prepared`, painting does nothing.
    if (size <= 0) return;
    // Has no pixels; it serves only to tell where the pixel centres lie.
    const MapCanvas canvas(size, 0, {});
    _prepared = std::make_unique<const Prepared>(Prepared{layers, PlacePixels(canvas)});
}

// Defined here, where Prepared is complete, as the unique_ptr needs in order to delete it.
Painter::~Painter() = default;

void Painter::PaintRows(int firstRow, std::span<uint8_t> rows) const {
    if (!_prepared) return;
    const size_t rowBytes = static_cast<size_t>(_size) * 4;
    // The negative row must be caught first: the sum is unsigned, so -1 plus one row would wrap to
    // 0 and pass.
    if (firstRow < 0 || rows.size() % rowBytes != 0 || firstRow + rows.size() / rowBytes > static_cast<size_t>(_size))
        throw std::invalid_argument("the rows lie outside the map");
    MapCanvas canvas(_size, firstRow, rows);
    DrawTerrain(canvas, _field, *_prepared);
    for (const Ruin& ruin : _field.Ruins()) canvas.DrawRuin(ruin);
    for (const MonumentLayout& monument : _monuments) canvas.DrawMonument(monument);
}

std::vector<uint8_t> Render(const HeightField& field, const Layers& layers, std::span<const MonumentLayout> monuments,
                            int size) {
    if (size <= 0) return {};
    // Widened before multiplying, since the byte count of a large map would overflow an int.
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    Painter(field, layers, monuments, size).PaintRows(0, pixels);
    return pixels;
}

}  // namespace OstrelKethra::Shared::MapBake
