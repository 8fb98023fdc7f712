/*
 * Checks the aiming, targeting and damage arithmetic of turrets and guards. One aim runs through
 * the first test: it is computed toward a point, clamped to the cone and then chased in timed
 * steps. The other checks stand alone and need no order.
 */
#include <gtest/gtest.h>

#include "shared/defenders/GuardRules.h"
#include "shared/defenders/TurretRules.h"

namespace OstrelKethra::Shared {
namespace {

TEST(TurretRules, TurnsTheShortWayAndStaysInItsCone) {
    EXPECT_EQ(TurretRules::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_EQ(TurretRules::DeltaAngle(0.0f, -180.0f), 180.0f);
    EXPECT_TRUE(TurretRules::InCone(0.0f, 300.0f, -40.0f));
    EXPECT_FALSE(TurretRules::InCone(0.0f, 61.0f, 0.0f) || TurretRules::InCone(0.0f, 0.0f, 31.0f));

    // The target lies toward -X and steeply up, at yaw 270 and about 79 degrees of climb, so both
    // angles end on the cone's limits. Up is negative pitch.
    const TurretRules::Angles wanted = TurretRules::ClampToCone(0.0f, TurretRules::AimAt({}, {-1.0f, 5.0f, 0.0f}));
    EXPECT_EQ(wanted.Yaw, 300.0f);
    EXPECT_EQ(wanted.Pitch, -40.0f);

    TurretRules::Angles aim;
    EXPECT_FALSE(TurretRules::Traverse(aim, wanted, 0.1f));
    EXPECT_FLOAT_EQ(aim.Yaw, 346.0f);
    EXPECT_FLOAT_EQ(aim.Pitch, -9.0f);
    // The first 0.1 s covered 14 degrees of yaw and 9 of pitch. At that pace 0.32 s more leaves
    // about 1 and 2 degrees to go, so true means near enough, not equal.
    EXPECT_TRUE(TurretRules::Traverse(aim, wanted, 0.32f));
}

TEST(TurretRules, SparesFriendsAndTheHarmless) {
    EXPECT_FALSE(TurretRules::ShootsPlayer(TurretRelation::Group, true, 0));
    EXPECT_FALSE(TurretRules::ShootsPlayer(TurretRelation::Stranger, false, TurretRules::FlagPeaceful));
    // Under the peaceful flag the second argument decides whether a stranger is shot at.
    EXPECT_TRUE(TurretRules::ShootsPlayer(TurretRelation::Stranger, true, TurretRules::FlagPeaceful));
    EXPECT_FALSE(TurretRules::ShootsAnimal(AnimalKind::Deer, false, TurretRules::DefaultSettings));
    EXPECT_TRUE(TurretRules::ShootsAnimal(AnimalKind::Wolf, false, TurretRules::DefaultSettings));
}

TEST(GuardRules, DamageAndSpread) {
    EXPECT_FLOAT_EQ(GuardRules::BulletDamage(60.0f, true), 5.4f);
    EXPECT_FLOAT_EQ(GuardRules::BulletDamage(200.0f, false), 2.7f);
    EXPECT_FLOAT_EQ(GuardRules::Absorb(10.0f, false, false, false), 3.0f);
    EXPECT_FLOAT_EQ(GuardRules::Absorb(10.0f, true, true, false), 5.0f);
    EXPECT_FLOAT_EQ(GuardRules::Absorb(10.0f, false, true, true), 7.0f);
    EXPECT_FLOAT_EQ(GuardRules::Spread(20.0f, true, 1.0f), 8.4f);
    EXPECT_FLOAT_EQ(TurretRules::Spread(20.0f, false, 0.6f), 3.05f);
}

}  // namespace
}  // namespace OstrelKethra::Shared
