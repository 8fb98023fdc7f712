/*
 * Checks how the client moves its own player ahead of the server and takes the server's
 * corrections. Input becomes numbered commands, one a step; a snapshot gives the state after the
 * command it acknowledges, and the client replays the later ones on top of it. What is left of a
 * difference is faded out or snapped in the drawn place.
 */
#include "net/InWorld.h"
#include "shared/world/motion/PlayerMotor.h"

namespace OstrelKethra::Shared {
namespace {

struct PredictionTest : InWorld {
    // Yaw 90 makes forward lead along +x. The input holds until it is set again.
    void Walk() { Client.SetInput(0.0f, 1.0f, 90.0f, 0.0f, false, false, false, false); }

    // The server acknowledges everything, and has the player this far along x from where the client does.
    void Disagree(float metres) {
        // With the newest command acknowledged nothing is left to replay, so the error is exactly
        // `metres`. An input packet must have been heard before this is called.
        MotorState server = Client.Motor;
        server.X += metres;
        Say(ToClient::Snapshot{.Ack = Heard<ToServer::Input>().back().Commands.back().Seq, .Own = server});
    }
};

TEST_F(PredictionTest, ALongFrameRunsFiveStepsAndEachCommandIsSentFourTimes) {
    Client.Update(0.4f);
    // Adds no packet: the time that the long frame had beyond five steps is dropped, not made up
    // later.
    Client.Update(0.04f);
    const auto packets = Heard<ToServer::Input>();
    ASSERT_EQ(packets.size(), 5u);
    EXPECT_EQ(packets[0].Commands.size(), 1u);
    ASSERT_EQ(packets[4].Commands.size(), 4u);
    // The fifth packet carries commands 2 to 5, so a command survives the loss of three packets in
    // a row.
    EXPECT_EQ(packets[4].Commands.front().Seq, 2u);
}

TEST_F(PredictionTest, AJumpShorterThanAStepIsTakenOnce) {
    Client.SetInput(0.0f, 0.0f, 0.0f, 120.0f, true, false, false, false);
    Client.Update(0.01f);
    // The key is up again before any step has run, so the press has to be remembered until the
    // next step takes it.
    Client.SetInput(0.0f, 0.0f, 0.0f, 120.0f, false, false, false, false);
    Client.Update(0.1f);
    const std::vector<InputCmd> commands = Heard<ToServer::Input>().back().Commands;
    EXPECT_TRUE(commands[0].Jump);
    EXPECT_FALSE(commands[1].Jump);
    EXPECT_EQ(commands[0].Pitch, 89.0f);
}

TEST_F(PredictionTest, AServerThatAgreesChangesNothing) {
    MotorState server = Client.Motor;
    Walk();
    Run(1.0f);
    const auto packets = Heard<ToServer::Input>();
    // Each packet ends with its newest command, so packet `i` gives command `i` + 1.
    for (int i = 0; i < 10; ++i)
        PlayerMotor::Step(server, packets[i].Commands.back(), GameConfig::TickDt, *Client.World);
    const MotorState predicted = Client.Motor;
    Say(ToClient::Snapshot{.Ack = 10, .Own = server});
    EXPECT_EQ(Client.Motor, predicted);
    // Shows that there were commands past the tenth to replay.
    EXPECT_GT(predicted.X, server.X + 1.0f);

    Say(ToClient::Snapshot{.Ack = 9, .Own = {50.0f, 50.0f, 50.0f}});
    EXPECT_EQ(Client.Motor, predicted) << "a stale snapshot";
}

TEST_F(PredictionTest, ASmallErrorFadesAndALargeOneSnaps) {
    Say(ToClient::Admin{Admin::FlagFly});
    Run(0.5f);
    Disagree(2.0f);
    Client.Update(0.0f);
    EXPECT_NEAR(Client.RenderX, 0.0f, 1e-4f);
    Run(0.2f);
    // Of the 2 m, 0.27 are still to fade, so the player is drawn at 1.73.
    EXPECT_NEAR(Client.RenderX, 2.0f * (1.0f - 0.135f), 0.01f);
    EXPECT_EQ(Client.SnapCorrections, 0);

    Disagree(3.1f);
    Client.Update(0.0f);
    // 2.0 + 3.1: a snap also drops what was left of the earlier fade.
    EXPECT_NEAR(Client.RenderX, 5.1f, 1e-4f);
    EXPECT_EQ(Client.SnapCorrections, 1);
}

TEST_F(PredictionTest, TheDeadSendNothingUntilTheyRespawn) {
    Walk();
    Run(0.52f);
    // Empties what was heard, so that the check below sees only what is sent after the death.
    Heard();
    Say(ToClient::Container{9, Inventory(6)});
    Say(ToClient::Died{"Волк"});
    Say(ToClient::Snapshot{.Ack = 10, .Own = {50.0f, 50.0f, 50.0f}});
    Run(0.5f);
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(Client.OpenContainer);
    EXPECT_EQ(Client.DeathX, Client.Motor.X);
    EXPECT_GT(Client.DeathX, 1.0f);

    Say(ToClient::Respawned{Ground(20.0f, 20.0f), 10});
    Run(0.05f);
    const std::vector<InputCmd> commands = Heard<ToServer::Input>().at(0).Commands;
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].Seq, 11u);
    EXPECT_NEAR(Client.RenderZ, 20.0f, 0.5f);
}

TEST_F(PredictionTest, AKnockedPlayerOnlyLooksAround) {
    Say(ToClient::Knockdown{.Id = OwnId, .DirX = NaN, .Seconds = 9.0f});
    Walk();
    Run(3.0f);
    // Half done after 3 s: the 9 s asked for were cut to 6.
    EXPECT_NEAR(Client.KnockProgress(), 0.5f, 1e-3f);
    EXPECT_EQ(Client.KnockDirZ, 1.0f);
    const InputCmd command = Heard<ToServer::Input>().back().Commands.back();
    EXPECT_EQ(command.MoveZ, 0.0f);
    EXPECT_EQ(command.Yaw, 90.0f);
    Run(3.1f);
    EXPECT_FALSE(Client.Knocked());
}

// Times that are no numbers or have no end fall back to a knock of none, and for an animal to the usual get-up and
// limp.
TEST_F(PredictionTest, KnockTimesThatAreNoNumbersFallBack) {
    constexpr float Infinite = std::numeric_limits<float>::infinity();
    struct Case {
        float Seconds, GetUp, Limp;
        float KnockedFor, GetsUpIn, LimpsFor;
    };
    // In the third row -1 becomes 0, 9 is cut to 6 and 20 to 12. An infinite knock is cut to 6 as
    // well, but an infinite get-up or limp takes its usual time.
    for (const Case& c : {Case{NaN, Infinite, -Infinite, 0.0f, 1.5f, 3.0f}, Case{Infinite, NaN, NaN, 6.0f, 1.5f, 3.0f},
                          Case{-1.0f, 9.0f, 20.0f, 0.0f, 6.0f, 12.0f}, Case{2.0f, 1.0f, 2.0f, 2.0f, 1.0f, 2.0f}}) {
        std::vector<float> heard;
        const Subscription onKnocked =
            Client.AnimalKnocked.Subscribe([&](int, float, float, float seconds, float getUp, float limp) {
                heard = {seconds, getUp, limp};
            });
        Say(ToClient::Knockdown{
            .Animal = true, .Id = 4, .Seconds = c.Seconds, .GetUpSeconds = c.GetUp, .LimpSeconds = c.Limp});
        EXPECT_EQ(heard, (std::vector<float>{c.KnockedFor, c.GetsUpIn, c.LimpsFor})) << c.Seconds;
    }
    Say(ToClient::Knockdown{.Id = OwnId, .Seconds = NaN});
    EXPECT_FALSE(Client.Knocked());
    EXPECT_EQ(Client.KnockProgress(), 1.0f);
}

}  // namespace
}  // namespace OstrelKethra::Shared
