/*
 * Checks which players a voice frame reaches, by sending frames from one client and recording what
 * arrives at the others. Ears subscribes to a guest's incoming voice and keeps a list of speaker
 * and channel, which the tests compare with what they expect. The fixture joins three players to
 * one server and attaches Ears to each, and its helpers set them at chosen distances and send
 * bursts of frames. The last fixture runs the same setup with the server's echo switched on.
 */
#include <gtest/gtest.h>

#include <array>

#include "shared/audio/VoiceRules.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

// Who heard what: (speaker, channel) of every frame that reached a guest.
struct Ears {
    // The callback holds this, so an Ears must stay where it was built and not be copied or moved.
    explicit Ears(Guest& guest)
        : Listening(guest.Client.VoiceReceived.Subscribe(
              [this](int speaker, VoiceChannel channel, std::uint16_t, std::span<const std::uint8_t> frame) {
                  Heard.emplace_back(speaker, channel);
                  LastBytes = frame.size();
              })) {}

    std::vector<std::pair<int, VoiceChannel>> Heard;
    std::size_t LastBytes = 0;
    // Declared last so that it is set up after the fields the callback writes to, and destroyed
    // before them.
    Subscription Listening;
};

class VoiceRelay : public testing::Test {
protected:
    explicit VoiceRelay(const ServerOptions& options = {.Peaceful = true}) : Game(options) {}

    // FreeSpotNear may shift the player a little, so distances between players are approximate and
    // tests keep well clear of a limit.
    void Place(Guest& guest, float east) {
        const Island& land = Game.State().Land;
        Game.PlayerOf(guest).PlaceAt(land.FreeSpotNear(land.OnTerrain(land.Spawn.X + east, land.Spawn.Z) + Vec3::Up));
    }

    // All frames go out back to back before time moves on, which is what makes a large count a
    // flood. The payload is zeros, as only its size is checked.
    void Say(Guest& guest, VoiceChannel channel, int frames = 1, std::size_t bytes = VoiceRules::FrameBytes) {
        const std::vector<std::uint8_t> frame(bytes, 0);
        for (int i = 0; i < frames; ++i) guest.Client.SendVoice(channel, static_cast<std::uint16_t>(i), frame);
        Game.Run(0.2f);
    }

    LocalServer Game;
    Guest& Anna = Game.Join("Anna");
    Guest& Boris = Game.Join("Boris");
    Guest& Vera = Game.Join("Vera");
    // These come after the guests they listen to, so they are destroyed first.
    Ears BorisHears{Boris}, VeraHears{Vera}, AnnaHears{Anna};
};

TEST_F(VoiceRelay, ProximityVoiceCarriesFortyMetres) {
    Place(Anna, 0.0f);
    Place(Boris, 20.0f);
    // With a limit of 40 m, Boris at 20 m is well inside and Vera at 60 m well outside.
    Place(Vera, 60.0f);
    Game.Run(1.0f);
    Say(Anna, VoiceChannel::Proximity);
    EXPECT_EQ(BorisHears.Heard, (std::vector{std::pair(Anna.Client.MyId, VoiceChannel::Proximity)}));
    EXPECT_EQ(BorisHears.LastBytes, static_cast<std::size_t>(VoiceRules::FrameBytes));
    EXPECT_TRUE(VeraHears.Heard.empty());
    EXPECT_TRUE(AnnaHears.Heard.empty()) << "nobody hears himself without the echo";
}

TEST_F(VoiceRelay, RadioReachesTheTeamWhereverItIs) {
    Place(Anna, 0.0f);
    Place(Boris, 200.0f);
    Place(Vera, 10.0f);
    Anna.Client.SendGroupOp(GroupOp::TeamCreate);
    // Each step needs the one before it to have reached the other side: Invites.at(0) throws if
    // the invitation has not arrived.
    Game.Run(0.2f);
    Anna.Client.SendGroupOp(GroupOp::TeamInvite, Boris.Client.MyId);
    Game.Run(0.2f);
    Boris.Client.SendGroupOp(GroupOp::TeamAccept, Boris.Client.Invites.at(0).Group);
    Game.Run(0.5f);

    Say(Anna, VoiceChannel::Team);
    Say(Anna, VoiceChannel::Clan);  // She has none.
    EXPECT_EQ(BorisHears.Heard, (std::vector{std::pair(Anna.Client.MyId, VoiceChannel::Team)}));
    EXPECT_TRUE(VeraHears.Heard.empty()) << "near, but not in the team";
}

TEST_F(VoiceRelay, OversizedFramesAndFloodsAreDropped) {
    Place(Anna, 0.0f);
    Place(Boris, 3.0f);
    Game.Run(1.0f);
    // One byte over the limit, with Boris only 3 m away so that distance cannot explain the
    // silence.
    Say(Anna, VoiceChannel::Proximity, 1, VoiceRules::MaxPayload + 1);
    EXPECT_TRUE(BorisHears.Heard.empty());
    Say(Anna, VoiceChannel::Proximity, 100);
    // Of 100 frames sent at once, the burst allowance gets through, with room for one more.
    EXPECT_LE(std::ssize(BorisHears.Heard), VoiceRules::FramesBurst + 1);
    EXPECT_GE(std::ssize(BorisHears.Heard), VoiceRules::FramesBurst);
}

class EchoedVoice : public VoiceRelay {
protected:
    EchoedVoice() : VoiceRelay({.Peaceful = true, .EchoVoice = true}) {}
};

TEST_F(EchoedVoice, ASpeakerHearsHimselfAsAnotherPlayer) {
    Say(Anna, VoiceChannel::Proximity);
    ASSERT_EQ(AnnaHears.Heard.size(), 1u);
    // The echo arrives under an id of its own, not the speaker's.
    EXPECT_EQ(AnnaHears.Heard[0].first, Roster::EchoId);
    EXPECT_NE(AnnaHears.Heard[0].first, Anna.Client.MyId);
}

}  // namespace
}  // namespace OstrelKethra::DevServer
