/*
 * Checks which way a chute's sheet is laid beside its crate, given the solids around it. Each test
 * puts boxes into a flat world, then asks for a side with a preferred direction and compares the
 * answer with the free room.
 */
#include "worldview/airdrops/ChuteSide.h"

#include <gtest/gtest.h>

#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {
namespace {

constexpr int CrateId = 7;
const Vector3 Crate{10, 0, 10};

class ChuteSideTest : public testing::Test {
protected:
    // A car-sized box with its middle `offset` from the crate.
    void Wreck(Vector3 offset) {
        // For an offset of 4 along X the box spans X 12 to 16 and Z 9 to 11. Its id, 50, differs
        // from CrateId, so it counts as an obstacle.
        const Vector3 at = Crate + offset;
        World.Add(Solid::Box(SolidKind::Structure, 50, at.X - 2, at.X + 2, 0, 1.4f, at.Z - 1, at.Z + 1));
    }

    // World is built from Flat, so Flat must be declared first.
    HeightField Flat{[](float, float) { return 0.0f; }};
    CollisionWorld World{Flat};
};

TEST_F(ChuteSideTest, TheSheetKeepsItsWayOnClearGroundBesideItsOwnCrate) {
    World.Add(Solid::Box(SolidKind::Structure, CrateId, 9, 11, 0, 1.7f, 9, 11));
    EXPECT_EQ(ChuteSide::Choose(&World, Crate, CrateId, Vector3::Right), Vector3::Right);
    EXPECT_EQ(ChuteSide::Choose(nullptr, Crate, CrateId, Vector3::Right), Vector3::Right);
}

TEST_F(ChuteSideTest, TheSheetTurnsAwayFromAWreckBesideTheCrate) {
    Wreck({4, 0, 0});
    const Vector3 side = ChuteSide::Choose(&World, Crate, CrateId, Vector3::Right);
    EXPECT_NEAR(side.Length(), 1, 1e-5f);
    EXPECT_LT(side.X, -0.5f);
    const Vector3 middle = Crate + side * ChuteSide::Slide;
    // Straight away from the wreck, a slide of more than 3 is enough: 4 + 3 = 7.
    EXPECT_GT(Vector3::Distance(middle, Crate + Vector3{4, 0, 0}), 7);
}

TEST_F(ChuteSideTest, WhereEveryWayIsCrowdedTheSheetTakesTheLeastCrowded) {
    for (const Vector3 offset : {Vector3{6, 0, 0}, Vector3{-6, 0, 0}, Vector3{0, 0, 6}, Vector3{0, 0, -6}})
        Wreck(offset);
    // Both extra wrecks lie towards negative X, which leaves positive X the least crowded, though
    // a wreck stands there too and another way was preferred.
    Wreck({-6, 0, 3});
    Wreck({-3, 0, -6});
    const Vector3 side = ChuteSide::Choose(&World, Crate, CrateId, Vector3::Forward);
    EXPECT_GT(side.X, 0.99f);
}

}  // namespace
}  // namespace OstrelKethra::Client
