/*
 * Opens a recording device and hands out its ring buffer in equal chunks. Start picks the device,
 * rate and chunk size and notes where recording stands. Each frame BeginReading then works out how
 * much is new, and NextChunk takes it piece by piece until less than a chunk is left.
 */
#include "audio/voice/VoiceMic.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "base/Log.h"
#include "base/Math.h"
#include "settings/VoiceSettings.h"
#include "shared/audio/VoiceRules.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::string_view NoPermission = "Нет доступа к микрофону: разрешите его в настройках телефона";
constexpr std::string_view NoDevice = "Микрофон не найден";
constexpr std::string_view StartFailed = "Не удалось включить микрофон";
constexpr int ChunksPerSecond = 100;
constexpr int SmallestChunk = 16;

}  // namespace

std::vector<std::string> VoiceMic::Devices() {
    try {
        return Microphone::Devices();
    } catch (const std::exception& error) {
        Log::Warning("Microphones cannot be listed: {}", error.what());
        return {};
    }
}

int VoiceMic::RateFor(const MicrophoneRates& rates) {
    // Two zeros are taken as no limits. Otherwise the supported rate nearest to the voice rate
    // wins: at 16 kHz, a range of 44100 to 48000 gives 44100, and 8000 to 11025 gives 11025.
    if (rates.Min == 0 && rates.Max == 0) return VoiceRules::SampleRate;
    if (rates.Min > VoiceRules::SampleRate) return rates.Min;
    return Min(rates.Max, VoiceRules::SampleRate);
}

bool VoiceMic::PermissionGranted() {
    if (Microphone::HasPermission()) return true;
    // The request is made once; later tries only look whether it has been granted.
    if (!std::exchange(_permissionAsked, true)) Microphone::RequestPermission();
    return false;
}

void VoiceMic::Start(float now) {
    if (Running() || now < _nextMicTry) return;
    // Set before anything can fail, so that each failure below waits too.
    _nextMicTry = now + RetrySeconds;
    if (!PermissionGranted()) {
        _error = NoPermission;
        return;
    }
    const std::vector<std::string> devices = Devices();
    if (devices.empty()) {
        _error = NoDevice;
        return;
    }
    const bool stored = std::ranges::find(devices, VoiceSettings::MicDevice) != devices.end();
    const std::string& device = stored ? VoiceSettings::MicDevice : devices.front();
    const int rate = RateFor(Microphone::Rates(device));
    _recording = Microphone::Start(device, BufferSeconds, rate);
    if (!_recording) {
        _error = StartFailed;
        return;
    }
    _micName = device;
    _micRate = _recording->Rate() > 0 ? _recording->Rate() : rate;
    // 16000 Hz gives 160 samples. The minimum also keeps the size above zero, with which NextChunk
    // would not run out.
    _chunk.assign(static_cast<std::size_t>(Max(SmallestChunk, _micRate / ChunksPerSecond)), 0.0f);
    _readPos = _recording->Position();
    _error.clear();
}

void VoiceMic::Stop() {
    _recording.reset();
    _micName.clear();
}

void VoiceMic::BeginReading() {
    _available = 0;
    if (!_recording) return;
    if (!_recording->IsRecording()) return Stop();
    const int position = _recording->Position();
    const int length = _recording->Length();
    int available = position - _readPos;
    // The position wraps: from 15900 to 100 in a buffer of 16000 is 200 new samples.
    if (available < 0) available += length;
    if (available > length / 2) {
        _readPos = position;  // Fallen behind: what is lost is lost.
        return;
    }
    _available = available;
}

bool VoiceMic::NextChunk(std::span<const float>& chunk) {
    const int size = static_cast<int>(_chunk.size());
    // A remainder shorter than a chunk stays for the next frame, as _readPos does not move.
    if (!_recording || _available < size) return false;
    _recording->Read(_readPos, _chunk);
    _readPos = (_readPos + size) % _recording->Length();
    _available -= size;
    chunk = _chunk;
    return true;
}

}  // namespace OstrelKethra::Client
