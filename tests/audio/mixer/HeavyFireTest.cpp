// The loudest moment the game allows: three automatic guns firing beside the listener, a rifle and a rocket among
// them, mixed from the generated bank through the platform's mixer. Nothing may reach full scale, and it must stay
// loud.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <map>

#include "content/sounds/Recipes.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Scene.h"
#include "support/Loudness.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

using namespace Platform;

constexpr float Seconds = 4.0f;

struct Burst {
    const char* Key;
    float RoundsPerMinute;
    int Rounds;
    float Start;   // Seconds.
    float Volume;  // Of the report: 0.9 for one's own gun, 1 for a gun heard from a couple of metres.
};

// 88 rounds in all.
constexpr Burst Bursts[] = {
    {"mg", 650, 32, 0.0f, 0.9f},
    {"ar", 600, 30, 0.25f, 1.0f},
    {"smg", 800, 26, 0.6f, 1.0f},
};

struct Cue {
    std::string Group;
    float At;
    float Volume;
};

class HeavyFire : public Testing::SceneTest {
protected:
    HeavyFire() { Node::Create("Ear")->AddComponent<AudioListener>(); }

    AudioClipPtr ClipOf(const std::string& group, int shot) {
        for (const Sounds::Recipe& recipe : Sounds::AllRecipes()) {
            if (recipe.Group != group) continue;
            const int variant = shot % recipe.Variants;
            const std::string key = fmt::format("{}_{}", group, variant);
            auto [at, added] = _clips.try_emplace(key);
            if (added) {
                const Sounds::Signal s = Sounds::Render(recipe, variant);
                at->second = AudioClip::Create(key, AudioSamples::FromLevels(s.Samples, 1, s.Rate));
            }
            return at->second;
        }
        throw std::runtime_error("no group " + group);
    }

    std::vector<Cue> Cues() const {
        std::vector<Cue> cues;
        for (const Burst& burst : Bursts) {
            for (int i = 0; i < burst.Rounds; ++i) {
                const float at = burst.Start + 60.0f * static_cast<float>(i) / burst.RoundsPerMinute;
                cues.push_back({std::string("shot_") + burst.Key, at, burst.Volume});
                cues.push_back({std::string("shotfar_") + burst.Key, at + 0.05f, 0.28f});
                cues.push_back({std::string("mech_") + burst.Key, at, 0.3f});
                cues.push_back({"casing", at + 0.5f, 0.25f});
            }
        }
        cues.push_back({"shot_rifle", 1.1f, 1.0f});
        cues.push_back({"explosion", 1.6f, 1.0f});
        cues.push_back({"explosionfar", 1.6f, 1.0f});
        cues.push_back({"debris", 1.95f, 0.8f});
        return cues;
    }

    // The whole scene as interleaved stereo.
    std::vector<float> Record() {
        std::vector<Cue> cues = Cues();
        int shot = 0;
        for (const Cue& cue : cues) {
            auto* source = Node::Create("Voice")->AddComponent<AudioSource>();
            source->Clip = ClipOf(cue.Group, shot++);
            source->Volume = cue.Volume;
            source->PlayDelayed(cue.At);
        }
        std::vector<float> all(static_cast<std::size_t>(Seconds * AudioOutputRate) * AudioOutputChannels);
        std::vector<float> block(Mixer::BlockFrames * AudioOutputChannels);
        for (std::size_t at = 0; at + block.size() <= all.size(); at += block.size()) {
            Scene::Step();
            Mixer::Instance().Mix(block);
            std::ranges::copy(block, all.begin() + static_cast<std::ptrdiff_t>(at));
        }
        return all;
    }

    std::map<std::string, AudioClipPtr> _clips;
};

TEST_F(HeavyFire, NeverReachesFullScaleAndStaysLoud) {
    const std::vector<float> mix = Record();
    const Testing::MixLevels levels = Testing::MeasureMix(mix);
    std::cout << fmt::format("heavy fire: peak {:.3f} ({:.2f} dBFS), {} samples at full scale, {:.1f} LUFS\n",
                             levels.Peak, 20.0f * std::log10(levels.Peak), levels.AtFullScale, levels.Lufs);
    EXPECT_LT(levels.Peak, 0.99f);
    EXPECT_EQ(levels.AtFullScale, 0);
    EXPECT_GT(levels.Lufs, -18.0f);
}

// The power in a band of the left channel, as a share of the whole, in dB.
float BandShareDb(const std::vector<float>& stereo, float lowHz, float highHz) {
    constexpr int Window = 2048;
    double band = 0.0, all = 0.0;
    for (std::size_t start = 0; start + Window * 2 <= stereo.size(); start += Window * 2) {
        for (int k = 1; k < Window / 2; ++k) {
            double re = 0.0, im = 0.0;
            for (int i = 0; i < Window; ++i) {
                const double w = 0.5 - 0.5 * std::cos(2.0 * 3.14159265 * i / Window);
                const double phase = 2.0 * 3.14159265 * k * i / Window;
                re += w * stereo[start + 2 * i] * std::cos(phase);
                im += w * stereo[start + 2 * i] * std::sin(phase);
            }
            const double hz = static_cast<double>(k) * AudioOutputRate / Window;
            all += re * re + im * im;
            if (hz >= lowHz && hz <= highHz) band += re * re + im * im;
        }
    }
    return static_cast<float>(10.0 * std::log10(std::max(band, 1e-30) / std::max(all, 1e-30)));
}

// Clips are made at the mixer's rate and keep below 15 kHz, so that playing one, even a little lower than written as
// a variation may be, leaves no images of its sound above that band.
TEST_F(HeavyFire, PlayingAClipAddsNothingAboveItsBand) {
    for (const char* group : {"car_door", "mech_ar", "rack_pistol"}) {
        const Sounds::Signal made =
            Sounds::Render(*std::ranges::find(Sounds::AllRecipes(), std::string(group), &Sounds::Recipe::Group), 0);
        std::vector<float> own;
        for (const float x : made.Samples) own.insert(own.end(), {x, x});
        auto* source = Node::Create("Voice")->AddComponent<AudioSource>();
        source->Clip = AudioClip::Create(group, AudioSamples::FromLevels(made.Samples, 1, made.Rate));
        source->Pitch = 0.94f;
        source->Play();
        std::vector<float> heard(own.size());
        for (std::size_t at = 0; at + Mixer::BlockFrames * 2 <= heard.size(); at += Mixer::BlockFrames * 2) {
            Scene::Step();
            Mixer::Instance().Mix(std::span(heard).subspan(at, Mixer::BlockFrames * 2));
        }
        const float ownHigh = BandShareDb(own, 17000.0f, 23500.0f), heardHigh = BandShareDb(heard, 17000.0f, 23500.0f);
        std::cout << fmt::format(
            "{}: 17-23.5 kHz at {:.1f} dB of the whole as made, {:.1f} dB as heard at pitch 0.94\n", group, ownHigh,
            heardHigh);
        EXPECT_LT(heardHigh, -45.0f) << group;
        source->GetNode()->DestroyNow();
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
