/*
 * Drives a world view through its fixture: a test says messages as the server or sets client and
 * view fields, runs frames, then reads the camera, the global render settings or the scene nodes.
 * Some steps call only the view's Render, so that the client's own update takes no part in the
 * result. The last two tests need no world and call their helper directly.
 */
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "shared/vehicles/VehicleDefs.h"
#include "support/LogCapture.h"
#include "worldview/StepGuard.h"
#include "worldview/WorldViewFixture.h"
#include "worldview/airdrops/AirdropSky.h"

namespace OstrelKethra::Client {
namespace {

class WorldViewTest : public WorldViewFixture {
protected:
    static constexpr int OtherId = 9;

    // Long enough for the interpolation to reach the samples.
    void ShowOther(std::uint8_t flags = 0) {
        for (int i = 0; i < 4; ++i) {
            // Each snapshot is stamped with the client's clock, which the frames run in between
            // move on, so the four samples differ in time.
            Server.Say(ToClient::Snapshot{.ServerTime = Server.Client.Clock,
                                          .Own = Server.Client.Motor,
                                          .Players{{.Id = OtherId, .Pos{0.0f, DeckY, 4.0f}, .Flags = flags}}});
            Run(0.1f);
        }
    }
};

TEST_F(WorldViewTest, AWallInFrontStopsTheZoom) {
    const auto aim = [this] {
        // One second of frames lets the field of view settle before it is read.
        for (int i = 0; i < 60; ++i) View->Render(FrameSeconds, ItemId::Bow, 0, true);
        return View->Cam()->FieldOfView;
    };
    EXPECT_FLOAT_EQ(aim(), 52.0f);
    View->BowZoom = true;
    EXPECT_FLOAT_EQ(aim(), 40.0f);
    // BowZoom stays set, so only the wall can account for the wider view. The record has no id,
    // and Add gives it one.
    Add({.Kind = StructureKind::Wall, .Pos = Server.Client.RenderPos() + Vec3(0.0f, 0.0f, 0.5f)});
    EXPECT_FLOAT_EQ(aim(), 68.0f);
}

TEST_F(WorldViewTest, TheWatersFogEndsAtItsSurface) {
    // Fog is global state, so the density above water is noted before the camera goes under.
    const float airDensity = RenderSettings::Current().FogDensity;
    LookFrom({395.0f, -20.0f, 395.0f}, {});
    EXPECT_TRUE(View->Underwater());
    EXPECT_FLOAT_EQ(RenderSettings::Current().FogDensity, 1.85f / 13.0f);
    LookFrom({395.0f, 1.0f, 395.0f}, {});
    EXPECT_FALSE(View->Underwater());
    EXPECT_FLOAT_EQ(RenderSettings::Current().FogDensity, airDensity);
    EXPECT_EQ(View->Cam()->Clear, CameraClear::Skybox);
}

TEST_F(WorldViewTest, ANearExplosionShakesTheCameraAndAFarOneDoesNot) {
    // The far blast comes first: after the near one, leftover shake could pass for its own.
    for (const auto& [distance, shakes] : {std::pair{46.0f, false}, {5.0f, true}}) {
        Server.Say(ToClient::Fx{FxKind::HeavyExplosion, Server.Client.RenderEye() + Vec3(distance, 0.0f, 0.0f)});
        Run(FrameSeconds);
        EXPECT_EQ(Quaternion::Angle(View->Cam()->GetNode()->Rotation(), {}) > 0.2f, shakes) << distance;
    }
}

TEST_F(WorldViewTest, BodiesComeHideAndGoWithTheirPlayers) {
    Server.Say(ToClient::PlayerJoin{OtherId, "Other"});
    // The own player is announced too, yet only one body may show: the other's.
    Server.Say(ToClient::PlayerJoin{ScriptedServer::OwnId, "Own"});
    ShowOther();
    EXPECT_EQ(CountActive("Player"), 1);
    View->HiddenPlayers.insert(OtherId);
    View->Render(FrameSeconds, ItemId::None, 0, false);
    EXPECT_EQ(CountActive("Player"), 0);

    // The body is kept hidden for the next player to join, and is no longer the one gone's.
    View->HiddenPlayers.clear();
    // With the hidden set emptied first, a count of zero must come from the leaving.
    Server.Say(ToClient::PlayerLeave{OtherId});
    Run(FrameSeconds);
    EXPECT_EQ(CountActive("Player"), 0);
    EXPECT_EQ(View->AvatarOf(OtherId), nullptr);
}

// A rider is drawn in the seat of a vehicle in sight, and not at all while the vehicle is out of sight.
TEST_F(WorldViewTest, ARiderSitsInAVehicleInSightAndIsHiddenWithOneOutOfIt) {
    Server.Say(ToClient::PlayerJoin{OtherId, "Other"});
    ShowOther();
    const VehicleDef& def = VehicleDefs::Get(VehicleKind::Buggy);
    // The rider's own samples stand at X 0 and the buggy at X 12, so the body's X tells which of
    // the two placed it.
    const Vec3 parked(12.0f, Server.Client.Field->Sample(12.0f, 4.0f) + def.RideHeight, 4.0f);
    Server.Say(
        ToClient::VehicleAdd{1, VehicleKind::Buggy, 0, def.MaxHp, VehicleState::At(parked.X, parked.Y, parked.Z, 0)});
    ClientVehicle& buggy = *Server.Client.FindVehicle(1);
    buggy.Seats = {OtherId};
    const auto bodyX = [&](bool inSight) {
        buggy.Visible = inSight;
        // The client is not updated here, so Visible and Seats stay as the test set them.
        for (int frame = 0; frame < 3; ++frame) {
            Testing::StepFrame(FrameSeconds);
            View->Render(FrameSeconds, ItemId::None, 0, false);
        }
        Node* player = View->GetNode()->Find("Player");
        const Node* hips = player ? player->FindDeep("Hips") : nullptr;
        // NaN stands for no visible body and fails any EXPECT_NEAR, so a hidden body cannot pass
        // for a seated one.
        return hips && player->ActiveSelf() ? hips->Position().X : NaN;
    };
    EXPECT_NEAR(bodyX(true), parked.X, 1.0f);
    EXPECT_TRUE(std::isnan(bodyX(false)));
    EXPECT_NEAR(bodyX(true), parked.X, 1.0f);
    // Out of the seat, the player no longer depends on the unseen buggy and is drawn at X 0 again.
    buggy.Seats = {0};
    EXPECT_NEAR(bodyX(false), 0.0f, 0.5f);
}

TEST_F(WorldViewTest, ATurretFollowsItsAimUntilTheNewsIsStale) {
    const int id = Add(StructureKind::Turret, {0, 0}, BuildGrade::Wood, 1);
    const Node& head = *Object(id).FindDeep("Part_Pitch");
    Server.Say(ToClient::Turrets{{{.Id = id, .Yaw = 130.0f}}});
    Run(1.0f);
    EXPECT_NEAR(head.Forward().Yaw(), 130.0f, 1.0f);
    // No further aim is sent, so 2.5 seconds after the only one the head must be back at its rest
    // heading of 90.
    Run(1.5f);
    EXPECT_NEAR(head.Forward().Yaw(), 90.0f, 0.01f);
}

TEST(AirdropSky, TheEngineIsShiftedAndFades) {
    const Vector3 east = Vector3::Right * 62.0f;
    // Along the line between the two points the third vector raises the pitch, reversed it lowers
    // it, and at right angles it changes nothing, however long.
    EXPECT_FLOAT_EQ(AirdropSky::EnginePitch({}, east, east), 1.18f);
    EXPECT_FLOAT_EQ(AirdropSky::EnginePitch({}, east, -east), 0.85f);
    EXPECT_FLOAT_EQ(AirdropSky::EnginePitch({}, east, Vector3::Down * 200.0f), 1.0f);
    EXPECT_FLOAT_EQ(AirdropSky::EngineVolume(28.5f, 30.0f), 0.5f);
}

TEST(StepGuard, AFailingStepIsLoggedOnceAndTriedAgain) {
    Testing::LogCapture log;
    StepGuard guard;
    int tries = 0;
    // Every throw carries a different text, "1" to "3", so the single log line cannot come from
    // dropping equal messages.
    for (int frame = 0; frame < 3; ++frame)
        guard.Run("turrets", [&] { throw std::runtime_error(std::to_string(++tries)); });
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(log.Lines.size(), 1u);
}

}  // namespace
}  // namespace OstrelKethra::Client
