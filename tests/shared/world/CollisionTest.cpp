/*
 * Tests the collision world against small hand-made scenes: shape measurements, standing and
 * stepping, pushes, area and line queries, and rays. A BareWorld supplies ground at height 0 and
 * helpers that add solids, and these return the pointer that the world shares, so a test can
 * change a solid in place afterwards. ResolveMove and PushCircle move the x and z they are given,
 * which is why those are set anew between calls. The last tests cover calls from several threads
 * and extreme numbers.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include "shared/world/collision/Aim.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Shared {
namespace {

constexpr float Step = CollisionWorld::DomeStep;

std::vector<PlanVec> UnitSquare(float x) {
    return {{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}};
}

// Rises from 0 at x = 0 to 2 at x = 4. It is listed clockwise, which Hull must mend.
SolidPtr Ramp() {
    // The 0.5 is the rise of the top plane per metre of X: over the 4 m length it reaches the
    // given top of 2.
    SolidPtr ramp = Solid::Hull(SolidKind::Structure, 1, {{0, -1}, {0, 1}, {4, 1}, {4, -1}}, 0, 2, {{0, 0.5f, 0}});
    ramp->Platform = true;
    return ramp;
}

SolidPtr Animal(float x, float mass) {
    SolidPtr body = Solid::Cylinder(SolidKind::Animal, 1, x, 0, 0.5f, 0, 1);
    body->Mass = mass;
    return body;
}

TEST(Solid, MeasuresPolygons) {
    // The nearest corner is (1, 1), at 3 and 4 from the point, hence the distance 5 and the
    // direction (0.6, 0.8).
    const PolyContact outside = Solid::PolyDistance(UnitSquare(0), 4, 5);
    EXPECT_FLOAT_EQ(outside.Distance, 5.0f);
    EXPECT_EQ(outside.Normal, (PlanVec{0.6f, 0.8f}));
    const PolyContact inside = Solid::PolyDistance(UnitSquare(0), 0.75f, 0.5f);
    // Inside, the distance is negative and tells how deep the point lies below the closest edge,
    // here x = 1.
    EXPECT_FLOAT_EQ(inside.Distance, -0.25f);
    EXPECT_EQ(inside.Nearest, (PlanVec{1, 0.5f}));

    EXPECT_FALSE(Solid::PolysOverlap(UnitSquare(0), UnitSquare(1), 0.01f));
    // The squares share a strip of 0.02, more than the 0.01 of slack. Sharing an edge, as above,
    // is not an overlap.
    EXPECT_TRUE(Solid::PolysOverlap(UnitSquare(0), UnitSquare(0.98f), 0.01f));
}

TEST(CollisionWorld, StepsOntoWhatIsLowEnough) {
    struct Case {
        float Top;
        bool Platform, LowStep, Blocks;
    };
    // The rows come in pairs around three limits: a bare solid blocks somewhere between 0.005 and
    // 0.02, a low step between 0.3 and 0.4, and another platform between 0.79 and 0.81.
    for (const Case& box : {Case{0.005f, false, false, false},
                            {0.02f, false, false, true},
                            {0.3f, true, true, false},
                            {0.4f, true, true, true},
                            {0.79f, true, false, false},
                            {0.81f, true, false, true}}) {
        BareWorld ground;
        const SolidPtr solid = ground.AddBox({-1, 1, -1, box.Top, -1, 1});
        solid->Platform = box.Platform;
        solid->LowStep = box.LowStep;
        float x = 0, z = 0;
        ground.World.ResolveMove(x, z, 0, 1.8f, Step);
        // A blocked body starts at the centre, equally far from four faces, and leaves by -X: the
        // face at -1 plus its radius of 0.35.
        EXPECT_EQ(x, box.Blocks ? -1.35f : 0.0f) << box.Top;
        EXPECT_EQ(ground.World.GroundHeight(0, 0, 0), box.Platform && !box.Blocks ? box.Top : 0.0f) << box.Top;
    }
}

TEST(CollisionWorld, ARampCarriesAtItsFootAndBlocksAtItsHead) {
    BareWorld ground;
    ground.Add(Ramp());
    const SurfacePoint support = ground.World.Ground(1, 0, 0, 0.35f, Step);
    EXPECT_EQ(support.Height, 0.5f);
    EXPECT_EQ(support.Slope, (PlanVec{0.5f, 0}));

    float x = 1, z = 1.1f;
    ground.World.ResolveMove(x, z, 0, 1.8f, Step);
    // The body overlaps the ramp's side at z = 1, but at x = 1 the ramp is just 0.5 high and can
    // be stepped on. At x = 3 it is 1.5 high and pushes the body out to 1 + 0.35.
    EXPECT_EQ(z, 1.1f);
    x = 3;
    ground.World.ResolveMove(x, z, 0, 1.8f, Step);
    EXPECT_FLOAT_EQ(z, 1.35f);
}

TEST(CollisionWorld, RocksCarryOnlyWhereTheyAreLowAndGentle) {
    BareWorld ground;
    ground.Add(Solid::Rock(SolidKind::Node, 1, 0, 0, 1, 0, 0.95f));
    const CollisionWorld& world = ground.World;
    EXPECT_EQ(world.Ground(0, 0, 0, 0.35f, Step).Height, 0.0f);
    // The same top, 0.95 up, is out of reach for a walking step and within reach for a jump.
    EXPECT_EQ(world.Ground(0, 0, 0, 0.35f, CollisionWorld::DomeJumpStep).Height, 0.95f);
    // GroundHeight leaves the rock out even for feet that are above its top.
    EXPECT_EQ(world.GroundHeight(0, 0, 1), 0.0f);
    EXPECT_EQ(world.Ground(1.3f, 0, 0, 0.35f, Step).Height, 0.0f);
    // The centre at 1.3 is past the rim at 1, but the foot circle of 0.35 still reaches the rock.
    // Its surface is so steep there that the Ground call above gives no support.
    EXPECT_LT(world.RockUnder(1.3f, 0, 0.35f, 1).Slope.X, -1.4f);
}

TEST(CollisionWorld, APushedCircleReportsTheHeaviestBodyUnlessAWallHoldsIt) {
    BareWorld ground;
    ground.Add(Animal(-0.8f, 50));
    const SolidPtr heavy = ground.Add(Animal(0.8f, 200));
    const auto push = [&](bool skipBodies) {
        // Each push starts from the origin again, so the results do not depend on the pushes
        // before.
        float x = 0, z = 0;
        return ground.World.PushCircle(x, z, {.Y0 = 0, .Y1 = 1, .Radius = 0.5f, .SkipBodies = skipBodies});
    };
    // Both animals overlap the circle by 0.2, so depth cannot decide between them; mass does.
    EXPECT_EQ(push(false).Movable, heavy.get());
    EXPECT_FALSE(push(true));

    ground.AddBox({-2, 2, 0, 2, 0.4f, 1});
    // The wall overlaps the circle by just 0.1, less than the animals do, and still rules out a
    // movable body in the result.
    EXPECT_EQ(push(false).Movable, nullptr);
    EXPECT_EQ(push(true).Normal, (PlanVec{0, -1}));
}

TEST(CollisionWorld, MeetsASolidOnceHoweverManyCellsListIt) {
    BareWorld ground;
    const SolidPtr body = ground.AddBox({-7, 7, 0, 1, -7, 7});
    body->Boxed = true;
    std::array<Solid*, 4> found{};
    const Aabb area{-10, 10, 0, 1, -10, 10};
    EXPECT_EQ(ground.World.Bodies(area, 0, found), 1);
    // The id passed in is left out, so a body can ask about its surroundings without finding
    // itself.
    EXPECT_EQ(ground.World.Bodies(area, body->EntityId, found), 0);
    // Walks along a segment, each way and across, meet it once too.
    const auto countAlong = [&](PlanVec from, PlanVec to) {
        return ground.World.CountAlong(
            from, to, [](const Solid&) { return 0.0f; }, 1);
    };
    for (const auto& [from, to] : {std::pair{PlanVec{-20, 0}, PlanVec{20, 0}},
                                   {{20, 0}, {-20, 0}},
                                   {{-20, 20}, {20, -20}},
                                   {{15, 15}, {-15, -15}}})
        EXPECT_EQ(countAlong(from, to), 1) << from.X << ", " << from.Z;
    // A query may ask the world again while it runs.
    const auto bodiesAt = [&](const Solid&) { return ground.World.Bodies(area, 0, found) == 1 ? 0.0f : -1.0f; };
    EXPECT_EQ(ground.World.CountAlong({-20, 0}, {20, 0}, bodiesAt, 1), 1);

    const auto any = [](const Solid&) { return true; };
    // The box is the only solid in the world, so this shows that a solid does not overlap itself.
    // The ramp below is tested without being added.
    EXPECT_FALSE(ground.World.AnyOverlap(*body, any));
    EXPECT_TRUE(ground.World.AnyOverlap(*Ramp(), any));
    ground.World.Remove(body);
    EXPECT_FALSE(ground.World.AnyOverlap(*Ramp(), any));
}

// Queries keep nothing in the world, so threads may ask at once: each still meets a solid once.
TEST(CollisionWorld, AnswersManyThreadsAtOnce) {
    BareWorld ground;
    for (const float x : {-30.0f, -10.0f, 10.0f, 30.0f}) ground.AddBox({x - 7, x + 7, 0, 1, -7, 7})->Boxed = true;
    const Aabb area{-40, 40, 0, 1, -10, 10};
    std::atomic<int> wrong = 0;
    const auto ask = [&] {
        std::array<Solid*, 8> found{};
        for (int i = 0; i < 2000; ++i) {
            // The boxes are 6 m apart, so a right answer is exactly 4. The result buffer belongs
            // to the thread, and errors go to an atomic counter that is checked once at the end.
            if (ground.World.Bodies(area, 0, found) != 4) ++wrong;
            if (ground.World.CountAlong(
                    {-40, 0}, {40, 0}, [](const Solid&) { return 0.0f; }, 1) != 4)
                ++wrong;
        }
    };
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back(ask);
    // Destroying a jthread joins it, so the counter is read after the last thread has finished.
    threads.clear();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(CollisionRays, HitEachShape) {
    const SolidPtr capsules = Solid::Cylinder(SolidKind::Vehicle, -1, 2, 0, 2, 0, 2);
    capsules->Circles = {{2, -1, 2, 1, 0.5f}};
    const std::pair<SolidPtr, float> cases[] = {
        {Solid::Box(SolidKind::Prop, 0, 1, 2, 0, 2, -1, 1), 6.0f},
        {Solid::Cylinder(SolidKind::Node, 1, 2, 0.9f, 1, 0, 2), 6.0f},  // By its bounds.
        {Solid::Rock(SolidKind::Node, 1, 2, 0, 1, 0.4f, 1.4f), 6.2f},
        {Solid::Ridge(SolidKind::Prop, 0, 2, 0, 3, 0, 1, 1, 0.4f, 1.4f), 5.2f},
        {Ramp(), 7.0f},
        {capsules, 6.5f},
    };
    for (const auto& [solid, distance] : cases) {
        // The rays run at height 1 from x = -5, so the distance is the x of the hit plus 5. The
        // ramp is 1 high at x = 2 and gives 7. The rock's dome, 0.6 above its base, has narrowed
        // to 0.8 and is met at x = 1.2. The capsule counts with its own radius of 0.5, not with
        // the cylinder of radius 2 around it.
        EXPECT_NEAR(CollisionWorld::RaySolid(*solid, {-5, 1, 0}, Vec3::Right).value_or(-1), distance, 1e-4f);
        // At 2.5 the ray passes above the highest of these shapes, which ends at 2.
        EXPECT_FALSE(CollisionWorld::RaySolid(*solid, {-5, 2.5f, 0}, Vec3::Right));
    }
    EXPECT_EQ(CollisionWorld::RaySolid(*capsules, {2, 5, 0}, -Vec3::Up), 3.0f);
}

TEST(CollisionRays, FiltersChooseWhatCanBeHit) {
    BareWorld ground;
    // The rays go toward -X, so x is the face they meet first, and the expected distance is -x.
    const auto wallAt = [&](float x) { return ground.AddBox({x - 1, x, 0, 2, -1, 1}); };
    wallAt(0.5f);  // Around the origin.
    wallAt(-3)->Kind = SolidKind::Animal;
    wallAt(-7)->Enabled = false;
    wallAt(-13)->SeeThrough = true;
    const SolidPtr wall = wallAt(-20);

    const Vec3 eye{0, 1, 0};
    const auto cast = [&](float reach, RayFilter filter) {
        return ground.World.Raycast(eye, -Vec3::Right, reach, filter);
    };
    // The solid around the eye and the animal at 3 are passed over by each of these filters. Which
    // of the farther walls counts then depends on the filter: the disabled one, the see-through
    // one or the solid one.
    EXPECT_EQ(cast(50, RayFilter::TouchOpenDoors).value().Distance, 7.0f);
    EXPECT_EQ(cast(50, RayFilter::Enabled).value().Distance, 13.0f);
    EXPECT_EQ(cast(20, RayFilter::BlockersOnly).value().Point(), Vec3(-20, 1, 0));
    EXPECT_FALSE(cast(19.9f, RayFilter::BlockersOnly));

    EXPECT_FALSE(ground.World.LineOfSight(eye, {-20.5f, 1, 0}, nullptr));
    // The target point lies inside the wall itself, so the wall must be named as the one to
    // ignore. The see-through and the disabled wall do not block sight.
    EXPECT_TRUE(ground.World.LineOfSight(eye, {-20.5f, 1, 0}, wall.get()));
    EXPECT_TRUE(ground.World.SegmentBlocked(eye, {-13.5f, 1, 0}, 0.4f));
    // The last argument shortens the segment. From 13.5, taking off 0.4 leaves 13.1, past the face
    // at 13; taking off 0.6 leaves 12.9, short of it.
    EXPECT_FALSE(ground.World.SegmentBlocked(eye, {-13.5f, 1, 0}, 0.6f));
}

TEST(CollisionRays, FindTheTerrainAtTheFirstHalfMetreBelowIt) {
    const BareWorld ground;
    const RayHit hit = ground.World.Raycast({0, 1, 0}, Aim::Direction(90, 45), 10).value();
    EXPECT_EQ(hit.Solid, nullptr);
    // The ray truly crosses the ground after about 1.41 m. The terrain is sampled each half metre,
    // so the first sample below it, at 1.5, is reported.
    EXPECT_EQ(hit.Distance, 1.5f);
    EXPECT_GT(hit.X, 1.0f);
}

TEST(CollisionWorld, EveryQueryEndsForEveryFloat) {
    BareWorld ground;
    ground.Add(Ramp());
    const CollisionWorld& world = ground.World;
    // No results are checked in this loop, as it is enough that each call returns. The bounds can
    // be NaN or infinite here, and for a negative value the lower one exceeds the upper.
    for (const float odd : {NaN, Infinity, -Infinity, MaxFloat, -1e12f}) {
        const SolidPtr vast = ground.AddBox({-odd, odd, 0, 1, -odd, odd});
        float x = odd, z = odd;
        world.ResolveMove(x, z, 0, 1.8f, Step);
        x = z = 0;
        world.PushCircle(x, z, {.Y0 = 0, .Y1 = 1, .Radius = odd});
        world.Ground(odd, 0, odd, odd, Step);
        world.Raycast({odd, 1, odd}, Vec3::Right, Infinity);
        world.Raycast({0, 5, 0}, {odd, 1, 0}, odd);
        world.SegmentBlocked({0, 5, 0}, {odd, 5, 0}, 0);
        world.CountAlong(
            {}, {odd, 0}, [](const Solid&) { return 0.0f; }, 1);
        ground.World.Remove(vast);
        // A count of 1 means that the world let go of the solid everywhere it was listed, however
        // odd its bounds were.
        EXPECT_EQ(vast.use_count(), 1);
    }
}

}  // namespace
}  // namespace OstrelKethra::Shared
