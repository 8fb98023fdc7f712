/*
 * Drives the mixer from SDL's callback when speakers are open, and otherwise from a thread that
 * sleeps from block to block and drops the sound. The constructor tries the speakers first, so one
 * device does not run both.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <chrono>

#include "base/Log.h"
#include "platform/audio/Mixer.h"

namespace OstrelKethra::Platform {
namespace {

using Clock = std::chrono::steady_clock;

// Goes to nanoseconds before dividing, since whole seconds would round down to zero; 480 frames,
// for instance, would give 10 ms.
constexpr auto BlockDuration = std::chrono::nanoseconds(std::chrono::seconds(Mixer::BlockFrames)) / AudioOutputRate;
constexpr auto LongestCatchUp = std::chrono::seconds(1);

void FillDeviceBuffer(void* /*context*/, Uint8* bytes, int byteCount) {
    Mixer::Instance().Mix({reinterpret_cast<float*>(bytes), static_cast<std::size_t>(byteCount) / sizeof(float)});
}

void MixToNowhere(std::stop_token stop) {
    std::array<float, Mixer::BlockFrames * AudioOutputChannels> block;
    Clock::time_point due = Clock::now();
    while (!stop.stop_requested()) {
        Mixer::Instance().Mix(block);
        // After a stall of ten seconds, the due time moves up to one second ago, so about one
        // second of blocks is mixed in a rush, not ten.
        due = std::max(due, Clock::now() - LongestCatchUp) + BlockDuration;
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

AudioDevice::AudioDevice(Output output) {
    if (output == Output::Speakers) OpenSpeakers();
    if (!HasSpeakers()) _silentOutput = std::jthread(MixToNowhere);
}

AudioDevice::~AudioDevice() {
    if (HasSpeakers()) SDL_CloseAudioDevice(_speakers);
    // Kept apart from the speakers, as the driver may have started although no device opened.
    if (_driverStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::OpenSpeakers() {
    const SDL_AudioSpec format{.freq = AudioOutputRate,
                               .format = AUDIO_F32SYS,
                               .channels = AudioOutputChannels,
                               .samples = Mixer::BlockFrames,
                               .callback = FillDeviceBuffer};
    _driverStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (_driverStarted) _speakers = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (HasSpeakers()) {
        SDL_PauseAudioDevice(_speakers, SDL_FALSE);
    } else {
        Log::Warning("No sound: {}", SDL_GetError());
    }
}

}  // namespace OstrelKethra::Platform
