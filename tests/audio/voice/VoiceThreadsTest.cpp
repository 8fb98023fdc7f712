// The audio thread reads the voice streams while the main thread fills them, sets their gain and drops them.
// Run it under the thread sanitizer.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <thread>

#include "audio/voice/Frames.h"
#include "audio/voice/VoiceTrip.h"
#include "platform/audio/AudioDevice.h"

namespace OstrelKethra::Client {
namespace {

std::vector<std::uint8_t> Buzz(int seq) {
    std::vector<std::int16_t> pcm(VoiceRules::FrameSamples);
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<std::int16_t>((i + seq) % 40 < 20 ? 3000 : -3000);
    return Testing::Encoded(pcm);
}

TEST_F(VoiceTrip, TheAudioThreadPlaysWhileTheMainThreadReceives) {
    Stand(5.0f);
    Scene::Step(DevServer::Realm::Dt);
    const AudioDevice device(AudioDevice::Output::Nowhere);
    std::uint16_t seq = 0;
    for (int round = 0; round < 3; ++round) {
        for (int frame = 0; frame < 60; ++frame) {
            for (const VoiceChannel channel : {VoiceChannel::Proximity, VoiceChannel::Clan}) {
                Boris.Client.VoiceReceived.Raise(Anna.Client.MyId, channel, seq, Buzz(seq));
            }
            ++seq;
            VoiceSettings::VoiceVolume = 0.5f + 0.01f * static_cast<float>(frame);
            Scene::Step(VoiceRules::FrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        VoiceChannel channel{};
        EXPECT_TRUE(BorisVoice.IsSpeaking(Anna.Client.MyId, channel));
        // Long enough silent that both speakers are dropped while the device plays on.
        Scene::Step(VoiceSpeakers::ForgetSeconds + 1.0f);
        Scene::Step(DevServer::Realm::Dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    VoiceSettings::VoiceVolume = 1.0f;
    EXPECT_FALSE(Scene::Find(fmt::format("Voice {} Proximity", Anna.Client.MyId)));
}

}  // namespace
}  // namespace OstrelKethra::Client
