/*
 * Flies the simulated minicopter through take-off, hover, landing, strikes and nudges. Each test
 * sets up a ProvingGround, or an Airborne one to skip the take-off, and then calls Run with stick
 * inputs. Height, speed, rotor and damage are read between the runs, and each run starts from the
 * state that the last one left.
 */
#include "shared/vehicles/CopterSim.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/ProvingGround.h"

namespace OstrelKethra::Shared {
namespace {

// Starts 10 m above its parked height with the rotor already at full speed, so a test can fly at
// once instead of spooling up first.
struct Airborne : ProvingGround {
    Airborne() : ProvingGround(VehicleKind::Minicopter) {
        State.Pos.Y += 10;
        State.Rotor = 1;
    }
};

TEST(CopterSim, SpoolsUpClimbsHoversAndLandsUnharmed) {
    ProvingGround copter(VehicleKind::Minicopter);
    // Run returns the damage of that call alone. The sum over the flight must still be 0 at the
    // end, which shows that no phase did harm, the landing included.
    float damage = copter.Run(3.3f);
    EXPECT_EQ(copter.State.Rotor, 1);
    EXPECT_TRUE(CopterSim::CanDismount(copter.State, copter.World));

    damage += copter.Run(4, {.Lift = 1});
    EXPECT_NEAR(copter.State.Vel.Y, CopterSim::ClimbRate, 0.1f);
    // With hands off the copter does not sink: it stops climbing and hovers where it is.
    damage += copter.Run(3);
    EXPECT_LT(copter.State.Speed(), 0.01f);
    EXPECT_GT(CopterSim::HeightAboveGround(copter.State, copter.World), 20);
    EXPECT_FALSE(CopterSim::CanDismount(copter.State, copter.World));

    damage += copter.Run(12, {.Lift = -1});
    // The pilot is gone here, and 7.1 s are enough for the rotor to run down to 0.
    damage += copter.Run(7.1f, {}, false);
    EXPECT_EQ(copter.State.Rotor, 0);
    EXPECT_NEAR(CopterSim::HeightAboveGround(copter.State, copter.World), 0, 0.05f);
    EXPECT_EQ(damage, 0);
}

TEST(CopterSim, FliesWhereTheSticksPointAndBrakesHandsOff) {
    Airborne copter;
    copter.Run(3, {.Throttle = 1});
    EXPECT_GT(copter.State.Vel.Z, 10);
    copter.Run(20);
    EXPECT_LT(copter.State.Speed(), 0.1f);
    copter.Run(1, {.Roll = 1});
    EXPECT_GT(copter.State.Vel.X, 2);
    copter.Run(1, {.Steer = 1});
    EXPECT_NEAR(copter.State.AngVel.Y, 1.5f, 0.15f);
    // No lift was given in these 25 s, so flying forward, rolling and turning must not have cost
    // height.
    EXPECT_NEAR(copter.Height(), 10.9f, 0.5f);
}

// Piloted with the lift at rest or held down, or left with its rotor running down, a landed copter keeps its place on
// level ground and on gentle slopes.
TEST(CopterSim, ALandedCopterStaysPut) {
    for (const float slopeDeg : {0.0f, 6.0f, 11.0f, 16.0f}) {
        // Turns the angle into the rise per metre that the ground function needs: 16 degrees give
        // about 0.29.
        const float rise = std::tan(slopeDeg * Pi / 180.0f);
        for (const float lift : {0.0f, -1.0f}) {
            for (const bool driven : {true, false}) {
                ProvingGround copter(VehicleKind::Minicopter,
                                     [rise](float x, float) { return ProvingGround::Level + x * rise; });
                copter.State.Rotor = 1;
                // This run outlasts the rotor's spooling down, so the place is noted after the
                // copter has come to rest. Any later movement is then creeping, not settling.
                copter.Run(CopterSim::SpoolDown + 1, {.Lift = lift}, driven);
                const Vec3 landed = copter.State.Pos;
                copter.Run(20, {.Lift = lift}, driven);
                EXPECT_LT((copter.State.Pos - landed).Length(), 0.005f)
                    << slopeDeg << " deg, lift " << lift << (driven ? ", piloted" : ", empty");
            }
        }
    }
}

TEST(CopterSim, StaysBetweenTheSeaAndTheCeiling) {
    ProvingGround copter(VehicleKind::Minicopter, [](float, float) { return -20.0f; });
    copter.State.Pos.Y = 1;
    copter.Run(4, {}, false);
    // The bed lies at -20, yet the skids stay about 0.35 below zero: the water holds the copter
    // up.
    EXPECT_NEAR(copter.State.Pos.Y + CopterSim::SkidY, -0.35f, 0.05f);
    copter.Run(80, {.Lift = 1});
    // The ceiling is not a hard stop. The copter ends above CeilingHeight, but 80 s of full lift
    // must not take it to 250.
    EXPECT_GT(copter.State.Pos.Y, VehicleSim::CeilingHeight);
    EXPECT_LT(copter.State.Pos.Y, 250);
}

TEST(CopterSim, ARotorStrikeHurtsAndThrowsItOff) {
    Airborne copter;
    copter.AddWallAt(3);
    // The copter stands still in the air, so the damage and the push back along -Z come from the
    // touch itself and not from its speed.
    EXPECT_NEAR(copter.Run(0.05f), 5.5f, 1e-3f);
    EXPECT_NEAR(copter.State.Vel.Z, -1.5f, 0.01f);
}

TEST(CopterSim, ANudgeAgainstAnotherVehicleIsSoftAndAnimalsAreIgnored) {
    for (const SolidKind kind : {SolidKind::Vehicle, SolidKind::Animal}) {
        Airborne copter;
        const SolidPtr other = Solid::Cylinder(kind, -2, 0, 2.15f, 1, 19, 21.5f);
        // With equal masses each of the two takes half of the exchange, the 0.5 below: 1 - 1.05 *
        // 0.25 * 0.5 is about 0.87. Against an animal the speed stays at 1.
        other->Mass = CopterSim::Mass;
        copter.World.Add(other);
        copter.State.Vel.Z = 1;
        copter.Run(0.05f);
        EXPECT_EQ(copter.Met.Other != nullptr, kind == SolidKind::Vehicle);
        EXPECT_NEAR(copter.State.Vel.Z, kind == SolidKind::Vehicle ? 1 - 1.05f * 0.25f * 0.5f : 1, 0.02f);
    }
}

}  // namespace
}  // namespace OstrelKethra::Shared
