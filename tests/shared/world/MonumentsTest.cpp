/*
 * Checks that monuments are built with the expected parts, sent and read back, sited, and
 * installed on an island. Layouts come from Monuments::Build given a placement; their nodes and
 * edges form a graph whose paths are checked first as lists of indices and then by walking a
 * simulated player along them. The installation tests look at what is left of the terrain, ruins
 * and props on the site. The showcase tests check its table of exhibits and the lookups into it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "shared/combat/Degrees.h"
#include "shared/combat/WeaponAnchors.h"
#include "shared/world/monuments/showcase/ShowcaseLayout.h"
#include "shared/world/motion/PlayerMotor.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Shared {
namespace {

// Whether a player who only steers and walks reaches a node within half a minute.
bool WalkTo(MotorState& player, const NavNode& node, const CollisionWorld& world) {
    for (int tick = 0; tick < 30 * GameConfig::TickRate; ++tick) {
        const PlanVec toGo{node.X - player.X, node.Z - player.Z};
        // Arrival is judged in plan first, and the height then decides the result: a player who
        // ends up a floor below the node fails at once instead of walking on.
        if (toGo.Length() < 0.2f) return std::abs(node.Y - player.Y) < 0.1f;
        // The arguments are x, then z, because yaw 0 faces along z: a node straight along x gives
        // 90 degrees. The player is changed in place, so the next call goes on from where this one
        // stopped.
        PlayerMotor::Step(player, {.MoveZ = 1, .Yaw = Degrees::FromRadians(std::atan2(toGo.X, toGo.Z))},
                          GameConfig::TickDt, world);
    }
    return false;
}

TEST(Monuments, PlacementsCrossTheWire) {
    const MonumentPlacement showcase{MonumentKind::Showcase, 1.5f, 7.2f, -90};
    ByteWriter writer;
    MonumentLayout::Write(writer, showcase);
    // One byte for the kind and three floats: 1 + 3 * 4 = 13.
    EXPECT_EQ(writer.Length(), 13u);
    // An unknown kind is written as it is and read back as a warehouse, whereas a NaN coordinate
    // makes the read throw. The reads below follow the order of the writes.
    MonumentLayout::Write(writer, {static_cast<MonumentKind>(5)});
    MonumentLayout::Write(writer, {.X = NaN});

    ByteReader reader(writer.Bytes());
    EXPECT_EQ(MonumentLayout::Read(reader), showcase);
    EXPECT_EQ(MonumentLayout::Read(reader).Kind, MonumentKind::Warehouse);
    EXPECT_THROW(MonumentLayout::Read(reader), MalformedData);
}

TEST(Warehouse, HasAllItsParts) {
    const MonumentLayout layout = Monuments::Build({MonumentKind::Warehouse, 100, 5, -50});
    EXPECT_EQ(layout.Boxes.size(), 263u);
    // One box fewer than above: not every box becomes a solid.
    EXPECT_EQ(layout.MakeSolids(-1).size(), 262u);
    EXPECT_EQ(layout.Features.size(), 131u);
    EXPECT_EQ(layout.Nodes.size(), 77u);
    EXPECT_EQ(layout.Edges.size(), 97u);
    EXPECT_EQ(layout.Posts.size(), 8u);
    EXPECT_EQ(std::ranges::count(layout.Loot, true, &MonumentCrate::Military), 4);
    // The approach starts 108 m before the centre: -50 - 108 = -158.
    EXPECT_EQ(layout.ApproachZ, -158.0f);
    for (const MonBox& box : layout.Boxes) ASSERT_TRUE(box.X0 < box.X1 && box.Y0 < box.Y1 && box.Z0 < box.Z1);

    std::vector<int> stepCounts;
    for (const MonFeature& feature : layout.Features) {
        // For stairs, Seed holds the number of steps.
        if (feature.Kind == MonFeatureKind::Stairs) stepCounts.push_back(feature.Seed);
    }
    EXPECT_EQ(stepCounts, (std::vector{6, 6, 6, 6, 16, 16, 25}));
}

TEST(Warehouse, FindsPathsAndNodes) {
    MonumentLayout layout = Monuments::Build({});
    // No edge leads to this node, so the search for it below must come back empty rather than loop
    // or throw.
    layout.Nodes.push_back({"unlinked"});
    // The order of the neighbours is checked too, and it isn't sorted.
    EXPECT_EQ(layout.Links()[0], (std::vector{3, 1, 2}));
    EXPECT_EQ(layout.Path(0, layout.Node("towerTop")), (std::vector{0, 2, 5, 4, 6}));
    EXPECT_EQ(layout.Path(4, 4), std::vector{4});
    EXPECT_FALSE(layout.Path(0, layout.Node("unlinked")));
    EXPECT_EQ(layout.Nearest(-26, 4.8f, 24.8f), layout.Node("mezz"));
    EXPECT_THROW(layout.Node("cellar"), std::invalid_argument);
}

TEST(Warehouse, APlayerWalksFromTheGateUpTheTowerAndOntoTheMezzanine) {
    Island island;
    island.Install(Monuments::FindWarehouseSite(island.Field));
    const MonumentLayout& layout = island.Layouts[0];
    for (const char* goal : {"towerWest", "mezz", "catE0"}) {
        // Each goal gets a new player at node 0. The path begins with that same node, so the first
        // walk ends without a step.
        MotorState player{.X = layout.Nodes[0].X, .Y = layout.Nodes[0].Y, .Z = layout.Nodes[0].Z};
        const std::vector<int> path = layout.Path(0, layout.Node(goal)).value();
        for (const int node : path)
            ASSERT_TRUE(WalkTo(player, layout.Nodes[node], island.World)) << layout.Nodes[node].Name;
    }
}

TEST(Monuments, InstallingLevelsAndClearsTheSite) {
    Island island;
    // A copy, not a reference: installing removes this ruin from the field's list, and its
    // position is still needed afterwards.
    const Ruin ruin = island.Field.Ruins()[0];
    island.Install({MonumentKind::Warehouse, ruin.X, 9, ruin.Z});
    const MonumentLayout& layout = island.Layouts[0];

    // Even at a corner of the site the ground is levelled to 0.05 below the placement's height of
    // 9.
    EXPECT_FLOAT_EQ(island.Field.Sample(layout.X0, layout.Z1), 8.95f);
    EXPECT_FALSE(Ruins::Covers(island.Field.Ruins(), ruin.X, ruin.Z, 0));
    // Installing has already cleared the scenery, so a second pass finds nothing to remove.
    EXPECT_EQ(Scenery::RemoveUnder(island.Field, nullptr, layout), 0);
    // A box over the whole site, tall enough to meet a prop at any height the island has there.
    const SolidPtr site = Solid::Box(SolidKind::Prop, 0, layout.X0, layout.X1, -100, 100, layout.Z0, layout.Z1);
    EXPECT_FALSE(island.World.AnyOverlap(*site, [](const Solid& solid) { return solid.Kind == SolidKind::Prop; }));
    EXPECT_EQ(island.World.Raycast({ruin.X, 50, ruin.Z + 15}, -Vec3::Up, 50).value().Solid->EntityId, -1);
}

TEST(Monuments, SitesAreDryApartAndRoundedToATenth) {
    // The ground is at 2.5, yet the site comes back at height 4; on the higher plain below, 7.25
    // becomes 7.2.
    EXPECT_EQ(Monuments::FindWarehouseSite(BareWorld(2.5f).Field),
              (MonumentPlacement{MonumentKind::Warehouse, 0, 4, 0}));
    const BareWorld plain(7.25f);
    const MonumentLayout warehouse[] = {Monuments::Build(Monuments::FindWarehouseSite(plain.Field))};
    EXPECT_EQ(warehouse[0].Place, (MonumentPlacement{MonumentKind::Warehouse, -4, 7.2f, -4}));
    // The showcase must leave at least 30 m beyond the warehouse's far edge.
    EXPECT_LE(warehouse[0].Z1 + 30, Monuments::Build(ShowcaseLayout::FindSite(plain.Field, warehouse)).Z0);
}

TEST(Showcase, ListsEveryExhibitInsideTheGallery) {
    using namespace ShowcaseLayout;
    using enum ExhibitType;
    // Counted instead of written as a number, so the expected total of items follows the row when
    // weapons are added to it.
    const auto weapons = static_cast<int>(std::ranges::count_if(DiyRow, WeaponAnchors::Has));
    for (const auto& [type, count] : {std::pair{Node, 23},
                                      {Foliage, 28},
                                      {ExhibitType::Structure, 19},
                                      {Vehicle, 3},
                                      {Animal, 5},
                                      {Guard, 1},
                                      {Character, 10},
                                      {Building, 36},
                                      {Item, 101 + weapons},
                                      {Wreck, 13}})
        EXPECT_EQ(std::ranges::count(Exhibits(), type, &Exhibit::Type), count) << NameOf(type);
    for (const Exhibit& exhibit : Exhibits()) {
        // Compares addresses: the lookup must return the entry of the table itself, so two
        // exhibits can't share a number.
        ASSERT_EQ(ByNumber(exhibit.Number), &exhibit);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // argument.
        ASSERT_TRUE((PlanRect{X0, X1, Z0, Z1}.Contains(exhibit.X, exhibit.Z))) << exhibit.Name;
    }
    EXPECT_EQ(ByNodeId(NodeIdBase + 1)->Name, "Хвойное дерево 1");
    EXPECT_EQ(ByNodeId(NodeIdBase + 1)->X, -39.0f);
    // Ids start one above the base and end at + 23, one for each of the 23 nodes counted above;
    // both neighbours of that span give null.
    EXPECT_EQ(ByNodeId(NodeIdBase), nullptr);
    EXPECT_EQ(ByNodeId(NodeIdBase + 24), nullptr);
    EXPECT_EQ(std::ranges::count(Exhibits(), "Стена (солома)", &Exhibit::Name), 1);
    EXPECT_EQ(Exhibits().back().X, 45.5f);
}

TEST(Showcase, HasTablesAMannequinAndSolidFoliage) {
    const MonumentLayout layout = Monuments::Build({MonumentKind::Showcase});
    EXPECT_EQ(layout.Boxes.size(), 5u);
    EXPECT_EQ(layout.Nodes.at(layout.Posts.at(0).Route.at(0)).X, 6.0f);

    const std::vector<SceneryProp> props = ShowcaseLayout::SolidFoliage(layout.Place, BareWorld(3).World);
    // Must hold before element 14 is read, hence ASSERT.
    ASSERT_EQ(props.size(), 18u);
    EXPECT_EQ(props[14].Model, 13);
    // Sunk 0.08 m into ground that is 3 m high.
    EXPECT_FLOAT_EQ(props[14].Y, 2.92f);
}

}  // namespace
}  // namespace OstrelKethra::Shared
