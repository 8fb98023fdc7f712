// How far a swing reaches a tree, against what the player is shown: beyond the reach the game says "too far", and
// there no wood may come either.
#include <gtest/gtest.h>

#include "shared/core/Gathering.h"
#include "shared/world/building/StructureSolids.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

class SwingReach : public testing::Test {
protected:
    // A tree with open level ground south of it, where the player can stand at any of the tested distances.
    NodeSpawn OpenTree() {
        const Island& land = Game.State().Land;
        for (const NodeSpawn& node : land.Nodes) {
            if (node.Kind != NodeKind::Tree || PlanDistance({node.X, 0, node.Z}, land.Spawn) > 120) continue;
            const auto fits = [&](float distance) {
                const Vec3 feet = land.OnTerrain(node.X, node.Z - distance);
                return land.Collision.FitsPlayer(feet.X, feet.Y + 0.05f, feet.Z) && std::abs(feet.Y - node.Y) < 0.3f;
            };
            if (fits(2.0f) && fits(2.5f)) return node;
        }
        throw std::runtime_error("no tree in the open");
    }

    // Stands the player south of the trunk, `gap` metres from its bark at eye height, and swings a rock once.
    int WoodFromSwingAt(const NodeSpawn& tree, float gap) {
        Player& player = Game.PlayerOf(Anna);
        player.PlaceAt(Game.State().Land.OnTerrain(tree.X, tree.Z - (gap + Build::TreeRadius)));
        Game.Run(0.8f);
        Anna.LookAt(Vec3(tree.X, player.Eye().Y, tree.Z));
        Game.Run(0.2f);
        const int before = Anna.Count(ItemId::Wood);
        Anna.Client.SendAction(Anna.SlotOf(ItemId::Rock));
        Game.Run(1.0f);
        return Anna.Count(ItemId::Wood) - before;
    }

    LocalServer Game;
    Guest& Anna = Game.Join("Anna", false);
};

TEST_F(SwingReach, GathersWithinTheReachTheHintKeepsToAndNothingBeyond) {
    const NodeSpawn tree = OpenTree();
    const float reach = Gathering::WorldReach(ItemId::Rock, Items::Get(ItemId::Rock).Range);
    ASSERT_GE(Anna.SlotOf(ItemId::Rock), 0);
    EXPECT_GT(WoodFromSwingAt(tree, reach - 0.1f), 0);
    EXPECT_EQ(WoodFromSwingAt(tree, reach + 0.08f), 0) << "a swing the player is told is too far gathered wood";
}

}  // namespace
}  // namespace OstrelKethra::DevServer
