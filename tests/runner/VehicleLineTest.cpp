/*
 * Compares the status line written for a client on foot or seated in a vehicle with the exact text
 * expected, using a client whose state is filled in by hand.
 */
#include <gtest/gtest.h>

#include "net/client/GameClient.h"
#include "runner/stage/VehicleLine.h"

namespace OstrelKethra::Client {
namespace {

struct SeatedClient : ::testing::Test {
    SeatedClient() {
        for (const int id : {1, 2, 3}) client.Vehicles[id] = std::make_shared<ClientVehicle>(ClientVehicle{.Id = id});
    }

    // Takes ids 1 to 3 only, as at() throws on others. The reference stays good while the client
    // holds the vehicle, so a test can go on to set its state.
    ClientVehicle& Sit(int id, int seat) {
        client.MyVehicleId = id;
        client.MySeat = seat;
        ClientVehicle& vehicle = *client.Vehicles.at(id);
        vehicle.Seats = {7, client.MyId};
        vehicle.Hp = 250.0f;
        return vehicle;
    }

    GameClient client;
};

TEST_F(SeatedClient, OnFootItCountsTheVehiclesKnown) {
    EXPECT_EQ(VehicleLine(client), "on foot, 3 vehicles known");
}

TEST_F(SeatedClient, ASidewaysSlideStaysFinite) {
    VehicleState& state = Sit(2, 1).State;
    state.Vel = {5.0f, 0.0f, 0.0f};  // Straight out of the right side.
    state.AngVel = {0.0f, 0.5f, 0.0f};
    state.Pos = {10.0f, 2.5f, -4.0f};
    // 5 m/s is 18 km/h, and 0.5 rad/s is 28.6 degrees, printed as 29.
    EXPECT_EQ(VehicleLine(client),
              "Buggy seat 1 speed 18 km/h slip 89 deg yawrate 29 deg/s seats 7,0 pos (10.00, 2.50, -4.00) up 1.00 "
              "rotor 0.00 hp 250 predErr 0.000 corrections 0");
}

TEST_F(SeatedClient, OneOnItsSideIsNotUp) {
    // A quarter turn about the forward axis lays the up direction level. The spaces in the
    // searched text rule out "-0.00".
    Sit(3, 0).State.Rot = Quat::AxisAngle(Vec3::Forward, 1.5707964f);
    EXPECT_NE(VehicleLine(client).find(" up 0.00 "), std::string::npos) << VehicleLine(client);
}

}  // namespace
}  // namespace OstrelKethra::Client
