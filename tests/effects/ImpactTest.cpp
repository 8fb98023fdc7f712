/*
 * Checks where a hit ends up, which surface it counts as and what mark it leaves. The first tests
 * put a raw point and direction through ImpactSurfaces::Resolve against a wall, a slope, the sea
 * or a vehicle, and read the corrected point, normal and surface. Later ones go through WeaponFx
 * and count decals, and the last work on an ImpactDecals pool alone, adding marks, advancing its
 * time and reading the quads back.
 */
#include <gtest/gtest.h>

#include "effects/FxStage.h"
#include "effects/decals/ImpactDecals.h"
#include "net/client/ImpactSurfaces.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "support/MathChecks.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;

struct Impacts : SceneTest, FxStage {
    SurfaceHit Resolve(FxKind kind, Vector3 point, Vector3 incoming) const {
        return ImpactSurfaces::Resolve(Game, nullptr, kind, ToVec3(point), ToVec3(incoming));
    }

    // Its face is at z = 10.
    SolidPtr AddWall(SolidKind kind) { return AddBox({{0, GroundLevel, 10.5f}, {10, 10, 1}}, kind); }
};

TEST_F(Impacts, AHitNearAWallMovesOntoItAndTakesItsNormal) {
    AddWall(SolidKind::Structure);
    // The point is 0.4 short of the wall and travels 1 across for 2 ahead, so following the shot
    // to z = 10 moves it 0.2 in x. At 0.9 short it stays put, and a body hit stays put even at
    // 0.4.
    const SurfaceHit near = Resolve(FxKind::BulletWood, {0, 7, 9.6f}, {1, 0, 2});
    EXPECT_TRUE(Near(ToVector3(near.Point), {0.2f, 7, 10}, 1e-3f));
    EXPECT_TRUE(Near(ToVector3(near.Normal), Vector3::Back, 1e-3f));
    EXPECT_EQ(Resolve(FxKind::BulletWood, {0, 7, 9.1f}, Vector3::Forward).Point.Z, 9.1f);
    EXPECT_EQ(Resolve(FxKind::BulletBody, {0, 7, 9.6f}, Vector3::Forward).Point.Z, 9.6f);
}

TEST_F(Impacts, AHitOnASlopeLiesOnItNotInIt) {
    Shape([](float, float z) { return 50.0f + 0.5f * z; });
    for (const float depth : {0.0f, 0.3f}) {
        // The height is compared with the ground under the resolved point, not at z = 4, because a
        // sunk hit may move along its slanting path. A rise of 0.5 per metre gives the normal (0,
        // 1, -0.5) before scaling.
        const SurfaceHit hit = Resolve(FxKind::BulletDirt, Ground(0, 4) + Vector3::Down * depth, {0, -1, 1});
        EXPECT_NEAR(hit.Point.Y, Ground(0, hit.Point.Z).Y, 0.003f);
        EXPECT_TRUE(Near(ToVector3(hit.Normal), Vector3(0, 1, -0.5f).Normalized(), 1e-3f));
        EXPECT_EQ(hit.Surface, SurfaceKind::Grass);
    }
}

TEST_F(Impacts, AShotIntoTheSeaSplashesWhereItWentIn) {
    Shape([](float, float) { return -20.0f; });
    // Half a metre under the surface on a 45 degree path: going back 0.5 up also means 0.5 back in
    // z, hence the splash at z = 9.5.
    const SurfaceHit hit = Resolve(FxKind::BulletDirt, {0, -0.5f, 10}, {0, -1, 1});
    EXPECT_EQ(hit.Surface, SurfaceKind::Water);
    EXPECT_TRUE(Near(ToVector3(hit.Point), {0, 0, 9.5f}, 1e-4f));
    EXPECT_EQ(Resolve(FxKind::BulletDirt, {0, 0.1f, 10}, {}).Surface, SurfaceKind::Grass);

    AddWall(SolidKind::Structure);
    EXPECT_EQ(Resolve(FxKind::BulletWood, {0, 0.02f, 10}, Vector3::Forward).Surface, SurfaceKind::Wood);
}

TEST_F(Impacts, WhatWasStruckDecidesTheSurface) {
    const SolidPtr wall = AddWall(SolidKind::Monument);
    const auto surfaceOf = [&](FxKind kind) { return Resolve(kind, {0, 7, 10}, Vector3::Forward).Surface; };
    for (const auto& [tag, surface] : {std::pair{MonMat::Barrier, SurfaceKind::Stone},
                                       {MonMat::Cardboard, SurfaceKind::Wood},
                                       {MonMat{200}, SurfaceKind::Metal}}) {
        wall->Tag = static_cast<std::uint8_t>(tag);
        EXPECT_EQ(surfaceOf(FxKind::HitStructure), surface);
    }

    Game.Vehicles[1] = std::make_shared<ClientVehicle>();
    // Both points checked next are 2 m from the vehicle in z and 1 m above its position. The one
    // at z = 10 lies on the wall, which wins; the one at z = 6 has no wall near and counts as the
    // vehicle.
    Game.Vehicles[1]->State.Pos = {0, 6, 8};
    EXPECT_EQ(surfaceOf(FxKind::BulletMetal), SurfaceKind::Metal);
    EXPECT_EQ(Resolve(FxKind::BulletMetal, {0, 7, 6}, Vector3::Forward).Surface, SurfaceKind::Vehicle);
    wall->Kind = SolidKind::Vehicle;
    EXPECT_EQ(surfaceOf(FxKind::BulletWood), SurfaceKind::Vehicle);
}

TEST_F(Impacts, BulletsMarkBlowsDoNotAndBloodPoolsOnAnythingButAVehicle) {
    AddWall(SolidKind::Structure);
    Fx.Impact(FxKind::BulletStone, {0, 7, 10}, Vector3::Forward);
    EXPECT_EQ(Fx.DecalCount(), 0);
    Fx.BulletImpact(FxKind::BulletStone, {0, 7, 10}, Vector3::Forward);
    EXPECT_EQ(Fx.DecalCount(), 1);

    AddBox({{20, GroundLevel, 0}, {4, 2, 4}}, SolidKind::Vehicle);
    Fx.BulletImpact(FxKind::BulletBody, {20, 7, 0}, Vector3::Forward);
    EXPECT_EQ(Fx.DecalCount(), 1);
    // The count is cumulative: the body hit on the vehicle left it at 1, and this one, clear of
    // the box that ends at x = 22, raises it to 2.
    Fx.BulletImpact(FxKind::BulletBody, {30, 7, 0}, Vector3::Forward);
    EXPECT_EQ(Fx.DecalCount(), 2);
}

struct Decals : SceneTest {
    void Mark(DecalLook look, float x) { Pool.Add(look, {x, 0, 0}, Vector3::Up, 0.3f, Color::White); }
    // A slot owns four corners in a row, and the middle of two opposite ones is the mark's centre
    // however the quad is turned.
    float XOfSlot(int slot) const {
        return (Pool.Quads().Positions[slot * 4].X + Pool.Quads().Positions[slot * 4 + 2].X) * 0.5f;
    }

    ImpactDecals Pool;
};

TEST_F(Decals, TheSixtyFifthReplacesTheOldest) {
    for (int i = 0; i < 64; ++i) Mark(DecalLook::MetalHole, static_cast<float>(i));
    Mark(DecalLook::MetalHole, 0.05f);  // Into the first hole, which makes that the newest.
    // Slot 0 has just been renewed, so slot 1 is now the oldest and takes this mark. The wood hole
    // at the same place has another look, so it is not merged but takes slot 2, and None adds
    // nothing, which leaves slot 3 at x = 3.
    Mark(DecalLook::MetalHole, 100.0f);
    Mark(DecalLook::WoodHole, 100.0f);
    Mark(DecalLook::None, 200.0f);
    Pool.Update(0.0f, {});
    EXPECT_EQ(Pool.Count(), 64);
    for (const auto& [slot, x] : {std::pair{0, 0.05f}, {1, 100.0f}, {2, 100.0f}, {3, 3.0f}})
        EXPECT_NEAR(XOfSlot(slot), x, 1e-3f);
}

TEST_F(Decals, BloodDarkensAndIsHalfFadedAtFortyTwoSeconds) {
    Mark(DecalLook::Blood, 0.0f);
    Pool.Update(10.0f, {});
    EXPECT_NEAR(Pool.Quads().ColorAt(0).R, 0.8f, 1e-5f);
    EXPECT_NEAR(Pool.Quads().ColorAt(0).G, 0.85f, 1e-5f);
    // Ages add up across the updates: 10 + 32 = 42 seconds for the half fade, and 3 more make 45,
    // by which time the mark is gone.
    Pool.Update(32.0f, {});
    EXPECT_NEAR(Pool.Quads().ColorAt(0).A, 0.5f, 1e-5f);
    Pool.Update(3.0f, {});
    EXPECT_EQ(Pool.Count(), 0);
}

}  // namespace
}  // namespace OstrelKethra::Client
