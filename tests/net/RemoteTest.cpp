/*
 * Checks what the client shows of players, guards, animals and turrets between the server's
 * reports. A test says a message, runs the client forward and looks at the pose, the solids or the
 * record that results. The steps cannot be reordered freely, because a pose depends on how much
 * time has passed since the reports, and a record is dropped after a long silence. Several tests
 * hold on to a record across such a silence to see whether it is used again.
 */
#include <cmath>

#include "net/InWorld.h"
#include "net/client/remote/Samples.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::Shared {
namespace {

// Feeds the client snapshots about other players. Its own motor state is handed back unchanged as
// the server's word, so a report gives no cause to move the local player.
struct RemoteTest : InWorld {
    void Report(std::vector<ToClient::PlayerEntry> players, double serverTime = 0.0) {
        Say(ToClient::Snapshot{.ServerTime = serverTime, .Own = Client.Motor, .Players = std::move(players)});
    }
};

TEST_F(RemoteTest, APlayerIsBlendedThenRunsOnThenFreezesThenHides) {
    Report({{.Id = 8, .Yaw = 350.0f}}, 10.0);
    Run(0.1f);
    Report({{.Id = 8, .Pos = {1.0f, 0.0f, 0.0f}, .Yaw = 10.0f, .Flags = SnapFlags::Crouched}}, 10.1);
    const RemotePlayer& player = *Client.FindPlayer(8);

    // The view lies 0.15 s behind: 10.1 + 0.09 - 0.15 = 10.04, four tenths of the way between the
    // reports. The yaw takes the short way, 350 + 0.4 * 20 = 358. Flags cannot be blended, so the
    // crouch is still off here and on at six tenths.
    Run(0.09f);
    EXPECT_NEAR(player.X, 0.4f, 1e-3f);
    EXPECT_NEAR(player.Yaw, 358.0f, 0.1f);
    EXPECT_FALSE(player.Crouched);
    EXPECT_NEAR(Client.PlayerViewTime(), 10.04, 1e-4);
    Run(0.02f);
    EXPECT_TRUE(player.Crouched);
    // The body moved at 10 m/s and runs on from 1 m to 2.2 m, which is 0.12 s of travel, although
    // the view is by now 0.46 s past the last report.
    Run(0.5f);
    EXPECT_NEAR(player.X, 2.2f, 1e-3f);
    Run(0.4f);
    EXPECT_FALSE(player.Visible);
}

// Walking ahead as its view turns, a body is drawn moving the way it faces as it turns between the samples; held at
// one sample, or where it ran on to, it is drawn with no way of its own.
TEST_F(RemoteTest, APlayerWalkingWithItsViewTurningMovesTheWayItFaces) {
    constexpr float Turn = 10.0f, Step = 0.3f;  // Degrees and metres from one sample to the next.
    Report({{.Id = 8}});
    const RemotePlayer& player = *Client.FindPlayer(8);
    Run(0.1f);
    EXPECT_FALSE(player.Motion) << "one sample";
    Vec3 at;
    for (int sample = 1; sample <= 4; ++sample) {
        // Each step heads halfway between the yaws at its two ends, 5 degrees for the first, as a
        // walker does who turns evenly. Zero degrees is along Z, hence the sine for X here and
        // atan2(X, Z) below.
        const float heading = Turn * (static_cast<float>(sample) - 0.5f) * 3.1415927f / 180.0f;
        at += Vec3{std::sin(heading), 0.0f, std::cos(heading)} * Step;
        Report({{.Id = 8, .Pos = at, .Yaw = Turn * static_cast<float>(sample)}});
        Run(0.1f);
    }
    ASSERT_TRUE(player.Motion);
    EXPECT_NEAR(std::atan2(player.Motion->X, player.Motion->Z) * 180.0f / 3.1415927f, player.Yaw, 0.5f);
    // This outlasts the running on, so the body stands still and must not keep its last direction.
    Run(0.5f);
    EXPECT_FALSE(player.Motion) << "frozen where it ran on to";
}

TEST_F(RemoteTest, JitterStaysOutOfTheStampsAndAStallStartsThemAfresh) {
    Report({{.Id = 8}});
    Run(0.15f);
    Report({{.Id = 8}});
    // The report came 0.15 s after the first, but its stamp is 0.105: the regular 0.1 plus a tenth
    // of the 0.05 s delay. Stamping the arrival itself would make movement uneven.
    EXPECT_NEAR(Client.FindPlayer(8)->Samples.back().Time, 0.105, 1e-4);

    Run(0.5f);
    Report({{.Id = 8, .Pos = {1.0f, 0.0f, 0.0f}}});
    // After half a second of silence the stamp is exactly the current clock, not a smoothed value.
    EXPECT_EQ(Client.FindPlayer(8)->Samples.back().Time, Client.Clock);
    Run(0.5f);
    EXPECT_EQ(Client.FindPlayer(8)->X, 1.0f) << "no running on across a long gap";
}

TEST_F(RemoteTest, AGuardNeverRunsOnAndIsForgotten) {
    Say(ToClient::Guards{0.0, {{.Id = 3}}});
    Run(0.1f);
    Say(ToClient::Guards{0.1, {{.Id = 3, .Pos = {1.0f, 0.0f, 0.0f}, .Flags = GuardFlags::Hurt}}});
    Run(0.5f);
    const RemoteGuard& guard = Client.Guards.at(3);
    // Half a second after the last report a guard stands exactly on it, where a player would have
    // run on.
    EXPECT_EQ(guard.Body->X, 1.0f);
    // A guard's body id is moved clear of the player ids by a base of 1048576, so guard 3 becomes
    // 1048579.
    EXPECT_EQ(guard.Body->Id, 1048579);
    EXPECT_TRUE(guard.Hurt);
    EXPECT_FALSE(guard.Body->Swimming);
    Run(10.0f, 0.25f);
    EXPECT_TRUE(Client.Guards.empty());
}

// Guards come into range and go all the time: the record of one forgotten serves the next as if new, keeping only the
// name that all guards share and the room of its samples. One that a view still holds is left to it.
TEST_F(RemoteTest, AForgottenGuardsRecordServesTheNextUnlessAViewHoldsIt) {
    Say(ToClient::Guards{0.0, {{.Id = 3, .Pos = {1.0f, 0.0f, 0.0f}, .Flags = GuardFlags::Hurt}}});
    Run(0.5f);
    // A weak pointer watches the record without counting as a holder. A shared one would itself be
    // a view and prevent the reuse under test.
    const std::weak_ptr<RemotePlayer> kept = Client.Guards.at(3).Body;
    Run(SampleTrack::ForgetAfterSeconds + 0.5f, 0.25f);
    ASSERT_TRUE(Client.Guards.empty());
    ASSERT_FALSE(kept.expired());
    // The temporary shared pointer is gone at the end of this statement, leaving an address to
    // compare and no owner.
    const RemotePlayer* first = kept.lock().get();

    Say(ToClient::Guards{11.0, {{.Id = 5, .Pos = {2.0f, 0.0f, 0.0f}}}});
    // This shared pointer plays the view that holds a record. While it lives, guard 6 below must
    // get another record and this one must stay guard 5.
    const RemotePlayerPtr second = Client.Guards.at(5).Body;
    EXPECT_EQ(second.get(), first);
    EXPECT_EQ(second->Id, 5 + GuardRules::FxSourceBase);
    EXPECT_EQ(second->Name, GuardRules::Name);
    EXPECT_EQ(second->Held, GuardRules::Weapon);
    // The earlier guard stood at 1 and the new sample is at 2, so zero shows that the old pose was
    // cleared and the new one waits for the next frame.
    EXPECT_EQ(second->X, 0.0f) << "not yet shown";
    ASSERT_EQ(second->Samples.size(), 1u);
    EXPECT_EQ(second->Samples[0].Pos.X, 2.0f);
    EXPECT_GE(second->Samples.capacity(), SampleTrack::MaxSamples);
    EXPECT_FALSE(Client.Guards.at(5).Hurt);

    Run(SampleTrack::ForgetAfterSeconds + 0.5f, 0.25f);
    ASSERT_TRUE(Client.Guards.empty());
    Say(ToClient::Guards{22.0, {{.Id = 6}}});
    EXPECT_NE(Client.Guards.at(6).Body, second);
    EXPECT_EQ(second->Id, 5 + GuardRules::FxSourceBase);
}

// So does a forgotten animal's, for the next animal of any kind, whose solids are its own.
TEST_F(RemoteTest, AForgottenAnimalsRecordServesTheNextAnimalAsNew) {
    Say(ToClient::Animals{0.0, {{3, AnimalKind::Bear, Ground(10.0f, 0.0f)}}});
    Run(0.1f);
    const std::weak_ptr<RemoteAnimal> kept = Client.Animals.at(3);
    ASSERT_TRUE(kept.lock()->Solids.front());
    Run(SampleTrack::ForgetAfterSeconds + 0.5f, 0.25f);
    ASSERT_TRUE(Client.Animals.empty());
    ASSERT_FALSE(kept.expired());
    const RemoteAnimal* first = kept.lock().get();

    Say(ToClient::Animals{11.0, {{7, AnimalKind::Deer, Ground(12.0f, 0.0f), 0.0f, AnimalState::Idle, 0, 0.5f}}});
    const RemoteAnimal& second = *Client.Animals.at(7);
    EXPECT_EQ(&second, first);
    EXPECT_EQ(second.Kind, AnimalKind::Deer);
    // Health crosses the wire as one byte, so a half comes back as 128 / 255, about 0.502.
    EXPECT_NEAR(second.Health, 0.5f, 0.01f);
    EXPECT_FALSE(second.SolidsIn);
    ASSERT_EQ(second.Samples.size(), 1u);
    EXPECT_GE(second.Samples.capacity(), SampleTrack::MaxSamples);
    // The solids are placed by running the client, not by the message, so before this the deer has
    // none.
    Run(0.1f);
    ASSERT_TRUE(second.Solids.front());
    EXPECT_NEAR(second.Solids.front()->CentreX(), 12.0f, 0.5f);
}

TEST_F(RemoteTest, ATurretEasesTheShortWayRound) {
    Say(ToClient::Turrets{{{9, 350.0f, 0.0f}}});
    RemoteTurret& turret = Client.Turrets.at(9);
    EXPECT_NEAR(turret.Yaw, 350.0f, 0.01f);
    Say(ToClient::Turrets{{{9, 30.0f, 10.0f}}});
    // Half of the 0.1 s easing passes. The short way from 350 to 30 is 40 degrees, so the yaw is
    // 350 + 20 = 370, that is 10, and the pitch is half of 10.
    Run(0.05f);
    // The aim is worked out when asked for and stored in the turret, so the fields are read after
    // this call.
    Client.TurretAim(turret);
    EXPECT_NEAR(turret.Yaw, 10.0f, 0.05f);
    EXPECT_NEAR(turret.Pitch, 5.0f, 0.01f);
    Say(ToClient::StructureRemove{9});
    EXPECT_TRUE(Client.Turrets.empty());
}

TEST_F(RemoteTest, AnAnimalIsSolidAheadOfItsPoseAndCanBeAimedAt) {
    Say(ToClient::Animals{0.0, {{3, AnimalKind::Bear, Ground(10.0f, 0.0f)}}});
    Run(0.1f);
    Say(ToClient::Animals{0.1, {{3, AnimalKind::Bear, Ground(11.0f, 0.0f)}}});
    // In so short a time the drawn pose has not left 10, but the solids already stand at the
    // newest report, 11.
    Run(0.01f);
    const RemoteAnimalPtr bear = Client.Animals.at(3);
    EXPECT_EQ(bear->X, 10.0f);
    EXPECT_NEAR(bear->Solids[0]->CentreX(), 11.0f, 0.01f);

    const Vec3 above = bear->Position() + Vec3::Up * 10.0f;
    EXPECT_EQ(Client.RaycastAnimal(above, -Vec3::Up, 20.0f).value().Animal, bear.get());
    EXPECT_FALSE(Client.RaycastAnimal(above, -Vec3::Up, 5.0f));

    // A new kind under the same id gets a new record. The old one, still held here, must have its
    // solids withdrawn or they would stay in the world unowned.
    Say(ToClient::Animals{0.2, {{3, AnimalKind::Deer, bear->Position()}}});
    EXPECT_FALSE(bear->SolidsIn);
    EXPECT_NE(Client.Animals.at(3), bear);
    // Without reports the solids go before the record does: the animal can still be looked up but
    // no longer hit.
    Run(1.1f);
    EXPECT_FALSE(Client.Animals.at(3)->SolidsIn);
    EXPECT_FALSE(Client.RaycastAnimal(above, -Vec3::Up, 20.0f));
}

TEST_F(RemoteTest, AnActionCarriesTheFourStridesNearestTheAim) {
    std::vector<ToClient::PlayerEntry> crowd;
    // Ids 20 to 26 stand 40 m ahead and from 7 m down to 1 m aside, so a higher id is nearer to
    // the aim. Id 30 is the closest body but stands behind.
    for (int i = 0; i < 7; ++i)
        crowd.push_back({.Id = 20 + i, .Pos = Client.Motor.Feet() + Vec3(7.0f - static_cast<float>(i), 0.6f, 40.0f)});
    crowd.push_back({.Id = 30, .Pos = Client.Motor.Feet() - Vec3::Forward * 5.0f});
    Report(crowd);
    Run(0.01f);
    // A negative gait means that there is none to send, so 25 is passed over and 22 moves up into
    // the fourth place. The phase is cut down to 256ths: 0.999 * 256 = 255.7 becomes 255, not a
    // full turn.
    Client.DrawnGait = [](bool, int id) { return id == 25 ? -1.0f : 0.999f; };
    Client.SendAction(0);

    const ToServer::Action action = Heard<ToServer::Action>().at(0);
    std::vector<int> ids;
    for (const ToServer::Gait& gait : action.Gaits) ids.push_back(gait.Id);
    EXPECT_EQ(ids, (std::vector{26, 24, 23, 22}));
    EXPECT_EQ(action.Gaits[0].Phase, 255.0f / 256.0f);
}

}  // namespace
}  // namespace OstrelKethra::Shared
