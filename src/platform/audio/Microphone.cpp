/*
 * Fills a ring buffer with sound, from an SDL capture callback or from samples fed to a fake
 * microphone, while readers copy out of it under the same mutex. As long as a FakeMicrophone
 * exists, permission, devices, rates and new recordings are answered from it instead of SDL.
 */
#include "platform/audio/Microphone.h"

#include <SDL.h>

#include "base/Log.h"

namespace OstrelKethra::Platform {
namespace {

constexpr Uint16 CaptureBlockSamples = 256;

// Neither pointer owns anything; the destructors clear them, so that no samples are fed to a
// recording that is gone.
FakeMicrophone* Fake = nullptr;
MicrophoneRecording* FakeRecording = nullptr;

}  // namespace

MicrophoneRecording::MicrophoneRecording(int rate, int length)
    : _rate(rate), _buffer(static_cast<std::size_t>(length)) {}

MicrophoneRecording::~MicrophoneRecording() {
    // Closing ends the callback, which writes through this object, before the buffer and the mutex
    // go.
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (FakeRecording == this) FakeRecording = nullptr;
}

bool MicrophoneRecording::Open(const std::string& device) {
    const auto capture = [](void* self, Uint8* bytes, int byteCount) {
        static_cast<MicrophoneRecording*>(self)->Write(
            {reinterpret_cast<const float*>(bytes), static_cast<std::size_t>(byteCount) / sizeof(float)});
    };
    // The device keeps the address of this recording, which therefore must not move while the
    // device is open.
    const SDL_AudioSpec format{.freq = _rate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = CaptureBlockSamples,
                               .callback = capture,
                               .userdata = this};
    _device = SDL_OpenAudioDevice(device.c_str(), SDL_TRUE, &format, nullptr, 0);
    if (_device == 0) {
        Log::Warning("Microphone {}: {}", device, SDL_GetError());
        return false;
    }
    SDL_PauseAudioDevice(_device, SDL_FALSE);
    return true;
}

int MicrophoneRecording::Position() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_position);
}

bool MicrophoneRecording::IsRecording() const {
    if (_device != 0) return SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_PLAYING;
    // FakeRecording is cleared along with Fake, so a match here means that Fake can be read.
    return FakeRecording == this && Fake->PluggedIn;
}

void MicrophoneRecording::Read(int position, std::span<float> samples) const {
    const std::scoped_lock lock(_mutex);
    auto index = static_cast<std::size_t>(position);
    // With 48000 samples held, two read from position 47999 are the last and the first in the
    // buffer.
    for (float& sample : samples) sample = _buffer[index++ % _buffer.size()];
}

void MicrophoneRecording::Write(std::span<const float> samples) {
    const std::scoped_lock lock(_mutex);
    for (const float sample : samples) {
        // The position is where the next sample goes; once the buffer has filled, that is the
        // oldest sample, which is overwritten.
        _buffer[_position] = sample;
        _position = (_position + 1) % _buffer.size();
    }
}

bool Microphone::HasPermission() {
    return !Fake || Fake->Permitted;
}

void Microphone::RequestPermission() {
    if (Fake) ++Fake->PermissionRequests;
}

// Without a fake, the list stays empty until SDL's audio subsystem has been started.
std::vector<std::string> Microphone::Devices() {
    std::vector<std::string> names;
    if (Fake) {
        if (Fake->PluggedIn) names.push_back(Fake->Name);
    } else if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        for (int i = 0, count = SDL_GetNumAudioDevices(SDL_TRUE); i < count; ++i) {
            if (const char* name = SDL_GetAudioDeviceName(i, SDL_TRUE)) names.emplace_back(name);
        }
    }
    return names;
}

MicrophoneRates Microphone::Rates(const std::string& /*device*/) {
    // The sound driver converts from whatever a real device delivers.
    return Fake ? Fake->Rates : MicrophoneRates();
}

std::unique_ptr<MicrophoneRecording> Microphone::Start(const std::string& device, int bufferSeconds, int rate) {
    // The lower bounds also keep the buffer from being empty, as reading and writing wrap by its
    // size.
    if (bufferSeconds < 1 || rate < 1 || !HasPermission()) return nullptr;
    auto recording = std::make_unique<MicrophoneRecording>(rate, rate * bufferSeconds);
    if (!Fake) return recording->Open(device) ? std::move(recording) : nullptr;
    if (device != Fake->Name || !Fake->PluggedIn || Fake->FailsToStart) return nullptr;
    // Only the latest fake recording is fed; an earlier one no longer counts as recording.
    FakeRecording = recording.get();
    return recording;
}

FakeMicrophone::FakeMicrophone() {
    Fake = this;
}

FakeMicrophone::~FakeMicrophone() {
    Fake = nullptr;
    FakeRecording = nullptr;
}

void FakeMicrophone::Feed(std::span<const float> samples) {
    if (FakeRecording && PluggedIn) FakeRecording->Write(samples);
}

}  // namespace OstrelKethra::Platform
