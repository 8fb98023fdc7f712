/*
 * Checks how the client predicts the vehicle it drives and shows the ones it doesn't. The fixture
 * puts a flat plain under the world, Add and Drive announce vehicles and seats as the server
 * would, and Run lets the client step and send its inputs. Server snapshots are then fed back to
 * see whether the prediction holds, fades towards them or jumps. The last test examines Shoved
 * alone, with no client.
 */
#include "net/InWorld.h"
#include "shared/vehicles/TruckSim.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleSim.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Shared {
namespace {

constexpr int OwnCar = 4, OtherCar = 5;
constexpr float Floor = 10.0f;

// On a level plain, in place of the island.
struct VehiclePredictionTest : InWorld {
    void SetUp() override {
        Welcome();
        Client.Structures.reset();
        Client.World.reset();
        // The new world is built from this field, so the field has to be replaced first.
        Client.Field = std::make_unique<HeightField>([](float, float) { return Floor; });
        Client.World = std::make_unique<CollisionWorld>(*Client.Field);
    }

    VehicleState Add(int id, float z, VehicleKind kind = VehicleKind::Buggy) {
        const VehicleState state = VehicleState::At(0.0f, Floor + VehicleDefs::Get(kind).RideHeight, z, 0.0f);
        Say(ToClient::VehicleAdd{id, kind, 0, 100.0f, state});
        return state;
    }

    // Adds the vehicle, seats the player at the wheel with the given speed along Z, and holds full
    // forward input. The returned state is the one the server gave, ready to be stepped beside the
    // client.
    VehicleState Drive(float speed = 0.0f, VehicleKind kind = VehicleKind::Buggy) {
        VehicleState state = Add(OwnCar, 0.0f, kind);
        state.Vel.Z = speed;
        Say(ToClient::Seat{OwnCar, 0, 0, state.Pos, state});
        Client.SetVehicleInput(1.0f, 0.0f, 0.0f, 0.0f, false, false, false);
        return state;
    }

    void Disagree(float metres) {
        VehicleState server = Client.PredictedVehicle();
        server.Pos.X += metres;
        // Answers the newest step sent, so no later input is replayed over the shift. It needs a
        // Run beforehand, or there is no input to answer.
        Say(ToClient::VehicleSnapshot{Heard<ToServer::Input>().back().Commands.back().Seq, OwnCar, server});
        Client.Update(0.0f);
    }
};

TEST_F(VehiclePredictionTest, TheDriverPredictsWhatTheServerWillCompute) {
    VehicleState server = Drive();
    Run(2.0f);
    const auto packets = Heard<ToServer::Input>();
    // The newest command of each of the first 30 packets is stepped with the same rules as on the
    // client. The snapshot for step 30 must then leave the prediction exactly as it was, after any
    // later steps are replayed on it.
    for (int i = 0; i < 30; ++i) {
        VehicleSim::Step(server, VehicleKind::Buggy, VehicleInput::From(packets[i].Commands.back()), true,
                         GameConfig::TickDt, *Client.World, OwnCar);
    }
    const VehicleState predicted = Client.PredictedVehicle();
    Say(ToClient::VehicleSnapshot{30, OwnCar, server});
    EXPECT_EQ(Client.PredictedVehicle(), predicted);
    EXPECT_GT(predicted.Pos.Z, 3.0f);
    EXPECT_EQ(Client.RenderPos(),
              VehicleDefs::SeatPos(Client.MyVehicle()->State, VehicleKind::Buggy, 0) - Vec3::Up * 0.5f);
}

// What a script waits on after a request: the answer to a step sent after it, on foot as at the wheel.
TEST_F(VehiclePredictionTest, TheAnsweredStepFollowsTheServerOnFootAndAtTheWheel) {
    const auto lastSent = [this] { return Heard<ToServer::Input>().back().Commands.back().Seq; };
    Run(0.5f);
    const std::uint32_t sent = lastSent();
    EXPECT_EQ(Client.NextStepNumber(), sent + 1);
    Say(ToClient::Snapshot{.Ack = sent - 2, .Own = Client.Motor});
    // An older answer arriving late must not move the number back.
    Say(ToClient::Snapshot{.Ack = sent - 5, .Own = Client.Motor});
    EXPECT_EQ(Client.AnsweredStepNumber(), sent - 2) << "a stale snapshot";

    const VehicleState state = Add(OwnCar, 0.0f);
    // The seat message carries an answered step as well, so the count goes on without a gap when
    // the player changes from walking to driving.
    Say(ToClient::Seat{OwnCar, 0, sent, state.Pos, state});
    EXPECT_EQ(Client.AnsweredStepNumber(), sent);
    Run(0.5f);
    const std::uint32_t driven = lastSent();
    EXPECT_EQ(Client.NextStepNumber(), driven + 1);
    Say(ToClient::VehicleSnapshot{driven, OwnCar, state});
    EXPECT_EQ(Client.AnsweredStepNumber(), driven);
}

TEST_F(VehiclePredictionTest, ASmallErrorFadesAndALargeOneSnaps) {
    Drive();
    Run(0.5f);
    Disagree(3.9f);
    EXPECT_NEAR(Client.MyVehicle()->State.Pos.X, 0.0f, 0.01f);
    Run(0.25f);
    // After a quarter of a second 13.5 percent of the error is left: 3.9 * 0.865 is about 3.37.
    EXPECT_NEAR(Client.MyVehicle()->State.Pos.X, 3.9f * (1.0f - 0.135f), 0.02f);
    EXPECT_EQ(Client.VehicleCorrections, 0);
    // The prediction already stands at 3.9, so the new place is 3.9 + 4.1 = 8.0. It is shown at
    // once and counted as a correction, which the shift of 3.9 was not.
    Disagree(4.1f);
    EXPECT_NEAR(Client.MyVehicle()->State.Pos.X, 8.0f, 0.02f);
    EXPECT_EQ(Client.VehicleCorrections, 1);
}

TEST_F(VehiclePredictionTest, ABrokenTruckOnlySteers) {
    Drive(0.0f, VehicleKind::Truck);
    Say(ToClient::VehicleStatus{OwnCar, TruckSim::StatusBroken});
    Client.SetVehicleInput(1.0f, -1.0f, 0.0f, 0.0f, true, false, true);
    Client.Update(0.05f);
    // Full steering of -1 becomes -127, and the handbrake is kept. The forward input and the other
    // button held down are missing from the command.
    EXPECT_EQ(Heard<ToServer::Input>().at(0).Commands.at(0),
              (InputCmd{.Seq = 1, .VSteer = -127, .VButtons = VehicleInput::ButtonHandbrake}));
}

TEST_F(VehiclePredictionTest, APassengerRidesTheSamplesUntilTheVehicleGoes) {
    VehicleState state = Add(OwnCar, 0.0f);
    Say(ToClient::Seat{OwnCar, 1, 0, state.Pos});
    Say(ToClient::Container{Protocol::VehicleContainer(OwnCar), Inventory(5)});
    Run(0.1f);
    state.Pos.Z = 10.0f;
    Say(ToClient::VehicleSnapshot{.Entries = {{OwnCar, state, 50.0f, 8, {8, OwnId, 99}}}});
    Run(0.07f);
    const ClientVehicle& vehicle = *Client.MyVehicle();
    // A fifth of the way from 0 to 10: the passenger sees the vehicle between two samples, not at
    // the newest one.
    EXPECT_NEAR(vehicle.State.Pos.Z, 2.0f, 0.01f);
    EXPECT_EQ(vehicle.Flags, 0);
    // Three seats were sent and two are kept.
    EXPECT_EQ(vehicle.Seats, (std::vector{8, OwnId}));
    EXPECT_NEAR(vehicle.Solid->CentreZ(), 2.0f, 0.01f);
    EXPECT_EQ(Client.Motor.Feet(), Client.SeatFeet());

    Say(ToClient::VehicleRemove{OwnCar});
    EXPECT_FALSE(Client.InVehicle() || Client.OpenContainer);
}

TEST_F(VehiclePredictionTest, ARammedCarIsShovedAndTheCrashToldOnlyOnce) {
    std::vector<VehicleCrash> crashes;
    const Subscription onCrash =
        Client.VehicleCrashed.Subscribe([&](const VehicleCrash& crash) { crashes.push_back(crash); });
    Add(OtherCar, 6.0f);
    Drive(10.0f);
    Run(0.4f);
    // The client has already told of the crash it predicted, so the server's message about the
    // same one must not raise the event again.
    Say(ToClient::Crash{.VehicleId = OwnCar, .Strength = 9.0f});
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_TRUE(crashes[0].Mine && crashes[0].IntoVehicle);
    EXPECT_GT(Client.FindVehicle(OtherCar)->State.Pos.Z, 6.1f);
}

TEST_F(VehiclePredictionTest, APersonInTheWayIsHitOnceUnlessSeated) {
    int hits = 0;
    const Subscription onHit = Client.PredictedBodyHit.Subscribe([&](bool) { ++hits; });
    const VehicleState faraway = Add(OtherCar, 100.0f);
    Say(ToClient::VehicleSnapshot{.Entries = {{.Id = OtherCar, .State = faraway, .Seats = {9}}}});
    Drive(8.0f);
    // Both people are placed at the same spot in the car's path, but 9 was listed in a seat of the
    // other car. Touching 8 over several steps still counts as one hit.
    Say(ToClient::Snapshot{.Players = {{.Id = 8, .Pos = {0.0f, Floor, 3.0f}}, {.Id = 9, .Pos = {0.0f, Floor, 3.0f}}}});
    Run(0.5f);
    EXPECT_EQ(hits, 1);
}

TEST(Shoved, AKickIsAllVelocityAtFirstAndFadesOnceTheSamplesShowIt) {
    Shoved shoved;
    for (int i = 0; i <= Shoved::Max; ++i) shoved.Add(Vec3::Right, 0.0f, 0.0);
    EXPECT_EQ(shoved.ShovedOffset(0.0, 0.2f).Pos, Vec3::Zero);
    EXPECT_EQ(shoved.ShovedOffset(0.0, 0.2f).Vel.X, 12.0f);
    // At an unchanged speed of 12 the offset would be 2.4 after 0.2 s; the fading speed gives
    // about 2.12.
    EXPECT_NEAR(shoved.ShovedOffset(0.2, 0.2f).Pos.X, 12.0f * 0.177f, 0.01f);
    EXPECT_NEAR(shoved.ShovedOffset(5.9, 0.2f).Pos.X, 0.0f, 0.01f);
    EXPECT_TRUE(shoved.Faded(6.0));
}

}  // namespace
}  // namespace OstrelKethra::Shared
