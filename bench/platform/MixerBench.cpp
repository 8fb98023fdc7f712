// How many times faster than real time the mixer runs a busy scene. The target is 100.
#include <benchmark/benchmark.h>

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

void MixPositionalVoices(benchmark::State& state) {
    Node* ear = Node::Create("Ear");
    ear->AddComponent<AudioListener>();
    for (int i = 0; i < Voices; ++i) AddVoice(i % MuffledEvery == 0);

    std::array<float, Mixer::BlockFrames * AudioOutputChannels> block;
    for (auto _ : state) {
        ear->RotateLocal(Quaternion::FromYaw(1.0f));
        Scene::Step();
        Mixer::Instance().Mix(block);
        benchmark::DoNotOptimize(block);
    }
    state.counters["times real time"] = {double{Mixer::BlockFrames} / AudioOutputRate,
                                         benchmark::Counter::kIsIterationInvariantRate};
    Scene::Clear();
}
BENCHMARK(MixPositionalVoices);

}  // namespace
}  // namespace OstrelKethra::Platform
