// The loudest moment the game allows, heard through its own sound: three players firing automatic guns two metres
// from the listener, a fourth with a rifle and a fifth with a rocket that lands a few metres away. The generated bank
// plays it, with the game's own gunshot falloff, voice stealing and ducking. Nothing may reach full scale, and it must
// stay loud.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <iostream>

#include "AudioFixture.h"
#include "content/sounds/Sounds.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/PeakLimiter.h"
#include "platform/math/Rand.h"
#include "support/Loudness.h"
#include "support/Rendering.h"

namespace OstrelKethra::Client {
namespace {

constexpr int FramesPerSecond = 60;
constexpr float Frame = 1.0f / FramesPerSecond;
constexpr int FrameSamples = AudioOutputRate / FramesPerSecond;
constexpr int Frames = 4 * FramesPerSecond;
constexpr int RocketId = 105;
constexpr float EarHeight = StagedClient::GroundLevel + 1.6f;

struct Shooter {
    int Id;
    ItemId Gun;
    Vec3 At;
    float RoundsPerMinute;
    int Rounds;
    float Start;  // Seconds.
};

// 88 rounds from the three automatic guns, one from the rifle and one rocket.
constexpr Shooter Shooters[] = {
    {101, ItemId::MachineGun, {2.0f, EarHeight, 0.0f}, 650, 32, 0.0f},
    {102, ItemId::AssaultRifle, {-2.0f, EarHeight, 0.0f}, 600, 30, 0.25f},
    {103, ItemId::Smg, {0.0f, EarHeight, 2.0f}, 800, 26, 0.6f},
    {104, ItemId::Rifle, {0.0f, EarHeight, -2.0f}, 60, 1, 1.1f},
    {RocketId, ItemId::RocketLauncher, {1.5f, EarHeight, -1.5f}, 60, 1, 1.3f},
};
constexpr float RocketLandsAt = 1.6f;
constexpr Vec3 RocketLandsWhere = {5.0f, StagedClient::GroundLevel, 0.0f};

struct Effect {
    float At;
    FxKind Kind;
    Vec3 Where;
    int Source;
};

std::vector<Effect> Effects() {
    std::vector<Effect> effects;
    for (const Shooter& shooter : Shooters) {
        for (int round = 0; round < shooter.Rounds; ++round) {
            const float at = shooter.Start + 60.0f * static_cast<float>(round) / shooter.RoundsPerMinute;
            effects.push_back({at, FxKind::Shot, shooter.At, shooter.Id});
        }
    }
    effects.push_back({RocketLandsAt, FxKind::Explosion, RocketLandsWhere, RocketId});
    std::ranges::sort(effects, {}, &Effect::At);
    return effects;
}

// Reads the listener's mix as the other effects leave it, before the limiter.
struct BeforeTheLimiter final : AudioFilter {
    void OnAudioFilter(std::span<float> samples, int) override {
        Heard.insert(Heard.end(), samples.begin(), samples.end());
    }
    std::vector<float> Heard;
};

class HeavyFireInTheGame : public AudioFixture {
protected:
    void SetUp() override {
        Rand::Seed(1);  // The variants picked and the pitches they play at.
        RegisterSounds();
        Start({});
        Ear->SetLocalPosition({0.0f, EarHeight, 0.0f});
        Ear->AddComponent<AudioListener>();
        Before = Ear->AddComponent<BeforeTheLimiter>();
        Before->Heard.reserve(static_cast<std::size_t>(Frames * FrameSamples * AudioOutputChannels));
        for (const Shooter& shooter : Shooters) {
            Staged.Game.Players[shooter.Id] =
                std::make_shared<RemotePlayer>(RemotePlayer{.Id = shooter.Id,
                                                            .Held = shooter.Gun,
                                                            .Visible = true,
                                                            .X = shooter.At.X,
                                                            .Y = StagedClient::GroundLevel,
                                                            .Z = shooter.At.Z});
        }
    }

    // The whole scene as interleaved stereo, as it leaves for the device.
    std::vector<float> Record() {
        const std::vector<Effect> effects = Effects();
        std::vector<float> heard;
        std::vector<float> frame(FrameSamples * AudioOutputChannels);
        auto next = effects.begin();
        for (int f = 0; f < Frames; ++f) {
            for (; next != effects.end() && next->At <= static_cast<float>(f) * Frame; ++next)
                Staged.Game.Fx.Raise(next->Kind, next->Where, next->Source);
            Testing::StepFrame(Frame);
            Mixer::Instance().Mix(frame);
            heard.insert(heard.end(), frame.begin(), frame.end());
        }
        return heard;
    }

    BeforeTheLimiter* Before = nullptr;
};

TEST_F(HeavyFireInTheGame, NeverReachesFullScaleAndStaysLoud) {
    const Testing::MixLevels heard = Testing::MeasureMix(Record());
    const Testing::MixLevels summed = Testing::MeasureMix(Before->Heard);
    for (const auto& [name, levels] : {std::pair("summed", summed), std::pair("heard", heard)}) {
        std::cout << fmt::format("heavy fire, {}: peak {:.3f} ({:.2f} dBFS), {} samples at full scale, {:.1f} LUFS\n",
                                 name, levels.Peak, 20.0f * std::log10(levels.Peak), levels.AtFullScale, levels.Lufs);
    }
    EXPECT_EQ(Audio->RemoteRounds, 90);
    EXPECT_LE(heard.Peak, PeakLimiter::Ceiling);
    EXPECT_EQ(heard.AtFullScale, 0);
    EXPECT_GT(heard.Lufs, -18.0f);
}

}  // namespace
}  // namespace OstrelKethra::Client
