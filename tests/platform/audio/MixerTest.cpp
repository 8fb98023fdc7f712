#include "platform/audio/Mixer.h"

#include <algorithm>
#include <future>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/LowPassFilter.h"
#include "platform/audio/Microphone.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/Scene.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Platform {
namespace {

AudioClipPtr Level(float value, int frames = AudioOutputRate) {
    return AudioClip::Create("level", {std::vector<float>(frames, value)});
}

AudioClipPtr Tone(float hertz) {
    AudioSamples samples;
    for (int i = 0; i < AudioOutputRate; ++i)
        samples.Values.push_back(0.5f * SinDeg(360.0f * hertz * static_cast<float>(i) / AudioOutputRate));
    return AudioClip::Create("tone", std::move(samples));
}

struct Tap : AudioFilter {
    explicit Tap(std::function<void(std::span<float>)> action) : Action(std::move(action)) {}

    void OnAudioFilter(std::span<float> samples, int) override { Action(samples); }

    std::function<void(std::span<float>)> Action;
};

class Sound : public Testing::SceneTest {
protected:
    Sound() { Ear->AddComponent<AudioListener>(); }
    ~Sound() override { AudioListener::SetVolume(1.0f); }

    static AudioSource* AddSource(AudioClipPtr clip, Vector3 position = {}) {
        auto* source = Node::Create("Source", nullptr, position)->AddComponent<AudioSource>();
        source->Clip = std::move(clip);
        return source;
    }

    // The next frames, as (left, right).
    static std::vector<Vector2> Listen(int frames) {
        Scene::Step();
        std::vector<float> samples(frames * AudioOutputChannels);
        const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
        Mixer::Instance().Mix(samples);
        EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread(), before);
        std::vector<Vector2> heard;
        for (std::size_t i = 0; i < samples.size(); i += AudioOutputChannels)
            heard.emplace_back(samples[i], samples[i + 1]);
        return heard;
    }

    // Once any glide of the gains is over.
    static Vector2 Settled() { return Listen(Mixer::BlockFrames + 1).back(); }

    static float Peak() {
        Listen(2000);
        return std::ranges::max(Listen(2000), {}, &Vector2::X).X;
    }

    Node* Ear = Node::Create("Ear");
};

TEST_F(Sound, DelayOffsetPitchAndClipRateAreExactToTheSample) {
    AudioSource* source =
        AddSource(AudioClip::Create("ramp", {{0.0f, 0.1f, 0.2f, 0.3f, 0.4f}, 1, AudioOutputRate / 4}));
    source->Pitch = 2.0f;
    source->SetPlaybackTime(8.0f / AudioOutputRate);
    source->PlayDelayed(600.0f / AudioOutputRate);

    const std::vector<Vector2> heard = Listen(608);
    const float expected[] = {0.0f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.4f, 0.0f};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(heard[599 + i].X, expected[i], 1e-6f) << i;
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sound, LoopsAndOneShotsAddUpUnderTheMasterVolumeUntilSwitchedOff) {
    AudioSource* source = AddSource(Level(0.4f, 100));
    source->Loop = true;
    source->Play();
    source->PlayOneShot(Level(0.4f, 600), 0.5f);
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Settled().Y, 0.3f);
    EXPECT_FLOAT_EQ(Settled().Y, 0.2f);
    source->GetNode()->SetActive(false);
    EXPECT_EQ(Settled(), Vector2::Zero);
}

TEST_F(Sound, PositionalSourcesFollowTheListener) {
    AudioSource* source = AddSource(Level(1.0f), {0, 0, 21});
    source->SpatialBlend = 1.0f;
    source->MinDistance = 2.0f;
    source->MaxDistance = 40.0f;
    source->Play();
    EXPECT_EQ(Settled(), Vector2(0.5f, 0.5f));

    Ear->SetRotation(Quaternion::FromYaw(-90));
    const Vector2 fromTheRight = Settled();
    EXPECT_NEAR(fromTheRight.Y, 0.5f, 1e-5f);
    EXPECT_LT(fromTheRight.X, 0.15f);

    source->Rolloff = std::make_shared<Curve>(Curve({{0.0f, 1.0f}, {0.525f, 0.25f}, {1.0f, 0.0f}}));
    EXPECT_NEAR(Settled().Y, 0.25f, 1e-5f);
    Ear->SetPosition({0, 0, -19});
    EXPECT_NEAR(Settled().Length(), 0.0f, 1e-6f);
    source->GetNode()->SetPosition({NaN, 0, 0});
    EXPECT_EQ(Settled(), Vector2::Zero);
}

TEST_F(Sound, LowPassFiltersActOnASourceAndOnTheListener) {
    AudioSource* source = AddSource(Tone(4000.0f));
    auto* filter = source->GetNode()->AddComponent<LowPassFilter>(4000.0f, 1.5f);
    source->Play();
    EXPECT_NEAR(Peak(), 0.75f, 0.01f);
    filter->SetEnabled(false);
    EXPECT_NEAR(Peak(), 0.5f, 0.01f);

    auto* muffle = Ear->AddComponent<LowPassFilter>(400.0f);
    EXPECT_LT(Peak(), 0.006f);
    muffle->DestroyNow();
    EXPECT_NEAR(Peak(), 0.5f, 0.01f);
}

TEST_F(Sound, CallbacksSeeASourceBeforeItsVolumeAndTheMixAfterIt) {
    AudioSource* carrier = AddSource(Level(1.0f));
    carrier->Volume = 0.5f;
    carrier->GetNode()->AddComponent<Tap>([](std::span<float> samples) { std::ranges::fill(samples, 0.2f); });
    float recorded = 0.0f;
    Ear->AddComponent<Tap>([&](std::span<float> samples) { recorded = samples.back(); });
    carrier->Play();
    EXPECT_FLOAT_EQ(Settled().X, 0.1f);
    EXPECT_FLOAT_EQ(recorded, 0.1f);
}

TEST_F(Sound, TheLeastImportantSourceRunsOnUnheardInACrowd) {
    AudioSource* minor = AddSource(Level(0.5f));
    minor->Priority = 200;
    minor->Play();
    const AudioClipPtr murmur = Level(0.001f, 1000);
    for (std::size_t i = 0; i < Mixer::MaxAudibleChannels; ++i) AddSource(murmur)->Play();
    EXPECT_NEAR(Listen(480).back().X, 0.064f, 1e-5f);
    EXPECT_FLOAT_EQ(minor->PlaybackTime(), 0.01f);
    Listen(1000);
    EXPECT_FLOAT_EQ(Settled().X, 0.5f);
}

// Both when nobody asks for speakers and when the sound driver cannot start.
TEST_F(Sound, WithoutSpeakersTheMixerStillRuns) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    for (const auto output : {AudioDevice::Output::Nowhere, AudioDevice::Output::Speakers}) {
        std::promise<void> mixed;
        std::once_flag once;
        auto* tap = Ear->AddComponent<Tap>([&](std::span<float>) { std::call_once(once, [&] { mixed.set_value(); }); });
        {
            const AudioDevice device(output);
            mixed.get_future().wait();
            EXPECT_FALSE(device.HasSpeakers());
        }
        tap->DestroyNow();
    }
    unsetenv("SDL_AUDIODRIVER");
}

TEST(Microphones, RecordIntoALoopThatReadsAcrossItsEnd) {
    FakeMicrophone fake;
    const auto recording = Microphone::Start(Microphone::Devices().at(0), 1, 4);
    fake.Feed(std::array{1.0f, 2.0f, 3.0f, 4.0f, 5.0f});
    std::array<float, 3> read{};
    recording->Read(2, read);
    EXPECT_EQ(read, (std::array{3.0f, 4.0f, 5.0f}));
    EXPECT_EQ(recording->Position(), 1);

    fake.PluggedIn = false;
    EXPECT_FALSE(recording->IsRecording());
    EXPECT_EQ(Microphone::Start(fake.Name, 1, 4), nullptr);
}

}  // namespace
}  // namespace OstrelKethra::Platform
