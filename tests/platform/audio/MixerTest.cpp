/*
 * Mixes sounds into plain buffers, for the most part without a device, and compares the samples
 * with levels worked out by hand. The Sound fixture puts a listener on the node Ear; a test adds
 * sources, and Listen steps the scene, mixes the asked number of frames and checks that mixing
 * allocates nothing. Playback moves on by the frames mixed, so each call of Listen, Settled or
 * Peak uses up part of the clips, and their lengths in the tests reckon with that. Taps look into
 * the chain at a source or at the listener.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/LowPassFilter.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/PeakLimiter.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/Scene.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Platform {
namespace {

// The exact levels below are whole numbers of sixteen-bit steps, so that what a clip holds is what was asked for.
AudioClipPtr Level(float value, int frames = AudioOutputRate) {
    return AudioClip::Create("level", AudioSamples::FromLevels(std::vector<float>(frames, value)));
}

AudioClipPtr Tone(float hertz) {
    std::vector<float> levels;
    // Peaks at 0.5. At 4000 Hz and an output of 48000 frames a second a cycle is 12 samples, and
    // sample 3 lands on the very top.
    for (int i = 0; i < AudioOutputRate; ++i)
        levels.push_back(0.5f * SinDeg(360.0f * hertz * static_cast<float>(i) / AudioOutputRate));
    return AudioClip::Create("tone", AudioSamples::FromLevels(levels));
}

struct Tap : AudioFilter {
    explicit Tap(std::function<void(std::span<float>)> action) : Action(std::move(action)) {}

    void OnAudioFilter(std::span<float> samples, int) override { Action(samples); }

    std::function<void(std::span<float>)> Action;
};

struct Recorder : Tap {
    using Tap::Tap;
    // Places the filter behind the limiter, even when it was added to the node before filters that
    // change the sound.
    bool OnlyListens() const override { return true; }
};

class Sound : public Testing::SceneTest {
protected:
    Sound() { Ear->AddComponent<AudioListener>(); }
    // The volume is static and would outlast the test, so it goes back to full for the next one.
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
        // The buffer is made before the count is taken and the pairs after it is compared, so the
        // count covers Mix alone.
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

TEST(SoundSamples, LevelsKeepTheNearestSixteenBitStepWithinFullScale) {
    const std::vector<float> levels = {0.5f, -1.0f, 0.1f, 1.0f, 1.5f, -2.0f, 0.0f};
    const AudioSamples samples = AudioSamples::FromLevels(levels, 1, 8000);
    // A level is multiplied by 32768 and rounded: 0.1 gives 3276.8, so 3277. Full scale upwards
    // would be 32768, one more than fits, and is held at 32767.
    EXPECT_EQ(samples.Values, (std::vector<std::int16_t>{16384, -32768, 3277, 32767, 32767, -32768, 0}));
    EXPECT_EQ(LevelOf(samples.Values[2]), 3277.0f / 32768.0f);
    EXPECT_EQ(samples.Rate, 8000);
}

TEST_F(Sound, DelayOffsetPitchAndClipRateAreExactToTheSample) {
    const std::vector<float> ramp = {0.0f, 0.125f, 0.25f, 0.375f, 0.5f};
    AudioSource* source = AddSource(AudioClip::Create("ramp", AudioSamples::FromLevels(ramp, 1, AudioOutputRate / 4)));
    source->Pitch = 2.0f;
    // At a quarter of the output rate, 8 output frames are 2 clip frames, so playback starts at
    // 0.25. Pitch 2 then makes half a clip frame per output frame: 2, 2.5, 3 and so on.
    source->SetPlaybackTime(8.0f / AudioOutputRate);
    source->PlayDelayed(600.0f / AudioOutputRate);

    const std::vector<Vector2> heard = Listen(608);
    // Frame 599 is the last of the delay. At 4.5 there is no later sample to blend with, so the
    // last one holds, and at 5 the clip is over.
    const float expected[] = {0.0f, 0.25f, 0.3125f, 0.375f, 0.4375f, 0.5f, 0.5f, 0.0f};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(heard[599 + i].X, expected[i], 1e-6f) << i;
    EXPECT_FALSE(source->IsPlaying());
}

// Between samples and across the loop's seam each side blends its own two samples, whether frames are mixed one by one
// or in groups.
TEST_F(Sound, StereoClipsKeepTheirSidesBetweenSamplesAndAcrossTheLoop) {
    constexpr int Frames = 40;
    const auto left = [](int frame) { return static_cast<float>(frame % Frames) / 64.0f; };
    const auto right = [](int frame) { return -static_cast<float>(frame % Frames) / 128.0f; };
    std::vector<float> levels;
    for (int frame = 0; frame < Frames; ++frame) levels.insert(levels.end(), {left(frame), right(frame)});
    AudioSource* source = AddSource(AudioClip::Create("sides", AudioSamples::FromLevels(levels, 2)));
    source->Loop = true;
    source->Pitch = 0.75f;
    source->Play();
    Listen(Mixer::BlockFrames);

    const std::vector<Vector2> heard = Listen(3 * Frames);
    for (int i = 0; i < 3 * Frames; ++i) {
        const int quarters = 3 * (Mixer::BlockFrames + i);  // The position in quarter frames.
        const int frame = quarters / 4;
        const float between = static_cast<float>(quarters % 4) / 4.0f;
        // The helpers wrap, so frame 39 blends towards frame 0. The levels are binary fractions
        // that sixteen bits hold exactly, which is why the check can ask for equality.
        const Vector2 expected(LerpUnclamped(left(frame), left(frame + 1), between),
                               LerpUnclamped(right(frame), right(frame + 1), between));
        ASSERT_EQ(heard[i], expected) << i;
    }
}

TEST_F(Sound, LoopsAndOneShotsAddUpUnderTheMasterVolumeUntilSwitchedOff) {
    AudioSource* source = AddSource(Level(0.375f, 100));
    source->Loop = true;
    source->Play();
    source->PlayOneShot(Level(0.375f, 600), 0.5f);
    AudioListener::SetVolume(0.5f);
    // The loop and the halved one-shot make 0.5625, and the master volume halves that. The
    // one-shot's 600 frames are over by the second reading, which leaves 0.375 * 0.5.
    EXPECT_FLOAT_EQ(Settled().Y, 0.28125f);
    EXPECT_FLOAT_EQ(Settled().Y, 0.1875f);
    source->GetNode()->SetActive(false);
    EXPECT_EQ(Settled(), Vector2::Zero);
}

// A lone mono sound goes into the mix without a block of its channel's own; a silent one-shot beside it sends it
// through that block. Both ways must give the same samples, through a start delay, a glide of the gains as the sound
// moves, a loop's seam or the clip's end, and blocks of odd lengths.
TEST_F(Sound, ALoneMonoSoundIsMixedAsItIsBesideASilentOne) {
    std::vector<float> levels;
    for (int i = 0; i < 300; ++i) levels.push_back(0.6f * SinDeg(7.3f * static_cast<float>(i)));
    const AudioClipPtr clip = AudioClip::Create("wobble", AudioSamples::FromLevels(levels, 1, 44100));
    const AudioClipPtr bed = Tone(200.0f);
    for (const bool loop : {true, false}) {
        const auto heard = [&](bool beside) {
            AudioSource* source = AddSource(clip, {3.0f, 0.0f, 2.0f});
            source->Loop = loop;
            source->Pitch = 0.93f;
            source->SpatialBlend = 0.7f;
            source->PlayDelayed(37.0f / AudioOutputRate);
            if (beside) source->PlayOneShot(bed, 0.0f);
            std::vector<Vector2> frames;
            // Each output frame moves about 0.854 clip frames (44100 * 0.93 / 48000), so the 300
            // samples last some 351 frames. After the delay of 37 the clip ends or wraps near
            // frame 388, inside the second block.
            for (const int count : {333, 101, 512, 257}) {
                source->GetNode()->SetPosition(source->GetNode()->Position() + Vector3{-2.5f, 0.0f, 1.0f});
                const std::vector<Vector2> block = Listen(count);
                frames.insert(frames.end(), block.begin(), block.end());
            }
            source->GetNode()->DestroyNow();
            return frames;
        };
        const std::vector<Vector2> alone = heard(false);
        EXPECT_GT(std::ranges::max(alone, {}, &Vector2::X).X, 0.1f);
        EXPECT_EQ(alone, heard(true)) << loop;
    }
}

TEST_F(Sound, PositionalSourcesFollowTheListener) {
    AudioSource* source = AddSource(Level(0.5f), {0, 0, 21});
    source->SpatialBlend = 1.0f;
    source->MinDistance = 2.0f;
    source->MaxDistance = 40.0f;
    source->Play();
    // Between 2 and 40 the level falls in a straight line: at 21 it is (40 - 21) / 38, one half,
    // times the clip's 0.5.
    EXPECT_EQ(Settled(), Vector2(0.25f, 0.25f));

    Ear->SetRotation(Quaternion::FromYaw(-90));
    const Vector2 fromTheRight = Settled();
    EXPECT_NEAR(fromTheRight.Y, 0.25f, 1e-5f);
    EXPECT_LT(fromTheRight.X, 0.075f);

    // The curve runs over distance divided by MaxDistance: 21 / 40 is 0.525, the key at 0.25.
    // Moving the ear back to a distance of 40 reaches the last key, silence.
    source->Rolloff = std::make_shared<Curve>(Curve({{0.0f, 1.0f}, {0.525f, 0.25f}, {1.0f, 0.0f}}));
    EXPECT_NEAR(Settled().Y, 0.125f, 1e-5f);
    Ear->SetPosition({0, 0, -19});
    EXPECT_NEAR(Settled().Length(), 0.0f, 1e-6f);
    source->GetNode()->SetPosition({NaN, 0, 0});
    EXPECT_EQ(Settled(), Vector2::Zero);
}

TEST_F(Sound, LowPassFiltersActOnASourceAndOnTheListener) {
    AudioSource* source = AddSource(Tone(4000.0f));
    auto* filter = source->GetNode()->AddComponent<LowPassFilter>(4000.0f, 1.5f);
    source->Play();
    // At its cutoff the filter multiplies by its resonance, 0.5 * 1.5. The 400 Hz one below meets
    // a tone at ten times its cutoff and has to leave less than 0.012 of it.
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

// Sums far beyond full scale are bent below the ceiling, sample by sample, and the gain lets go once they pass.
TEST_F(Sound, TheMixNeverReachesFullScaleAndRecoversAfterALoudMoment) {
    const AudioClipPtr loud = Level(0.75f, 4800);
    for (int i = 0; i < 6; ++i) AddSource(loud)->Play();
    AudioSource* steady = AddSource(Level(0.25f, 3 * AudioOutputRate));
    steady->Play();
    const std::vector<Vector2> heard = Listen(4800);
    const float peak = std::ranges::max(heard, {}, &Vector2::X).X;
    EXPECT_LE(peak, PeakLimiter::Ceiling);
    EXPECT_GT(peak, 0.9f * PeakLimiter::Ceiling);
    EXPECT_LT(Listen(480).back().X, 0.25f);  // Still letting go.
    Listen(AudioOutputRate);
    // Exact, so the gain must get back to precisely 1 rather than near it, and a sum this low is
    // not bent.
    EXPECT_EQ(Settled().X, 0.25f);
    EXPECT_EQ(PeakLimiter::Bend(0.5f), 0.5f);
    EXPECT_LE(PeakLimiter::Bend(1e6f), PeakLimiter::Ceiling);
}

// The listener's effects change the sum before the limiter bends it; a recorder hears what leaves for the device.
TEST_F(Sound, ARecorderHearsTheMixPastTheLimiter) {
    float before = 0.0f, recorded = 0.0f;
    const auto peakInto = [](float& peak) {
        return [&peak](std::span<float> samples) {
            for (const float x : samples) peak = std::max(peak, std::abs(x));
        };
    };
    Ear->AddComponent<Recorder>(peakInto(recorded));
    Ear->AddComponent<Tap>(peakInto(before));
    for (int i = 0; i < 4; ++i) AddSource(Level(0.5f, 4800))->Play();
    Listen(4800);
    EXPECT_FLOAT_EQ(before, 2.0f);
    EXPECT_LE(recorded, PeakLimiter::Ceiling);
    EXPECT_GT(recorded, 0.9f * PeakLimiter::Ceiling);
    Listen(AudioOutputRate);  // The limiter is the mixer's, and lets go before the next test.
}

TEST_F(Sound, TheLeastImportantSourceRunsOnUnheardInACrowd) {
    AudioSource* minor = AddSource(Level(0.5f));
    minor->Priority = 200;
    minor->Play();
    const AudioClipPtr murmur = Level(1.0f / 1024.0f, 1000);
    for (std::size_t i = 0; i < Mixer::MaxAudibleChannels; ++i) AddSource(murmur)->Play();
    // The murmurs take up the audible channels, so minor adds nothing to the sum, yet its clock
    // runs on by 480 frames. Once the murmurs end after 1000 frames, it is heard from mid-clip.
    EXPECT_NEAR(Listen(480).back().X, Mixer::MaxAudibleChannels / 1024.0f, 1e-5f);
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
        // The filter may run for block after block, but a promise can be set just once.
        auto* tap = Ear->AddComponent<Tap>([&](std::span<float>) { std::call_once(once, [&] { mixed.set_value(); }); });
        {
            // The inner scope ends the device before the tap, the flag and the promise go, as its
            // mixing makes use of them.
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
    // One second at a rate of 4 is a ring of 4 samples. The fifth overwrites the first, so the
    // ring holds 5, 2, 3, 4, and a read from 2 goes on at 0.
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
