/*
 * Checks the shapes of trees, bushes and rocks, and the weak spot that moves over their surface.
 * The sample nodes stand at the origin, so distances and angles can be read straight from the
 * coordinates. Angles run from z towards x, which is why a direction is given as its sine, then
 * its cosine.
 */
#include <gtest/gtest.h>

#include <bit>

#include "shared/world/nodes/WeakSpot.h"

namespace OstrelKethra::Shared {
namespace {

constexpr NodeSpawn Tree{1, NodeKind::Tree};
constexpr NodeSpawn Bush{2, NodeKind::Bush};
constexpr NodeSpawn Rock{3, NodeKind::Stone};
constexpr NodeSpawn BrokenRock{.Id = 4, .Kind = NodeKind::Metal, .Layer = 1};

TEST(NodeShape, RocksHaveTheServersSizesToTheBit) {
    // Three of these patterns are a step or two away from the nearest float to a round decimal:
    // the first is just under 1.2, not 1.2 itself. Reordering the arithmetic can change them.
    EXPECT_EQ(std::bit_cast<uint32_t>(NodeShape::Rock(Rock).Radius), 0x3F999999u);
    EXPECT_EQ(std::bit_cast<uint32_t>(NodeShape::Rock(BrokenRock).Radius), 0x3F75C28Fu);
    EXPECT_EQ(std::bit_cast<uint32_t>(NodeShape::Rock(BrokenRock).Top), 0x3F666668u);
    EXPECT_EQ(std::bit_cast<uint32_t>(NodeShape::Base(BrokenRock)), 0xBF28F5C2u);
}

TEST(NodeShapes, RaysLandOnTheSurface) {
    const Vec3 origin{-3, 0.5f, 0};
    for (const NodeSpawn& node : {Tree, Bush, Rock, BrokenRock}) {
        // The ray starts 3 m from the axis, so it travels 3 minus the radius at its own height,
        // 0.5.
        EXPECT_NEAR(NodeShapes::Raycast(node, origin, Vec3::Right, 0, 5, 0).value(), 3 - NodeShapes::Radius(node, 0.5f),
                    1e-3f);
        EXPECT_FALSE(NodeShapes::Raycast(node, origin, Vec3::Right, 0, 1, 0));
        EXPECT_FALSE(NodeShapes::Raycast(node, origin, -Vec3::Right, 0, Infinity, 0));
        EXPECT_GT(NodeShapes::Normal(node, Pi / 2, 0.5f).X, 0.5f);
    }
    EXPECT_FALSE(NodeShapes::Raycast(Tree, {-3, 8, 0}, Vec3::Right, 0, 5, 0));
    // From inside the rock the ray meets the surface on its way out.
    EXPECT_FLOAT_EQ(NodeShape::Ray(Rock, Vec3::Zero, Vec3::Up).value(), NodeShape::SurfaceAt(Rock, 0, 0));
}

TEST(WeakSpot, WandersInShortHopsOnTheGatherersSide) {
    constexpr float Toward = 3.1f;  // By the seam of the angles.
    for (const NodeSpawn& node : {Tree, Rock, BrokenRock}) {
        const HeightRange band = WeakSpot::Band(node);
        SurfaceSpot spot = WeakSpot::Pick(node, 0, Toward);
        // A plain difference is enough only while the angle isn't wrapped at pi, about 3.1416,
        // just past Toward.
        EXPECT_LE(std::abs(spot.Angle - Toward), WeakSpot::Spread);
        spot = WeakSpot::PickNear(node, 1, spot, Toward);
        for (int seq = 2; seq < 50; ++seq) {
            const SurfaceSpot next = WeakSpot::PickNear(node, seq, spot, Toward);
            // Each hop is between 0.24 and 0.46 m in a straight line, long enough to notice and
            // short enough to follow.
            ASSERT_NEAR((WeakSpot::Position(node, next) - WeakSpot::Position(node, spot)).Length(), 0.35f, 0.11f);
            ASSERT_TRUE(WeakSpot::FacesPoint(node, next.Angle, std::sin(Toward), std::cos(Toward),
                                             WeakSpot::FacingOf(node.Kind)));
            ASSERT_TRUE(next.Height >= band.Min && next.Height <= band.Max);
            spot = next;
        }
    }
}

TEST(WeakSpot, IsStruckOnlyAheadAndWithinReach) {
    // Angle pi is the side towards -z, facing a gatherer who stands at z = -2 and looks along +z.
    const SurfaceSpot spot{Pi, 1};
    EXPECT_TRUE(WeakSpot::IsHit(Tree, spot, {0.2f, 1, -2}, Vec3::Forward, 2, 0));
    EXPECT_FALSE(WeakSpot::IsHit(Tree, spot, {0.3f, 1, -2}, Vec3::Forward, 2, 0));
    EXPECT_FALSE(WeakSpot::IsHit(Tree, spot, {0, 1, -2}, Vec3::Forward, 1.5f, 0));
    // This start is inside the trunk and already past the spot, which is then behind.
    EXPECT_FALSE(WeakSpot::IsHit(Tree, spot, {0, 1, -0.1f}, Vec3::Forward, 2, 0));
    // The point is 0.3 m above the spot and counts only thanks to the slack.
    EXPECT_TRUE(WeakSpot::IsHitAt(Tree, spot, {0, 1.3f, -0.2f}, WeakSpot::ServerSlack));
}

}  // namespace
}  // namespace OstrelKethra::Shared
