/*
 * Tests the tech tree, the blueprints a player has opened and how the two decide what may be
 * crafted or built. TechTree and Research are fixed tables; Blueprints holds the changing part and
 * is passed to the checks. Check tells whether a node can be opened, and Unlock then records it,
 * as a learned recipe or as a node id depending on the node. The last test fixes the byte form,
 * which has to cope with a sender whose tables are larger.
 */
#include "shared/core/TechTree.h"

#include <gtest/gtest.h>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "shared/core/Blueprints.h"
#include "shared/core/Crafting.h"
#include "shared/core/Research.h"

namespace OstrelKethra::Shared {
namespace {

// Only for items that can be researched, since the result is dereferenced unchecked.
int RecipeOf(ItemId item) {
    return Research::ForItem(item)->Id;
}

TEST(TechTree, TeachesEveryResearchableRecipe) {
    EXPECT_EQ(Research::List().size(), 43u);
    for (const Recipe* recipe : Research::List()) {
        // An ASSERT, because the next line dereferences the node.
        ASSERT_NE(TechTree::ForRecipe(recipe->Id), nullptr);
        EXPECT_EQ(TechTree::ForRecipe(recipe->Id)->Tier, recipe->Tier);
    }
    // Tier 0 means the whole tree: 545 + 1565 + 2900 = 5010, the sum of the pages tested below.
    EXPECT_EQ(TechTree::TotalCost(0), 5010);
    EXPECT_EQ(Research::Cost(*Research::List().back(), ResearchMode::Scheme), 150);
}

TEST(TechTree, PagesAreBalancedRoundTheirRoots) {
    const struct {
        int Tier, Nodes, Cost;
        float Width, Height, RootX;
    } pages[] = {{1, 20, 545, 6, 5, 3}, {2, 19, 1565, 7, 6, 4}, {3, 11, 2900, 7, 1, 4}, {4, 0, 0, 0, 0, 0}};
    for (const auto& page : pages) {
        EXPECT_EQ(TechTree::CountOn(page.Tier), page.Nodes);
        EXPECT_EQ(TechTree::TotalCost(page.Tier), page.Cost);
        EXPECT_EQ(TechTree::PageWidth(page.Tier), page.Width);
        EXPECT_EQ(TechTree::PageHeight(page.Tier), page.Height);
        EXPECT_EQ(TechTree::RootX(page.Tier), page.RootX);
    }
    using enum ItemId;
    // Rows may be halves, such as 4.5. These are exact in a float, so the pairs can be compared
    // with ==.
    const std::tuple<ItemId, float, float> places[] = {{Sword, 0, 0},    {Crossbow, 0, 4}, {BoneChest, 6, 4.5},
                                                       {FlareGun, 1, 5}, {Ammo50, 0, 2.5}, {MetalChest, 7, 0},
                                                       {Flare, 5, 6},    {Rocket, 7, 0}};
    for (const auto& [item, column, row] : places) {
        EXPECT_EQ(std::pair(TechTree::ForItem(item)->X, TechTree::ForItem(item)->Y), std::pair(column, row))
            << NameOf(item);
    }
}

TEST(TechTree, ANodeNeedsItsParentThenScrapThenABench) {
    Blueprints known;
    const int root = TechTree::RootII;
    // 25 is not a node id, and plenty of scrap and a bench must not hide that.
    EXPECT_EQ(TechTree::Check(25, known, 1000, true), TechResult::Unknown);
    // Parent, scrap and bench are all missing here; the parent is reported first. Learning the
    // gear recipe is enough to satisfy it.
    EXPECT_EQ(TechTree::ResultText(TechTree::Check(root, known, 0, false), TechTree::Get(root)),
              "Сначала откройте: Шестерни");
    known.Learn(RecipeOf(ItemId::Gear));
    // The root costs 75, so 74 fails on scrap although the bench is missing too. With 75 the bench
    // becomes the reason.
    EXPECT_EQ(TechTree::Check(root, known, 74, false), TechResult::NoScrap);
    EXPECT_EQ(TechTree::Check(root, known, 75, false), TechResult::NoBench);
    EXPECT_EQ(TechTree::Check(root, known, 75, true), TechResult::Ok);
    known.Unlock(root);
    EXPECT_EQ(TechTree::Check(root, known, 75, true), TechResult::AlreadyOpen);
}

TEST(Blueprints, GateRecipesAndPiecesAndCountTheirChanges) {
    Blueprints known;
    const Recipe& pistol = *Research::ForItem(ItemId::Pistol);
    // Recipe 0 is not something to learn, so this must change nothing, including Version.
    EXPECT_FALSE(known.Learn(0));
    EXPECT_FALSE(Crafting::CanCraftHere(pistol, &known, true));
    EXPECT_FALSE(TechTree::PieceAllowed(StructureKind::MetalDoor, &known));
    EXPECT_TRUE(TechTree::PieceAllowed(StructureKind::Wall, nullptr));

    EXPECT_TRUE(known.Unlock(TechTree::ForItem(ItemId::Pistol)->Id));
    EXPECT_TRUE(known.Unlock(TechTree::ForPiece(StructureKind::MetalDoor)->Id));
    EXPECT_FALSE(known.Learn(pistol.Id));
    // Two unlocks count as two changes; the failed Learn calls add none.
    EXPECT_EQ(known.Version, 2);
    // The metal door node is stored by its id because it opens a piece. The pistol node shows up
    // as a learned recipe instead.
    EXPECT_EQ(known.NodeIds(), std::vector{41});
    EXPECT_EQ(known.LearnedIds(), std::vector{pistol.Id});
    EXPECT_TRUE(Crafting::CanCraftHere(pistol, &known, true));
    EXPECT_FALSE(Crafting::CanCraftHere(pistol, &known, false));

    Blueprints teammate;
    EXPECT_EQ(known.ShareInto(teammate), 2);
    EXPECT_EQ(known.ShareInto(teammate), 0);
    // Sharing brought two entries but raises the version once, and the second call, with nothing
    // new, leaves it alone.
    EXPECT_EQ(teammate.Version, 1);
}

TEST(Blueprints, WireFormToleratesOtherTableSizesButNotMissingBytes) {
    Blueprints sent;
    sent.Learn(5);
    sent.Learn(68);
    sent.Unlock(70);
    ByteWriter writer;
    sent.Write(writer);
    // A two-byte count, low byte first, is followed by one bit per id. Recipe 5 is bit 5 of byte 0
    // (0x20), recipe 68 is bit 4 of byte 8 (0x10), and 70 recipes need 9 bytes. The nodes follow
    // in the same form, with node 70 as bit 6 of byte 8 (0x40), and then one last byte.
    const std::vector<std::uint8_t> expected = {70, 0, 0x20, 0, 0, 0, 0, 0, 0, 0,    0x10, 71,
                                                0,  0, 0,    0, 0, 0, 0, 0, 0, 0x40, 0};
    EXPECT_TRUE(std::ranges::equal(writer.Bytes(), expected));

    Blueprints received;
    ByteReader cutShort({expected.data(), expected.size() - 1});
    EXPECT_THROW(received.Read(cutShort), MalformedData);
    // Just the final byte is missing, so both bit tables were readable. Still nothing may be kept
    // from a failed read.
    EXPECT_EQ(received.LearnedCount() + received.Version, 0);

    // Announces 72 recipes, two more than this table. 0xD0 sets the bits for 68, 70 and 71; the
    // last two are unknown here and dropped.
    const std::vector<std::uint8_t> newer = {72, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0xD0, 0, 0, 1};
    ByteReader reader(newer);
    received.Read(reader);
    EXPECT_EQ(received.LearnedIds(), (std::vector{5, 68}));
    // The last byte is 1, which makes the count 43, the number of researchable recipes, while
    // LearnedIds still lists the two that were sent.
    EXPECT_EQ(received.LearnedCount(), 43);
}

}  // namespace
}  // namespace OstrelKethra::Shared
