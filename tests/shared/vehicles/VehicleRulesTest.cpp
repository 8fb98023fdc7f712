/*
 * Checks the rules around the vehicle simulation: dimensions, the byte form of state and input,
 * hits on people and animals, and fuel. The checks call these rules directly with states set by
 * hand, and no simulation runs. Several tests are sequences on one object, such as the impact feed
 * or the storage, where each step starts from what the step before left.
 */
#include <gtest/gtest.h>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/Math.h"
#include "shared/combat/animals/Animals.h"
#include "shared/core/InputCmd.h"
#include "shared/core/Inventory.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleFlags.h"
#include "shared/vehicles/VehicleFuel.h"
#include "shared/vehicles/VehicleImpacts.h"
#include "support/NearVec3.h"

namespace OstrelKethra::Shared {
namespace {

using enum VehicleKind;

TEST(VehicleDefs, ShapesReachAsFarAsTheirModels) {
    EXPECT_NEAR(VehicleDefs::Reach(VehicleDefs::Get(Buggy)), 1.905f, 1e-3f);
    EXPECT_NEAR(VehicleDefs::Reach(VehicleDefs::Get(Minicopter)), 3.67f, 1e-3f);
    EXPECT_NEAR(VehicleDefs::Reach(VehicleDefs::Get(Truck)), 2.983f, 1e-3f);
    EXPECT_TRUE(Near(TruckSim::Wheel(2), {-0.9445f, -0.346f, -1.545f}));

    const VehicleState east = VehicleState::At(10, 0, 0, 90);
    // Yaw 90 faces +X, so what lies behind the vehicle has a smaller x: the storage is 1.754 back
    // from 10.
    EXPECT_TRUE(Near(VehicleDefs::StoragePos(east, Truck), {10 - 1.754f, 0.05f, 0}));
    // Facing +X, the right-hand side is -Z. The seat is thus 0.12 back, 0.08 down and 0.36 to the
    // right of the vehicle's origin.
    EXPECT_TRUE(Near(VehicleDefs::SeatPos(east, Buggy, 5), {9.88f, -0.08f, -0.36f}));
}

TEST(VehicleRecords, TheStateTravelsInWireOrder) {
    // Each number is its own place in the written bytes. The four-part member is declared after
    // the three vectors but is written second, as 4 to 7. Sixteen floats of four bytes make the
    // 64.
    const VehicleState state{{1, 2, 3}, {8, 9, 10}, {11, 12, 13}, {4, 5, 6, 7}, 14, 15, 16};
    ByteWriter writer;
    state.Write(writer);
    ASSERT_EQ(writer.Length(), 64u);
    ByteReader numbers(writer.Bytes());
    for (float expected = 1; expected <= 16; ++expected) EXPECT_EQ(numbers.GetF32(), expected);
    ByteReader reader(writer.Bytes());
    EXPECT_EQ(VehicleState::Read(reader), state);
    // One bad field is enough to make the whole state count as not finite.
    EXPECT_FALSE(VehicleState{.Shock = NaN}.IsFinite());
}

TEST(VehicleRecords, AxesAreQuantisedAndLampsFollowThePedals) {
    // Values are clamped to -1 to 1 and scaled by 127, with halves rounded away from zero: 0.5
    // gives 63.5 and so 64. What is not finite becomes 0, infinity included, instead of the
    // nearest limit.
    const std::pair<float, int> steps[]{{NaN, 0}, {Infinity, 0}, {2, 127}, {-1, -127}, {0.5f, 64}, {-0.5f, -64}};
    for (const auto& [axis, byte] : steps) EXPECT_EQ(VehicleInput::Quantize(axis), byte) << axis;

    // Quantize ends at -127 but a byte can hold -128, which would read as slightly below -1. It
    // has to be clamped on the way in.
    const VehicleInput input = VehicleInput::From({.VThrottle = -128, .VButtons = VehicleInput::ButtonDrift});
    EXPECT_EQ(std::tuple(input.Throttle, input.Handbrake, input.Drift), std::tuple(-1.0f, false, true));
    EXPECT_EQ(VehicleFlags::Of(input, false, 1), VehicleFlags::Gas);
    EXPECT_EQ(VehicleFlags::Of(input, true, 2), VehicleFlags::Gas | VehicleFlags::Brake | VehicleFlags::Driven);
}

TEST(VehicleImpacts, ABuggyThrowsAPersonAheadAndToItsLeft) {
    using namespace VehicleImpacts;
    const VehicleDef& buggy = VehicleDefs::Buggy();
    const VehicleState state{.Pos = {0, 0.72f, 0}, .Vel = {0, 0, 10}};
    const auto touch = [&](Vec3 feet, Vec3 velocity = {}) {
        return PersonContact(state, buggy, {feet, 0.35f, 1.8f, velocity}, MinClosing);
    };
    // The misses in turn: too far ahead, feet above the car, behind a car that drives away, and a
    // person running ahead at 9.5, which leaves a closing speed of just 0.5.
    EXPECT_FALSE(touch({0, 0, 2.6f}));
    EXPECT_FALSE(touch({0, 2, 2}));
    EXPECT_FALSE(touch({0, 0, -2}));
    EXPECT_FALSE(touch({0, 0, 2}, {0, 0, 9.5f}));

    const std::optional<BodyContact> hit = touch({0, 0, 2});
    ASSERT_TRUE(hit);
    // A person hit dead centre has no side to go to and is thrown to the left, -X, by about
    // (-0.51, 0, 0.86). Half a metre off centre decides the side instead.
    EXPECT_TRUE(Near(hit->Throw, Vec3(-0.45f, 0, 0.75f).Normalized()));
    EXPECT_GT(touch({0.5f, 0, 2})->Throw.X, 0);
    EXPECT_NEAR(PersonKnock(buggy.Mass, hit->Closing), 4.275f, 1e-3f);
    EXPECT_TRUE(Near(PersonRecoilDv(buggy.Mass, hit->Closing, hit->Normal), {0, 0, -1}));
    EXPECT_EQ(PersonDamage(hit->Closing), 14);
    EXPECT_FLOAT_EQ(KnockdownSeconds(hit->Closing), 1.53f);
}

TEST(VehicleImpacts, AShoveSpinsTipsAndIsFedInWhole) {
    VehicleState state;
    const VehicleImpacts::Kick kick = VehicleImpacts::Struck(state, VehicleDefs::Buggy(), {7600, 0, 0}, {0, 0, 1.5f});
    // A push along X at 1.5 ahead of the centre turns the car about Y. It acts at the centre's
    // height and so has no lever for rolling; the tipping about Z is added by Struck.
    EXPECT_TRUE(Near(kick.Spin, {0, 1.2f, -5.58f}));

    VehicleImpacts::Feed feed;
    feed.Add(kick.Velocity);
    feed.Apply(state);
    // The second kick arrives after a single Apply, so whatever is left of the first must be kept.
    // Both together come to 20 along X, 10 from each.
    feed.Add(kick.Velocity);
    for (int tick = 0; tick < 5; ++tick) feed.Apply(state);
    EXPECT_NEAR(state.Vel.X, 20, 1e-4f);
    EXPECT_EQ(state.Shock, 1);
}

TEST(VehicleImpacts, AnimalsArePushedOutOfEveryKind) {
    const VehicleState state = VehicleState::At(0, 1, 0, 90);
    const AnimalDef& boar = Animals::Get(AnimalKind::Boar);
    for (const VehicleKind kind : {Buggy, Truck, Minicopter}) {
        const VehicleDef& def = VehicleDefs::Get(kind);
        Vec3 position(0.2f, 0, 0.8f);
        Vec3 velocity(1, 0, -2);
        EXPECT_GT(VehicleImpacts::PushAnimalOut(state, def, boar, 90, true, position, velocity), 0.2f);
        EXPECT_LT(VehicleImpacts::Inside(state, def, position.X, position.Z, 0.4f).Depth, 0);
        // The vehicle faces +X, so the boar leaves through the side toward +Z. The part of its
        // velocity that led inward, -2 along Z, is removed, and the 1 along the side is kept.
        EXPECT_TRUE(Near(velocity, {1, 0, 0})) << NameOf(kind);
        // A second call finds nothing left to do, so repeating it each tick does not push the
        // animal farther.
        EXPECT_EQ(VehicleImpacts::PushAnimalOut(state, def, boar, 90, true, position, velocity), 0);
    }
}

TEST(VehicleFuel, OnlyFuelReachesTheTankAndItGetsThereFirst) {
    Inventory storage(VehicleFuel::ContainerSlots(Truck));
    EXPECT_FALSE(VehicleFuel::Accepts(Truck, 12, ItemId::Wood));
    EXPECT_TRUE(VehicleFuel::Accepts(Buggy, -1, ItemId::Wood));
    EXPECT_FALSE(VehicleFuel::TakeOne(storage, Truck));

    // The result is what did not fit. The tank takes 200 of the 250, and the other 50 go to the
    // trunk.
    EXPECT_EQ(VehicleFuel::AddRouted(storage, Truck, {VehicleFuel::Fuel, 250}), 0);
    EXPECT_EQ(VehicleFuel::InTank(&storage, Truck), 200);
    for (int item = 0; item < 10; ++item) EXPECT_TRUE(VehicleFuel::TakeOne(storage, Truck));
    // Ten were burnt from the tank, so ten move over from the trunk and leave 40 there.
    EXPECT_EQ(VehicleFuel::MigrateTrunkFuel(storage, Truck), 10);
    EXPECT_EQ(storage.Slots[0].Count, 40);

    std::ranges::fill(storage.Slots, ItemStack{ItemId::Rock, 1});
    storage.Slots[12] = {};
    // Every slot but the tank's is taken, so the wood is handed back whole rather than put into
    // the one empty slot.
    EXPECT_EQ(VehicleFuel::AddRouted(storage, Truck, {ItemId::Wood, 30}), 30);
    EXPECT_TRUE(storage.Slots[12].IsEmpty());
}

TEST(VehicleFuel, GaugeBurnAndRepair) {
    EXPECT_EQ(VehicleFuel::Gauge(200, 10), 1);
    EXPECT_NEAR(VehicleFuel::Gauge(100, -5), 0.4975f, 1e-4f);
    // Full throttle burns 1 per second and idling 0.1. The throttle counts by its size in either
    // direction, limited to 1, so -2 burns like 1.
    EXPECT_FLOAT_EQ(TruckSim::Burn(-2, 1), 1);
    EXPECT_FLOAT_EQ(TruckSim::Burn(0, 0.05f), 0.005f);
    EXPECT_TRUE(TruckSim::Repaired(std::array{1, 2, 1, 40, 200}));
    // A list that ends too early counts as not repaired; the missing last value is not taken as
    // good.
    EXPECT_FALSE(TruckSim::Repaired(std::array{1, 2, 1, 40}));
}

}  // namespace
}  // namespace OstrelKethra::Shared
