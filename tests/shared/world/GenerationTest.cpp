/*
 * Checks island generation, ponds, ruins, scenery and the baked map against expected values. The
 * tests of the generated island share one field built from a fixed seed, which they only read.
 * Tests that need a known slope, or that alter the terrain, build a small BareWorld of their own,
 * where the expected numbers can be worked out by hand. Many counts, bit patterns and digests are
 * compared without tolerance, so a change in the order of random draws or in float arithmetic can
 * fail here even if the island still looks right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <utility>

#include "shared/world/SeededRandom.h"
#include "shared/world/WorldDigest.h"
#include "shared/world/map/MapBake.h"
#include "shared/world/motion/Swim.h"
#include "shared/world/nodes/WorldGen.h"
#include "shared/world/terrain/GroundCover.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Shared {
namespace {

const HeightField& ReferenceField() {
    // Built on the first call and kept for the rest of the run, so generation is paid for once. It
    // is const because the tests share it: a change made by one would reach the others.
    static const HeightField field(ReferenceSeed);
    return field;
}

TEST(SeededRandom, DrawsTheServersSequence) {
    // The sign of the seed makes no difference: both seeds must give the same three numbers.
    for (const int32_t seed : {ReferenceSeed, -ReferenceSeed}) {
        SeededRandom random(seed);
        for (const int32_t expected : {143337951, 150666398, 1663795458}) EXPECT_EQ(random.Next(), expected);
    }
    // INT_MIN has no positive counterpart in an int, so its sign can't simply be dropped; it has
    // to act as INT_MAX does.
    EXPECT_EQ(SeededRandom(INT_MIN).Next(), SeededRandom(INT_MAX).Next());
}

TEST(SeededRandom, EmptyRangesDrawOnceAndBadOnesNotAtAll) {
    SeededRandom random(ReferenceSeed);
    // Bad ranges must throw before anything is drawn. The two empty ranges after them use one draw
    // each although their result is fixed, so the Next() that follows gives the third number of
    // the sequence.
    EXPECT_THROW(random.NextBelow(-1), std::out_of_range);
    EXPECT_THROW(random.NextBetween(2, 1), std::out_of_range);
    EXPECT_EQ(random.NextBelow(0), 0);
    EXPECT_EQ(random.NextBetween(7, 7), 7);
    EXPECT_EQ(random.Next(), 1663795458);

    SeededRandom wide(ReferenceSeed);
    // The width of this range doesn't fit an int, and the call takes two draws, so the next number
    // is again the third. With one draw, everything drawn later would shift.
    wide.NextBetween(INT_MIN, INT_MAX);
    EXPECT_EQ(wide.Next(), 1663795458);
}

TEST(Generation, MakesTheServersIsland) {
    const HeightField& field = ReferenceField();
    // Compared by bits: the pattern is about 8.298, and a difference in the last bit already
    // fails.
    EXPECT_EQ(std::bit_cast<uint32_t>(field.AtGrid(200, 200)), 0x4104C52Cu);
    EXPECT_EQ(field.Ponds.size(), 6u);
    EXPECT_EQ(field.Ruins().size(), 9u);
    EXPECT_EQ(WorldDigest::OfHeights(field), 0xFA97D8CEA7F4DE0Fu);

    const std::vector<NodeSpawn> nodes = WorldGen::GenerateNodes(field);
    using enum NodeKind;
    // Only the first pair names its type; the braced lists after it convert to the same one. The
    // counts add up to 2063 nodes.
    for (const auto& [kind, count] : {std::pair{Tree, 1477}, {Stone, 159}, {Metal, 66}, {Bush, 295}, {Sulfur, 66}})
        EXPECT_EQ(std::ranges::count(nodes, kind, &NodeSpawn::Kind), count) << NameOf(kind);
    EXPECT_EQ(WorldDigest::OfNodes(nodes), 0xDCB3046E3DAD1307u);
}

TEST(HeightField, IsDefinedForEveryFloat) {
    const HeightField& field = ReferenceField();
    for (const float odd : {NaN, Infinity, -Infinity, MaxFloat, -1e20f}) {
        EXPECT_TRUE(std::isfinite(field.Sample(odd, 0.0f)));
        EXPECT_TRUE(std::isfinite(field.Gradient(0.0f, odd).Z));
        // For the negative values -odd is the larger edge, so the range is also asked for back to
        // front.
        EXPECT_TRUE(std::isfinite(field.Range(-odd, 0.0f, odd, 1.0f).Max));
    }
    // A point far off the map reads the height at its corner: 1e9 counts as 400.
    EXPECT_EQ(field.Sample(1e9f, 1e9f), field.Sample(400.0f, 400.0f));
}

TEST(HeightField, RangeBoundsADenseSampling) {
    const HeightField& field = ReferenceField();
    const HeightRange range = field.Range(10.3f, -20.7f, 17.3f, -13.7f);
    // Starts inside out, so that the first sample replaces both ends.
    HeightRange seen{MaxFloat, -MaxFloat};
    // 140 steps of 0.05 m make the 7 m from 10.3 to 17.3 and from -20.7 to -13.7, so the edges are
    // sampled too. The float counters hold whole numbers, which keeps the counting exact.
    for (float east = 0; east <= 140; ++east) {
        for (float north = 0; north <= 140; ++north) {
            const float height = field.Sample(10.3f + east * 0.05f, -20.7f + north * 0.05f);
            seen = {Min(seen.Min, height), Max(seen.Max, height)};
        }
    }
    // Nearness is required, not just containment: a range that is too wide fails as well.
    EXPECT_NEAR(range.Min, seen.Min, 1e-3f);
    EXPECT_NEAR(range.Max, seen.Max, 1e-3f);
}

TEST(HeightField, FlattensARectangleAndBlendsAroundIt) {
    BareWorld ground(10.0f);
    // Level 2 inside the rectangle, then a blend 8 m wide back to 10. At x = 8, 4 m past the edge
    // and half way through the blend, the height is 2 + (10 - 2) / 2 = 6; at x = 12 the blend has
    // ended.
    ground.Field.Flatten(-4, -4, 4, 4, 2.0f, 8.0f);
    EXPECT_EQ(ground.Field.Sample(3, -3), 2.0f);
    EXPECT_EQ(ground.Field.Sample(8, 0), 6.0f);
    EXPECT_EQ(ground.Field.Sample(12, 0), 10.0f);
    // The margin widens the rectangle and its edge counts: 4 + 3 = 7 is in, 7.1 is out.
    EXPECT_TRUE(ground.Field.InFlatZone(7, 0, 3));
    EXPECT_FALSE(ground.Field.InFlatZone(7.1f, 0, 3));

    const GroundCover cover(ground.Field, {});
    // x = 6 is 2 m outside the rectangle, within the blend, and still has to be all dirt.
    EXPECT_EQ(GroundCover::Sample(cover.Dirt, 6, 0), 1.0f);
    EXPECT_EQ(cover.SampleGrass(6, 0), 0.0f);
}

TEST(FreshWater, TellsPondsFromTheSea) {
    const HeightField& field = ReferenceField();
    const Pond& pond = field.Ponds[0];
    const Vec3 down = -Vec3::Up;

    const auto fresh = FreshWater::RayHit(field, {pond.X, pond.Level + 2, pond.Z}, down, 3);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->Fresh);
    EXPECT_NEAR(fresh->Distance, 2.0f, 1e-4f);
    // The surface is 2 m below the start, so a reach of 1.9 falls short. A ray that starts under
    // the surface finds nothing, even with a reach of 100.
    EXPECT_FALSE(FreshWater::RayHit(field, {pond.X, pond.Level + 2, pond.Z}, down, 1.9f));
    EXPECT_FALSE(FreshWater::RayHit(field, {pond.X, pond.Level - 0.5f, pond.Z}, down, 100));
    EXPECT_FALSE(FreshWater::RayHit(field, {390, 2, 390}, down, 3).value().Fresh);

    EXPECT_TRUE(FreshWater::FeetInFresh(field, pond.X, pond.Level, pond.Z));
    EXPECT_FALSE(FreshWater::FeetInFresh(field, pond.X, pond.Level + 0.1f, pond.Z));
    EXPECT_FALSE(FreshWater::FeetInFresh(field, 390, -1, 390));
}

TEST(HeightField, SaysTheWaterLevelOverEveryPoint) {
    // Land 10 m high out to x = 200, then the sea floor; a pond in the middle and one whose water is under the sea's.
    BareWorld ground([](float x, float) { return x < 200.0f ? 10.0f : -6.0f; });
    // The second pond's level of -1 is under the sea's 0, and the higher of the two has to win.
    ground.Field.Ponds = {{.X = 0, .Z = 0, .Radius = 10, .Level = 9.75f, .Rim = 10},
                          {.X = 60, .Z = 0, .Radius = 10, .Level = -1, .Rim = -0.75f}};
    const struct {
        const char* Where;
        float X;
        float Level;
    } cases[] = {{"the pond's middle", 0, 9.75f},
                 {"just inside its edge", 9.99f, 9.75f},
                 {"on its edge", 10, 0},
                 {"dry land", 30, 0},
                 {"a pond under the sea's level", 60, 0},
                 {"the sea", 300, 0}};
    // The radius is exclusive: 9.99 is in the pond, 10 is not. Dry land answers 0 too, so a caller
    // must compare the level with the ground to know whether there is water.
    for (const auto& point : cases) {
        EXPECT_EQ(ground.Field.WaterLevel(point.X, 0), point.Level) << point.Where;
        EXPECT_EQ(Swim::SurfaceAt(ground.Field, point.X, 0), point.Level) << point.Where;
    }
    EXPECT_GT(ground.Field.Sample(30, 0), ground.Field.WaterLevel(30, 0)) << "dry land stands above its water level";
}

TEST(Ruins, BuildTheReferenceLayouts) {
    Ruin shack{.X = 123.456f, .Y = 17.25f, .Z = -88.125f, .Rot = 1, .Pieces = {}, .Loot = {}, .Added = {}};
    // Copied before Build fills the lists, so the yard starts without pieces or loot.
    Ruin yard = shack;
    Ruins::Build(shack, 16.5f);
    // Read as a centre and a height, the first piece runs from 16.675 - 0.575 = 16.1 up to 17.25:
    // its top is at the ruin's Y and its foot 0.4 below the 16.5 passed in.
    EXPECT_FLOAT_EQ(shack.Pieces[0].Y, 16.675f);
    EXPECT_FLOAT_EQ(shack.Pieces[0].SY, 1.15f);
    EXPECT_FLOAT_EQ(shack.Pieces[1].X, 125.696f);
    // This is not the float nearest to 0.12: the rounding left by the calculation is part of the
    // expected value.
    EXPECT_EQ(shack.Pieces[1].SZ, 0.119999886f);
    EXPECT_FLOAT_EQ(shack.Loot[0].X, 125.206f);
    EXPECT_FLOAT_EQ(shack.Loot[0].Z, -86.925f);
    EXPECT_EQ(shack.Loot[0].Facing, 3);

    const std::vector<SolidPtr> solids = Ruins::Solids(shack);
    EXPECT_FALSE(solids[0]->LowStep);
    EXPECT_TRUE(solids[1]->LowStep);
    EXPECT_NEAR(solids[1]->Z1 - solids[1]->Z0, 4.4f, 1e-4f);

    yard.Layout = 1;
    yard.Rot = 3;
    Ruins::Build(yard, 16.5f);
    EXPECT_EQ(yard.Pieces.size(), 147u);
    EXPECT_EQ(yard.Loot.size(), 7u);
}

TEST(Scenery, HasEveryKindAndKeepsClearOfRuinsAndPonds) {
    const HeightField& field = ReferenceField();
    for (const SceneryKind kind : EnumValues<SceneryKind>())
        EXPECT_GT(std::ranges::count(field.Scenery(), kind, &SceneryProp::Kind), 0) << NameOf(kind);
    for (const SceneryProp& prop : field.Scenery()) {
        ASSERT_FALSE(Ruins::Covers(field.Ruins(), prop.X, prop.Z, 1.5f));
        // PondAt gives an index, which is negative where there is no pond.
        ASSERT_LT(FreshWater::PondAt(field.Ponds, prop.X, prop.Z, 1.05f), 0);
        ASSERT_EQ(Scenery::Solids(prop).size(), prop.Solid() ? 1u : 0u);
    }
}

TEST(Scenery, FitsADomeToARoundBoulderAndARidgeToALongOne) {
    SceneryProp boulder;
    boulder.Kind = SceneryKind::Boulder;
    boulder.Model = 3;
    EXPECT_EQ(Scenery::Solids(boulder)[0]->HalfLen, 0.0f);

    boulder.Model = 1;  // Long in z, and so in x after a quarter turn.
    boulder.Yaw = 90.0f;
    const SolidPtr ridge = Scenery::Solids(boulder)[0];
    EXPECT_NEAR(ridge->AxisX, 1.0f, 1e-6f);
    // After the turn the long side, 3.3616 m, must lie along x.
    EXPECT_NEAR(ridge->X1 - ridge->X0, 2 * 1.6808f, 1e-4f);
    EXPECT_EQ(ridge->Tag, static_cast<uint8_t>(PropMat::Rock));
}

TEST(MapBake, PaintsWaterLandContoursAndMonuments) {
    // The ground rises by 1 m for every 10 m of z, so the shore is at z = 0 and the height depends
    // on z alone.
    BareWorld ground([](float, float z) { return z * 0.1f; });
    Ruin& yard = ground.Field.Ruins().emplace_back(
        Ruin{.Layout = 1, .X = -200.0f, .Y = 15.0f, .Z = 150.0f, .Rot = 1, .Pieces = {}, .Loot = {}, .Added = {}});
    Ruins::Build(yard, 15.0f);
    const MonumentLayout monuments[] = {Monuments::Build({MonumentKind::Warehouse, 340, 30, 340})};
    constexpr int Size = 800;  // A pixel to the metre.
    const std::vector<uint8_t> pixels = MapBake::Render(ground.Field, {}, monuments, Size);
    const auto at = [&](int x, int z) {
        // Four bytes a pixel, with rows going up from z = -400: (-390, -390) is row 10, column 10,
        // so byte (10 * 800 + 10) * 4 = 32040.
        const uint8_t* pixel = &pixels.at(static_cast<size_t>((z + 400) * Size + x + 400) * 4);
        return std::array<int, 4>{pixel[0], pixel[1], pixel[2], pixel[3]};
    };
    EXPECT_EQ(at(-390, -390), (std::array{28, 64, 97, 255}));
    EXPECT_GT(at(-390, -1)[0], at(-390, -5)[0] + 40) << "surf";
    EXPECT_GT(at(-390, 50)[1], at(-390, 50)[2]) << "grass";
    // z = 100 is 10 m high and on a contour, z = 102 is 10.2 m high and off it; the line darkens
    // the green to 0.88.
    EXPECT_NEAR(at(-390, 100)[1], at(-390, 102)[1] * 0.88, 1.5) << "contour";
    EXPECT_EQ(at(340, 355), (std::array{92, 94, 102, 255})) << "the hall's roof";

    // Both points have the same z and so the same ground height, which leaves the ruin to make the
    // difference.
    EXPECT_NE(at(-200, 150), at(-230, 150)) << "the ruin";

    // In bands, the ruin and the monument's outlines stay where they end, not where a band does. Each band is painted
    // alone between a row above and a row below that must stay as they were, as nothing else lies there.
    const MapBake::Painter painter(ground.Field, {}, monuments, Size);
    // Must divide Size, as 800 / 8 = 100 does, or the last band would run past the image and be
    // refused.
    constexpr int BandRows = 8;
    constexpr size_t RowBytes = Size * 4, BandBytes = BandRows * RowBytes;
    constexpr uint8_t Untouched = 0xA5;
    const auto untouched = [](std::span<const uint8_t> row) {
        return std::ranges::all_of(row, [](uint8_t byte) { return byte == Untouched; });
    };
    std::vector<uint8_t> banded;
    for (int firstRow = 0; firstRow < Size; firstRow += BandRows) {
        std::vector<uint8_t> guarded(BandBytes + 2 * RowBytes, Untouched);
        const std::span band = std::span(guarded).subspan(RowBytes, BandBytes);
        painter.PaintRows(firstRow, band);
        ASSERT_TRUE(untouched(std::span(guarded).first(RowBytes)) && untouched(std::span(guarded).last(RowBytes)))
            << "painted outside the band from row " << firstRow;
        banded.insert(banded.end(), band.begin(), band.end());
    }
    EXPECT_TRUE(banded == pixels);
    // Eight rows from 796 would end at 803, past the last row, 799.
    EXPECT_THROW(painter.PaintRows(Size - 4, std::span(banded).subspan(0, BandBytes)), std::invalid_argument);
}

TEST(MapBake, PaintsARectangleGivenWithEitherEdgeFirst) {
    const BareWorld ground([](float, float) { return 10.0f; });
    MonumentLayout reversed[] = {Monuments::Build({MonumentKind::Warehouse, 0, 10, 0})};
    const std::vector<uint8_t> asBuilt = MapBake::Render(ground.Field, {}, reversed, 400);
    // Without features the swaps below would change nothing and the comparison would prove
    // nothing.
    ASSERT_FALSE(reversed[0].Features.empty());
    for (MonFeature& feature : reversed[0].Features) {
        std::swap(feature.X0, feature.X1);
        std::swap(feature.Z0, feature.Z1);
    }
    EXPECT_TRUE(MapBake::Render(ground.Field, {}, reversed, 400) == asBuilt);
}

}  // namespace
}  // namespace OstrelKethra::Shared
