// How many times faster than real time the mixer runs a busy scene. The target is 100.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/LowPassFilter.h"
#include "platform/audio/Mixer.h"
#include "platform/math/Rand.h"
#include "platform/scene/Scene.h"

namespace OstrelKethra::Platform {
namespace {

constexpr int Voices = 48;
constexpr int MuffledEvery = 4;
constexpr int ClipRate = 44100;

void AddVoice(bool muffled) {
    std::vector<float> levels(ClipRate);
    std::ranges::generate(levels, Rand::Signed);
    Node* node = Node::Create("Voice", nullptr, Rand::InsideUnitSphere() * 50.0f);
    auto* source = node->AddComponent<AudioSource>();
    source->Clip = AudioClip::Create("noise", AudioSamples::FromLevels(levels, 1, ClipRate));
    source->Loop = true;
    source->SpatialBlend = 1.0f;
    source->Pitch = Rand::Range(0.9f, 1.1f);
    if (muffled) node->AddComponent<LowPassFilter>(3000.0f);
    source->Play();
}

// The listener turning among the voices; it returns the listener.
Node* BusyScene() {
    Node* ear = Node::Create("Ear");
    ear->AddComponent<AudioListener>();
    for (int i = 0; i < Voices; ++i) AddVoice(i % MuffledEvery == 0);
    return ear;
}

using Block = std::array<float, Mixer::BlockFrames * AudioOutputChannels>;

void MixNextBlock(Node& ear, Block& block) {
    ear.RotateLocal(Quaternion::FromYaw(1.0f));
    Scene::Step();
    Mixer::Instance().Mix(block);
}

void MixPositionalVoices(benchmark::State& state) {
    Node* ear = BusyScene();
    Block block;
    for (auto _ : state) {
        MixNextBlock(*ear, block);
        benchmark::DoNotOptimize(block);
    }
    state.counters["times real time"] = {double{Mixer::BlockFrames} / AudioOutputRate,
                                         benchmark::Counter::kIsIterationInvariantRate};
    Scene::Clear();
}
BENCHMARK(MixPositionalVoices);

// Not a timing: a fingerprint of every sample of the same scene's first ten seconds. A change that is meant to make
// mixing cheaper must leave it as it was.
void SamplesOfTheBusyScene(benchmark::State& state) {
    constexpr int Blocks = 10 * AudioOutputRate / Mixer::BlockFrames;
    constexpr int SettleBlocks = AudioOutputRate / Mixer::BlockFrames;
    Block block;
    // A second of silence first, so that the output's limiter has let go of whatever the benchmark before it played.
    for (int i = 0; i < SettleBlocks; ++i) Mixer::Instance().Mix(block);
    Rand::Seed(1);
    Node* ear = BusyScene();
    std::uint32_t hash = 2166136261u;
    for (auto _ : state) {
        for (int i = 0; i < Blocks; ++i) {
            MixNextBlock(*ear, block);
            for (const float sample : block) hash = (hash ^ std::bit_cast<std::uint32_t>(sample)) * 16777619u;
        }
    }
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%08x", hash);
    state.SetLabel(std::string("mix hash ") + text.data());
    Scene::Clear();
}
BENCHMARK(SamplesOfTheBusyScene)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace OstrelKethra::Platform
