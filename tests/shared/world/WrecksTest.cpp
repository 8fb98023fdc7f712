/*
 * Pins down the shared wreck rules: the boxes of each shape, the model a roadside spot receives,
 * where parts lie when open or closed, how often a part holds loot and how far wrecks stand from
 * ruins. Numbers flattens a part's layout so that the table of cases can be compared float by
 * float. The loot rolls and the height field start from ReferenceSeed, so each run sees the same
 * data.
 */
#include "shared/world/wrecks/Wrecks.h"

#include <gtest/gtest.h>

#include "shared/world/SeededRandom.h"
#include "shared/world/wrecks/WreckSets.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Shared {
namespace {

using enum StructureKind;
using enum WreckModel;

// Puts the offset first and the six box bounds after it, so the index printed by a failing case
// names the float: 0 to 2 are the offset, 3 is X0 and 8 is Z1.
std::array<float, 9> Numbers(const WreckPartLayout& layout) {
    const auto& [at, box] = layout;
    return {at.X, at.Y, at.Z, box.X0, box.X1, box.Y0, box.Y1, box.Z0, box.Z1};
}

TEST(WreckShapes, KeepTheirBoxesInsideTheirBounds) {
    std::vector<WreckShape> shapes(WreckShapes::All().begin(), WreckShapes::All().end());
    shapes.push_back(WreckShapes::Truck());
    std::vector<int> counts;
    for (const WreckShape& shape : shapes) {
        counts.push_back(static_cast<int>(shape.Boxes.size()));
        for (const WreckBox& box : shape.Boxes) {
            EXPECT_TRUE(box.X0 >= shape.MinX && box.X1 <= shape.MaxX && box.Y0 >= 0 && box.Y1 <= shape.Height &&
                        box.Z0 >= shape.MinZ && box.Z1 <= shape.MaxZ)
                << shape.Asset;
        }
    }
    // The counts follow the order of All(), with the truck pushed on last, so its 15 closes the
    // list. A shape added in the middle of All() needs its count at the same place.
    EXPECT_EQ(counts, (std::vector{8, 15, 12, 6, 12, 12, 15, 20, 19, 11, 9, 10, 13, 15}));
    EXPECT_EQ(WreckShapes::Get(Code), nullptr);
    EXPECT_EQ(WreckShapes::Get(Count), nullptr);
}

TEST(WreckSets, FillASpotWithNothingLarger) {
    EXPECT_EQ(WreckSets::Pick(WreckSets::BusStop, WreckSize::Car, 1), Code);
    EXPECT_EQ(WreckSets::Pick(WreckSets::CivilRoad, WreckSize::Lorry, 1), Zil);
    EXPECT_EQ(WreckSets::Pick(WreckSets::Military, WreckSize::Lorry, -1), Kung);
    // Addresses are compared, so For has to return the set itself and not a copy. Names are
    // case-sensitive, and the one that does not match falls back to CivilRoad.
    EXPECT_EQ(&WreckSets::For("busstop"), &WreckSets::BusStop);
    EXPECT_EQ(&WreckSets::For("BusStop"), &WreckSets::CivilRoad);
}

TEST(Wrecks, LayOutTheirPartsAsTheServerDoes) {
    struct Case {
        WreckModel Model;
        StructureKind Kind;
        int Index;
        bool Open;
        WreckPartLayout Expected;
    };
    // The sedan's left door keeps its offset when it opens and only its box changes: 1.068 long in
    // Z when closed, about 0.66 by 0.63 in X and Z when open. Its cabin box has the Hidden bounds
    // until it is open.
    const Case cases[] = {
        {Sedan1,
         WreckDoorL,
         0,
         false,
         {{-0.766f, 0.574f, 0.802f}, {-0.18400002f, 0.30999997f, -0.34f, 0.831f, -1.031f, 0.037f}}},
        {Sedan1,
         WreckDoorL,
         0,
         true,
         {{-0.766f, 0.574f, 0.802f}, {-1.0373985f, -0.37687987f, -0.34f, 0.831f, -0.613424f, 0.021412984f}}},
        {Sedan1,
         WreckHood,
         0,
         true,
         {{0.042f, 0.839f, 1.127f}, {-0.68299997f, 0.711f, -0.060000002f, 0.20700002f, -0.047999978f, 1.186f}}},
        {Sedan1,
         WreckTrunk,
         0,
         true,
         {{-0.018f, 1.045f, -1.704f}, {-0.641f, 0.64100003f, 0.20129055f, 0.660751f, -0.4122703f, 0.12869523f}}},
        {Sedan1,
         WreckTrunkBox,
         0,
         true,
         {{-0.017999977f, 0.846f, -2.0015001f}, {-0.691f, 0.691f, -0.25f, 0.72800004f, -0.36050004f, 0.36050004f}}},
        {Sedan1,
         WreckCabinBox,
         0,
         true,
         {{-0.862f, 0.234f, 0.305f}, {-0.2f, 0.3f, 0.29275f, 0.8197f, -0.504f, 0.504f}}},
        {Sedan1, WreckCabinBox, 0, false, {{-0.862f, 0.234f, 0.305f}, Wrecks::Hidden}},
        {Jeep, WreckStash, 0, false, {{-0.662f, 0, 0.69519997f}, {-0.06f, 0.12f, 0.45f, 1.0320001f, -0.45f, 0.45f}}},
        {Jeep, WreckStash, 1, false, {{0.004000008f, 0, -1.738f}, {-0.5f, 0.5f, 0.4f, 1.3670001f, -0.06f, 0.12f}}},
        {Code,
         WreckDoorL,
         0,
         false,
         {{-0.90999997f, 0.3f, 1.2f}, {-0.07999998f, 0.04000002f, 0, 0.66999996f, -1.08f, 0}}},
        {Code,
         WreckTrunk,
         0,
         true,
         {{0, 0.95f, -0.87f}, {-0.82f, 0.82f, 0.5989235f, 1.22051f, -0.48876822f, -0.16004774f}}},
    };
    for (const Case& part : cases) {
        const auto actual =
            Numbers(Wrecks::Layout(static_cast<uint8_t>(part.Model), part.Kind, part.Index, part.Open).value());
        const auto expected = Numbers(part.Expected);
        // There is no tolerance here, so even reordering a sum in the layout code can change a
        // last digit and fail a case.
        for (size_t i = 0; i < actual.size(); ++i)
            EXPECT_EQ(actual[i], expected[i]) << NameOf(part.Model) << ' ' << NameOf(part.Kind) << ' ' << i;
    }
    EXPECT_FALSE(Wrecks::Layout(static_cast<uint8_t>(Jeep), WreckDoorL, 0, false));
    EXPECT_FALSE(Wrecks::Layout(static_cast<uint8_t>(Jeep), WreckCabinBox, 0, true));
    EXPECT_EQ(Wrecks::GateOf(static_cast<uint8_t>(Crashed), WreckCabinBox), WreckDoorR);
    EXPECT_EQ(Wrecks::StashCount(static_cast<uint8_t>(Bus)), 2);
}

TEST(Wrecks, HoldLootSevenTimesInTen) {
    SeededRandom random(ReferenceSeed);
    EXPECT_TRUE(Wrecks::Roll(WreckDoorL, random).empty());
    // The roll for a door must not draw from the generator: the next number still equals the first
    // one of a fresh generator.
    EXPECT_EQ(random.Next(), SeededRandom(ReferenceSeed).Next());
    int filled = 0;
    for (int roll = 0; roll < 1000; ++roll) filled += Wrecks::Roll(WreckHood, random).empty() ? 0 : 1;
    // With a chance of 0.7 the standard deviation over 1000 rolls is about 14.5, so 50 either way
    // is more than three of them.
    EXPECT_NEAR(filled, 700, 50);
}

TEST(Wrecks, StandBesideEveryRuin) {
    const HeightField field(ReferenceSeed);
    const std::vector<RoadsideSpot> spots = Wrecks::RoadsideSpots(field);
    // Spots and ruins are paired by index, so unequal counts must stop the test before the loop
    // reads past an end.
    ASSERT_EQ(spots.size(), field.Ruins().size());
    for (size_t i = 0; i < spots.size(); ++i) {
        const Ruin& ruin = field.Ruins()[i];
        EXPECT_NEAR(std::sqrt(ruin.DistanceSq(spots[i].X, spots[i].Z)), ruin.Radius + 4.5f, 1e-3f);
    }
}

}  // namespace
}  // namespace OstrelKethra::Shared
