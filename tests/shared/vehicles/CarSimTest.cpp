/*
 * Drives simulated cars over a small test world and checks their motion, damage and contacts. A
 * ProvingGround holds the vehicle's state and its collision world; a test changes these, calls Run
 * with a time and an input, and reads State, the contact report Met and the damage that Run
 * returns. State carries over from one Run to the next, so the calls within a test form one
 * continuous drive. The last test replays such a drive, for the copter too, and compares the final
 * states.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "shared/vehicles/BoxContact.h"
#include "shared/vehicles/BuggySim.h"
#include "support/NearVec3.h"
#include "support/ProvingGround.h"

namespace OstrelKethra::Shared {
namespace {

using enum VehicleKind;

// A standing truck as others collide with it.
SolidPtr ParkTruck(CollisionWorld& world, float z) {
    const VehicleDef& def = VehicleDefs::Get(Truck);
    const VehicleSim::BodyBox box = VehicleSim::BoxOf(VehicleState::At(0, 0, z, 0), def);
    // The cylinder is the outer bound, as wide as the truck's farthest reach; the box fields below
    // give the real outline within it. The X parts of centre and facing keep their defaults,
    // because the truck stands at x = 0 and faces +Z.
    SolidPtr truck = Solid::Cylinder(SolidKind::Vehicle, -2, 0, z, VehicleDefs::Reach(def), ProvingGround::Level,
                                     ProvingGround::Level + 2);
    truck->Mass = def.Mass;
    truck->YawInertia = def.Inertia.Y;
    truck->Boxed = true;
    truck->BoxZ = box.Z;
    truck->BoxFZ = box.FZ;
    truck->BoxHL = box.HalfLength;
    truck->BoxHW = box.HalfWidth;
    truck->ComZ = z;
    world.Add(truck);
    // The world holds the same object, so a test can still change the truck, as with Driven, after
    // it was added.
    return truck;
}

TEST(CarSim, CarsSettleAtTheirRideHeightAndReachTheirTopSpeed) {
    for (const auto& [kind, height, topSpeed] : {std::tuple(Buggy, 0.72f, 19.5f), std::tuple(Truck, 0.95f, 12.4f)}) {
        ProvingGround car(kind);
        // The car is dropped from a little above its rest height, far back on the field. In 25 s
        // at 19.5 it covers less than 490 m and ends near z = 100, well short of the edge at 397.
        car.State.Pos += {0, 0.3f, -390};
        EXPECT_EQ(car.Run(5), 0);
        EXPECT_NEAR(car.Height(), height, 0.01f);
        EXPECT_LT(car.State.Speed(), 0.01f);

        EXPECT_EQ(car.Run(25, {.Throttle = 1}), 0);
        EXPECT_NEAR(car.State.Vel.Z, topSpeed, 0.1f);
        car.Run(6, {.Throttle = -1});
        EXPECT_LT(car.State.Vel.Z, -4) << "it brakes, then reverses";
    }
}

TEST(CarSim, SteeringTurnsAndDriftingTurnsWithoutThrottle) {
    ProvingGround buggy(Buggy);
    buggy.Run(1.5f, {.Throttle = 0.6f, .Steer = 1});
    EXPECT_GT(buggy.State.Rot.Yaw(), 20);
    EXPECT_GT(buggy.State.Pos.X, 0.5f);

    buggy.Run(3, {.Steer = -1, .Drift = true});
    EXPECT_LT(buggy.State.AngVel.Y, -1.5f);
    std::array<BuggySim::Wheel, 4> wheels;
    BuggySim::Wheels4(buggy.State, BuggySim::Buggy, buggy.World, wheels);
    EXPECT_GT(wheels[3].SlipSpeed, 1);

    // Drift beats the throttle: with both held the car comes to a stop.
    buggy.Run(3, {.Throttle = 1, .Drift = true});
    EXPECT_LT(buggy.State.Speed(), 0.1f);
}

TEST(CarSim, OnASlopeOnlyACoastingOrPushedCarMoves) {
    const auto travel = [](const VehicleInput& input, bool driven) {
        // The ground climbs by 0.15 for each metre of +Z, so rolling downhill shows as a negative
        // Z. Each call builds a fresh world, and no case inherits speed from another.
        ProvingGround buggy(Buggy, [](float, float z) { return 100 + 0.15f * z; });
        buggy.Run(5, input, driven);
        return buggy.State.Pos.Z;
    };
    EXPECT_NEAR(travel({}, true), 0, 0.5f);
    // Without a driver the throttle is ignored and the car holds its place.
    EXPECT_NEAR(travel({.Throttle = 1}, false), 0, 0.5f);
    EXPECT_LT(travel({.Coast = true}, true), -10);
    EXPECT_NEAR(travel({.Pin = true, .Push = {0, 0, 1}}, false), 4.7f, 0.5f);
}

TEST(CarSim, AWallStopsHurtsAndShakesTheCar) {
    ProvingGround buggy(Buggy);
    buggy.AddWallAt(2);
    buggy.State.Vel.Z = 10;
    // The expected damage at speed 10 is (11 - 4.5) * 9 = 58.5, give or take 5. One tick moves the
    // car by up to 0.5 m, enough to reach the wall.
    EXPECT_NEAR(buggy.Run(0.05f), (10 * 1.1f - 4.5f) * 9, 5);
    EXPECT_GT(buggy.Met.Crash, 9);
    EXPECT_TRUE(Near(buggy.Met.CrashNormal, -Vec3::Forward));
    EXPECT_EQ(buggy.State.Shock, 1);

    buggy.Run(3, {.Throttle = 1});
    EXPECT_LT(buggy.State.Pos.Z, 0.25f);
    // Shock has to fade even while the car keeps pressing against the wall at full throttle.
    EXPECT_EQ(buggy.State.Shock, 0);
}

TEST(CarSim, OnlyTheBuggyCrawlsOverALowRock) {
    for (const VehicleKind kind : {Buggy, Truck}) {
        ProvingGround car(kind);
        car.World.Add(Solid::Rock(SolidKind::Node, 3, 0, 5, 2, ProvingGround::Level, ProvingGround::Level + 0.6f));
        // The throttle is cut at a speed of 2, so the car has to climb the rock by its wheels and
        // cannot leap it on momentum. The far rim is at z = 7; a position beyond 8 means it got
        // across.
        for (int tick = 0; tick < 200; ++tick) car.Run(0.05f, {.Throttle = car.State.Speed() < 2 ? 0.8f : 0.0f});
        EXPECT_EQ(car.State.Pos.Z > 8, kind == Buggy) << car.State.Pos.ToString();
    }
}

TEST(CarSim, OfTwoCarsOnlyOneAnswersTheirContact) {
    for (const auto& [driven, otherDriven, answers] :
         {std::tuple(true, true, true), std::tuple(false, true, false), std::tuple(false, false, true)}) {
        ProvingGround buggy(Buggy);
        const SolidPtr truck = ParkTruck(buggy.World, 4.7f);
        truck->Driven = otherDriven;
        buggy.State.Vel.Z = 6;
        buggy.Run(0.05f, {}, driven);
        EXPECT_EQ(buggy.Met.Other, truck.get());
        EXPECT_EQ(buggy.Met.Resolved, answers);
        EXPECT_NEAR(buggy.Met.Closing, 6, 0.3f);
        // Contact and closing speed are reported either way, but the impulse stays zero when the
        // other car is to answer. Otherwise it points back along -Z, about -2115 at a closing
        // speed of 6.
        EXPECT_NEAR(buggy.Met.Impulse.Z, answers ? -534 * 1.1f * 0.6f * buggy.Met.Closing : 0, 30);
    }
}

TEST(CarSim, BoxesMeetInTheMiddleOfTheirOverlap) {
    const VehicleSim::BodyBox box{0, 0, 0, 1, 2, 1};
    EXPECT_FALSE(VehicleSim::BoxContact(box, {2, 0, 0, 1, 2, 1})) << "touching";
    const auto corner = VehicleSim::BoxContact(box, {1.8f, 3, 0, 1, 2, 1});
    ASSERT_TRUE(corner);
    EXPECT_TRUE(Near(corner->Normal, -Vec3::Right));
    EXPECT_NEAR(corner->Depth, 0.2f, 1e-5f);
    // The boxes share x from 0.8 to 1 and z from 1 to 2, whose middle is (0.9, 1.5). The normal
    // follows the thinner overlap, 0.2 along X, and points from the second box to the first.
    EXPECT_TRUE(Near(corner->Point, {0.9f, 0, 1.5f}));
}

TEST(CarSim, ACapsizedCarLiesOnItsRoofUntilFlipped) {
    ProvingGround buggy(Buggy);
    buggy.State.Rot = Quat::AxisAngle(Vec3::Forward, Pi);
    buggy.State.Pos.Y += 0.4f;
    buggy.Run(3);
    EXPECT_TRUE(VehicleSim::Capsized(buggy.State));
    EXPECT_NEAR(buggy.Height(), 0.93f, 0.03f);
    // One tick of Flip is enough; the 3 s after it let the car settle on its wheels.
    buggy.Run(0.05f, {.Flip = true});
    buggy.Run(3);
    EXPECT_FALSE(VehicleSim::Capsized(buggy.State));
    EXPECT_NEAR(buggy.Height(), 0.72f, 0.02f);
}

TEST(CarSim, TheSeaFloodsTheEdgeHoldsAndNaNIsUndone) {
    ProvingGround sunk(Buggy, [](float, float) { return -3.0f; });
    EXPECT_NEAR(sunk.Run(1), 6, 0.01f);

    ProvingGround buggy(VehicleKind{7});
    buggy.State.Pos.X = 397.5f;
    buggy.State.Vel.X = 1;
    buggy.Run(0.05f);
    EXPECT_EQ(buggy.State.Pos.X, 397);
    // At the edge the position is set back to 397 and the outward speed is removed, or the car
    // would press outward again on the next tick.
    EXPECT_EQ(buggy.State.Vel.X, 0);

    const Vec3 before = buggy.State.Pos;
    EXPECT_EQ(buggy.Run(0.05f, {.Steer = NaN}), 0);
    EXPECT_TRUE(buggy.State.IsFinite());
    // An exact match is wanted here: the whole step is dropped, not just the bad number.
    EXPECT_EQ(buggy.State.Pos, before);
}

TEST(VehicleSim, AReplayGivesTheSameBits) {
    for (const VehicleKind kind : {Buggy, Truck, Minicopter}) {
        ProvingGround vehicle(kind, [](float x, float z) { return 10 + std::sin(x * 0.2f) * std::cos(z * 0.3f); });
        vehicle.AddWallAt(25);
        const VehicleState start = vehicle.State;
        const auto play = [&] {
            // State alone is put back, while the world is used again. The runs can match only if a
            // drive leaves nothing behind in the world that affects the next one.
            vehicle.State = start;
            for (float time = 0; time < 15; time += 0.05f) {
                vehicle.Run(0.05f,
                            {.Throttle = 0.8f, .Steer = 0.3f * std::sin(time), .Lift = 0.2f, .Drift = time > 12});
            }
            return vehicle.State;
        };
        const VehicleState first = play();
        const VehicleState second = play();
        // Two vehicles that never moved would match as well, so the drive must have led somewhere.
        EXPECT_GT((first.Pos - start.Pos).Length(), 5);
        // Bit for bit, padding included: the state is copied as bytes and both runs start from the same bytes.
        EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);  // NOLINT(bugprone-suspicious-memory-comparison)
    }
}

}  // namespace
}  // namespace OstrelKethra::Shared
