/*
 * Sends made-up speech from one player's microphone through the voice chat, the development server
 * and the mixer, and measures what the other player hears. Say returns stereo at the output rate;
 * Said and MonoEvery bring both ends down to the voice rate, where Match lines them up and rates
 * the likeness. ThroughCodec shows what the codec alone loses, as a yardstick. Some tests raise
 * VoiceReceived on the listener's client instead, to choose the speaker, channel and sequence
 * number themselves.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <iostream>

#include "audio/voice/Frames.h"
#include "audio/voice/RadioFilter.h"
#include "audio/voice/Signals.h"
#include "audio/voice/Speech.h"
#include "audio/voice/VoiceTrip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/LowPassFilter.h"
#include "shared/audio/ImaAdpcm.h"
#include "shared/world/building/Build.h"
#include "shared/world/building/StructureDefs.h"
#include "support/Picture.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;

// Has to divide evenly, or the kept samples would drift against the voice. Said applies it to
// microphone samples too, which fits only while MicRate equals AudioOutputRate.
constexpr int Decimation = AudioOutputRate / VoiceRules::SampleRate;

// What the microphone heard, at the voice rate.
std::vector<float> Said(const std::vector<float>& speech) {
    std::vector<float> said;
    for (std::size_t i = 0; i < speech.size(); i += Decimation) said.push_back(speech[i]);
    return said;
}

// The output brought to the voice rate, lined up with what was said.
Likeness Match(const std::vector<float>& said, const std::vector<float>& heard) {
    // Starts below any real ratio. If no phase can be matched, this comes back with a gain of 0
    // and fails the tests' lower bounds.
    Likeness best{.SnrDb = -1e9};
    // The voice samples can fall on any position within a group of Decimation output samples, so
    // each is tried and the best kept.
    for (int phase = 0; phase < Decimation; ++phase) {
        const std::vector<float> voice = MonoEvery(heard, Decimation, phase);
        const int lag = FirstSound(voice) - FirstSound(said);
        // Silent output makes FirstSound return -1 and the lag negative, and sound cannot arrive
        // before it was said. A lag that passes is only a rough start, so CompareNear searches 8
        // samples to either side of it.
        if (lag < 0) continue;
        const Likeness likeness = CompareNear(said, voice, lag, 8);
        if (likeness.SnrDb > best.SnrDb) best = likeness;
    }
    return best;
}

// What the codec alone makes of it, frame by frame as the sender encodes it.
std::vector<float> ThroughCodec(const std::vector<float>& said) {
    std::vector<float> decoded;
    // Lives outside the loop so that the codec's step index can carry over from one frame to the
    // next; starting each block at 0 would lose accuracy while the steps grow.
    int index = 0;
    // A tail shorter than a frame is left out. Compare copes with that, as it stops at the shorter
    // of its two signals.
    for (std::size_t at = 0; at + VoiceRules::FrameSamples <= said.size(); at += VoiceRules::FrameSamples) {
        std::array<std::int16_t, VoiceRules::FrameSamples> pcm{};
        for (std::size_t i = 0; i < pcm.size(); ++i) {
            // Clamped before the cast, since a sample beyond full scale would not fit 16 bits.
            // Scaling by 32767 here and 1/32768 below leaves a tiny change of gain, which Compare
            // takes out.
            pcm[i] = static_cast<std::int16_t>(RoundHalfEven(Clamp(said[at + i], -1.0f, 1.0f) * 32767.0f));
        }
        std::array<std::uint8_t, VoiceRules::FrameBytes> block{};
        ImaAdpcm::Encode(pcm, block, index);
        ImaAdpcm::Decode(block, pcm);
        for (const std::int16_t sample : pcm) decoded.push_back(sample / 32768.0f);
    }
    return decoded;
}

Node* SpeakerNode(const DevServer::Guest& speaker, VoiceChannel channel) {
    // Depends on the name the voice chat gives a speaker's node, the player's id and then the
    // channel. Null when there is no such speaker.
    return Scene::Find(fmt::format("Voice {} {}", speaker.Client.MyId, NameOf(channel)));
}

TEST_F(VoiceTrip, SpeechReachesTheOtherPlayerAsItWasSaid) {
    Stand(5.0f);
    const std::vector<float> speech = Speech(MicRate, 2.0f);
    const std::vector<float> heard = Say(speech);
    const std::vector<float> said = Said(speech);
    const Likeness likeness = Match(said, heard);
    const Likeness codec = Compare(said, ThroughCodec(said));
    // This bound moves with the codec, while the fixed 14 dB below also catches a codec that has
    // itself become worse.
    EXPECT_GT(likeness.SnrDb, codec.SnrDb - 1.0) << "the trip adds next to nothing to what the codec loses";
    EXPECT_GT(likeness.SnrDb, 14.0) << "at " << Apart() << " m";
    EXPECT_GT(likeness.Gain, 0.5);
    EXPECT_LT(likeness.Gain, 1.0);
    std::cout << "heard at " << Apart() << " m: gain " << likeness.Gain << ", " << likeness.SnrDb
              << " dB against what was said; the codec alone gives " << codec.SnrDb << " dB\n";
    EXPECT_TRUE(AnnaVoice.MicError().empty());
    EXPECT_EQ(AnnaVoice.SendChannel(), VoiceChannel::Proximity);

    // Set to another channel first, to show that IsSpeaking fills in the channel even when it
    // returns false.
    VoiceChannel channel = VoiceChannel::Clan;
    EXPECT_FALSE(BorisVoice.IsSpeaking(Anna.Client.MyId, channel)) << "silent for a while now";
    EXPECT_EQ(channel, VoiceChannel::Proximity);

    if (PicturesWanted()) {
        ContactSheet sheet(1);
        sheet.Add("said", Spectrogram(said));
        sheet.Add("heard at 5 m", Spectrogram(MonoEvery(heard, Decimation)));
        sheet.Save("voice_trip");
    }
}

TEST_F(VoiceTrip, FallsSilentAtFortyMetres) {
    const std::vector<float> speech = Speech(MicRate, 1.0f);
    std::vector<double> energies;
    for (const float distance : {5.0f, 25.0f, 40.0f, 45.0f}) {
        Stand(distance);
        energies.push_back(Energy(Say(speech)));
        // Players are put on a free spot near the one asked for, so the real distance is checked;
        // standing too close would spoil the comparison.
        EXPECT_GE(Apart(), distance - 0.5f);
    }
    EXPECT_GT(energies[0], 2.0 * energies[1]);
    EXPECT_GT(energies[1], 0.0);
    // Exactly 0 and not merely faint: the source's gain reaches zero at the edge of its range, as
    // checked below.
    EXPECT_EQ(energies[2], 0.0);
    EXPECT_EQ(energies[3], 0.0);
    std::cout << "energy heard at 5, 25, 40 and 45 m: " << energies[0] << ", " << energies[1] << ", " << energies[2]
              << ", " << energies[3] << "\n";
    const auto* source = SpeakerNode(Anna, VoiceChannel::Proximity)->GetComponent<AudioSource>();
    EXPECT_EQ(source->GainAt(VoiceRules::ProximityRange), 0.0f);
    EXPECT_EQ(source->SpatialBlend, 1.0f);
}

TEST_F(VoiceTrip, IsMuffledBehindAWall) {
    const std::vector<float> speech = Speech(MicRate, 1.5f);
    Stand(4.0f);
    const double open = ShareAbove(MonoEvery(Say(speech), Decimation), VoiceRules::SampleRate, 2000.0f);

    // Boris builds a foundation with a wall on its west side, and stands on it; Anna stays outside the wall.
    const Vec3 boris = Boris.Client.RenderPos();
    const Vec3 deck = Game.State().Land.OnTerrain(boris.X, boris.Z);
    for (const StructureKind kind : {StructureKind::Foundation, StructureKind::Wall}) {
        for (const auto& [item, count] : StructureDefs::Cost(kind)) Boris.Client.SendAdminGive(item, count);
    }
    Boris.Client.SendBuild(StructureKind::Foundation, deck, 0);
    // Gives the server time to build and the client time to learn of it. The wall is placed by the
    // foundation's edges, so it cannot be sent earlier.
    Game.Run(0.3f);
    const Structure* foundation = Boris.Newest(StructureKind::Foundation);
    ASSERT_TRUE(foundation) << Boris.LastToast;
    const auto edges = Build::DeckEdges(*foundation);
    // Stand puts Boris at the larger X, so the edge with the smallest X is the one facing Anna.
    const auto west = std::ranges::min_element(edges, {}, [](const Build::DeckSide& side) { return side.Middle.X; });
    Boris.Client.SendBuild(StructureKind::Wall, {west->Middle.X, foundation->Y, west->Middle.Z}, 0);
    Game.Run(0.3f);
    ASSERT_TRUE(Boris.Newest(StructureKind::Wall)) << Boris.LastToast;
    const DevServer::Island& land = Game.State().Land;
    Game.PlayerOf(Boris).PlaceAt(land.Below(foundation->Position() + Vec3::Up * 3.0f));
    Game.PlayerOf(Anna).PlaceAt(land.FreeSpotNear(land.OnTerrain(west->Middle.X - 2.5f, west->Middle.Z) + Vec3::Up));
    Game.Run(1.0f);

    const double walled = ShareAbove(MonoEvery(Say(speech), Decimation), VoiceRules::SampleRate, 2000.0f);
    // The cutoff of 1100 Hz lies below the 2000 Hz from which ShareAbove counts, so a working
    // filter has to shrink that share.
    EXPECT_EQ(SpeakerNode(Anna, VoiceChannel::Proximity)->GetComponent<LowPassFilter>()->Cutoff(), 1100.0f)
        << "at " << Apart() << " m";
    EXPECT_LT(walled, 0.2 * open);
    std::cout << "energy above 2 kHz: " << open << " in the open, " << walled << " behind the wall\n";
}

TEST_F(VoiceTrip, TheTeamHearsItOnTheRadio) {
    // Each step needs the result of the one before: the invitation needs a team, and accepting
    // needs the group id from the invitation. The runs between let the answers arrive.
    Anna.Client.SendGroupOp(GroupOp::TeamCreate);
    Game.Run(0.2f);
    Anna.Client.SendGroupOp(GroupOp::TeamInvite, Boris.Client.MyId);
    Game.Run(0.2f);
    ASSERT_FALSE(Boris.Client.Invites.empty());
    Boris.Client.SendGroupOp(GroupOp::TeamAccept, Boris.Client.Invites.front().Group);
    Game.Run(0.3f);
    ASSERT_TRUE(Anna.Client.Team);
    VoiceSettings::TalkChannel = VoiceChannel::Team;
    // Three times the distance at which the proximity voice fell silent, so what is heard here
    // must have come over the team channel.
    Stand(120.0f);

    const std::vector<float> speech = Speech(MicRate, 1.5f);
    const std::vector<float> heard = Say(speech);
    EXPECT_EQ(AnnaVoice.SendChannel(), VoiceChannel::Team);
    ASSERT_TRUE(SpeakerNode(Anna, VoiceChannel::Team));
    EXPECT_EQ(SpeakerNode(Anna, VoiceChannel::Team)->GetComponent<AudioSource>()->SpatialBlend, 0.0f);

    const std::vector<float> said = Said(speech);
    std::vector<float> radio = said;
    // A new filter serves as the reference because its hiss is the same in every instance.
    RadioFilter().Process(radio);
    const Likeness asRadio = Match(radio, heard);
    const Likeness asSaid = Match(said, heard);
    EXPECT_GT(asRadio.SnrDb, 12.0);
    // Matching the plain speech at least 6 dB worse proves that the filter was applied, not only
    // that the voice arrived.
    EXPECT_LT(asSaid.SnrDb, asRadio.SnrDb - 6.0);
    EXPECT_NEAR(asRadio.Gain, VoiceSpeakers::RadioGain, 0.05) << "heard at " << Apart() << " m";
    std::cout << "on the radio at " << Apart() << " m: gain " << asRadio.Gain << ", " << asRadio.SnrDb
              << " dB against the radio's sound of what was said, " << asSaid.SnrDb << " dB against what was said\n";

    if (PicturesWanted()) {
        ContactSheet sheet(1);
        sheet.Add("said", Spectrogram(said));
        sheet.Add("heard on the team radio at 120 m", Spectrogram(MonoEvery(heard, Decimation)));
        sheet.Save("voice_radio");
    }
}

TEST_F(VoiceTrip, FramesPlayInTheirOrderWhateverTheirArrival) {
    Stand(5.0f);
    Step();  // Binds the voice chat to the client.
    for (const int seq : {5, 3, 4}) {
        // Raised by hand to fix the arrival order. The level is a tenth of the sequence number, so
        // played in order they rise: 0.3, 0.4, 0.5.
        Boris.Client.VoiceReceived.Raise(Anna.Client.MyId, VoiceChannel::Proximity, static_cast<std::uint16_t>(seq),
                                         FlatFrame(0.1f * static_cast<float>(seq)));
    }
    std::vector<float> heard;
    // The steps have to cover all three frames and a little more, because the samples below are
    // read without a bounds check.
    for (int step = 0; step < 4; ++step) {
        const std::vector<float> block = Step();
        heard.insert(heard.end(), block.begin(), block.end());
    }
    const std::vector<float> voice = MonoEvery(heard, 1);
    const int start = FirstSound(voice);
    ASSERT_GE(start, 0);
    constexpr int FrameHeard = VoiceRules::FrameSamples * Decimation;
    const auto frame = static_cast<std::size_t>(FrameHeard);
    std::vector<float> levels;
    // Taken from the middle of each frame, away from the joins where one level passes into the
    // next.
    for (int i = 0; i < 3; ++i) levels.push_back(voice[static_cast<std::size_t>(start) + frame * i + frame / 2]);
    EXPECT_LT(levels[0], levels[1]);
    EXPECT_LT(levels[1], levels[2]);
    // 0.3 / 0.5 = 0.6 whatever the distance, since the gain is the same for both and cancels out.
    EXPECT_NEAR(levels[0] / levels[2], 3.0f / 5.0f, 0.02f);
    EXPECT_EQ(voice[static_cast<std::size_t>(start) + 3 * frame + 10], 0.0f) << "and then it stops";
}

TEST_F(VoiceTrip, WithoutAMicrophoneThePlayerIsToldWhyAndTheGameGoesOn) {
    struct Case {
        bool Permitted, PluggedIn, FailsToStart;
        std::string_view Error;
    };
    const Case cases[] = {{true, false, false, "Микрофон не найден"},
                          {false, true, false, "Нет доступа к микрофону: разрешите его в настройках телефона"},
                          {true, true, true, "Не удалось включить микрофон"}};
    Stand(5.0f);
    for (const Case& c : cases) {
        Mic.Permitted = c.Permitted;
        Mic.PluggedIn = c.PluggedIn;
        Mic.FailsToStart = c.FailsToStart;
        AnnaVoice.RestartMic();
        AnnaVoice.ButtonHeld = true;
        for (int step = 0; step < 50; ++step) Step();
        EXPECT_EQ(AnnaVoice.MicError(), c.Error);
        EXPECT_FALSE(AnnaVoice.MicRunning());
        EXPECT_TRUE(AnnaVoice.MicOn()) << "the button still works";
        EXPECT_EQ(Anna.Client.State, ClientState::InWorld);
    }
    // Only the second case lacks permission, and its 50 steps with the button held must not ask
    // again.
    EXPECT_EQ(Mic.PermissionRequests, 1) << "asked once, however often it is tried";

    // The button is still held and the microphone still plugged in from the last case. RestartMic
    // is not called, so the voice chat has to try again on its own.
    Mic.Permitted = true;
    Mic.FailsToStart = false;
    for (int step = 0; step < 50; ++step) Step();
    EXPECT_TRUE(AnnaVoice.MicRunning()) << "retried by itself";
    EXPECT_TRUE(AnnaVoice.MicError().empty());
}

TEST_F(VoiceTrip, TheOpenMicrophoneSendsOnlySpeechAndMutesOnAPress) {
    BorisVoice.GetNode()->DestroyNow();  // The made-up microphone serves one recording.
    int received = 0;
    const Subscription counting = Boris.Client.VoiceReceived.Subscribe(
        [&](int, VoiceChannel, std::uint16_t, std::span<const std::uint8_t>) { ++received; });
    Settings::Hud.Mic = MicMode::Open;
    Stand(5.0f);

    // Quiet but not silent: it has to show on the level meter and still send nothing.
    const std::vector<float> hum(static_cast<std::size_t>(MicRate), 0.001f);
    const auto feed = [&](const std::vector<float>& sound) {
        const auto chunk = static_cast<std::size_t>(MicRate * DevServer::Realm::Dt);
        for (std::size_t at = 0; at < sound.size(); at += chunk) {
            Mic.Feed(std::span(sound).subspan(at, Min(chunk, sound.size() - at)));
            Step();
        }
        // Lets the last frames pass through the server to Boris before the count is read.
        Game.Run(0.2f);
    };
    feed(hum);
    EXPECT_TRUE(AnnaVoice.MicRunning());
    EXPECT_EQ(received, 0);
    EXPECT_GT(AnnaVoice.MicLevel(), 0.0f);

    feed(Speech(MicRate, 1.0f));
    // One second holds 25 frames of 40 ms. The pauses in the speech may hold some back, so the
    // bound is lower.
    EXPECT_GT(received, 15);

    // A press of a single step is enough to mute, and the mute stays after the release.
    AnnaVoice.ButtonHeld = true;
    Step();
    AnnaVoice.ButtonHeld = false;
    EXPECT_TRUE(AnnaVoice.Muted());
    received = 0;
    feed(Speech(MicRate, 1.0f));
    EXPECT_EQ(received, 0);
}

TEST_F(VoiceTrip, OnlyHeardChannelsAndUnmutedPlayersGetASpeaker) {
    Stand(5.0f);
    Step();
    const auto hear = [&](int speaker, VoiceChannel channel) {
        // The node is looked up right after the event with no step between, so the speaker has to
        // be created while the frame is being received.
        Boris.Client.VoiceReceived.Raise(speaker, channel, 1, Testing::FlatFrame(0.1f));
        return Scene::Find(fmt::format("Voice {} {}", speaker, NameOf(channel))) != nullptr;
    };
    EXPECT_FALSE(hear(Boris.Client.MyId, VoiceChannel::Proximity)) << "one's own frames";
    EXPECT_FALSE(hear(Anna.Client.MyId, static_cast<VoiceChannel>(3))) << "a channel past the last";

    VoiceSettings::HearClan = false;
    EXPECT_FALSE(hear(Anna.Client.MyId, VoiceChannel::Clan));
    // The fixture does not restore HearClan or Muted, so the test puts both back itself.
    VoiceSettings::HearClan = true;

    VoiceSettings::Muted = {"Anna"};
    EXPECT_FALSE(hear(Anna.Client.MyId, VoiceChannel::Proximity));
    EXPECT_TRUE(hear(999, VoiceChannel::Proximity)) << "a player without a known name cannot be muted";
    VoiceSettings::Muted.clear();
    // Has to come after the refusals for the same player and channel: once the node exists, Find
    // could return it whatever the settings say.
    EXPECT_TRUE(hear(Anna.Client.MyId, VoiceChannel::Proximity));
}

}  // namespace
}  // namespace OstrelKethra::Client
