/*
 * Copies the audio blocks into memory and writes them out as a WAV file once the time is up.
 * Record arms the one tap that Ensure created, OnAudioFilter fills the buffer on the audio thread,
 * and Update takes the buffer back and calls Write. The lock covers only the fields both threads
 * use; rate, path and end time belong to the main thread.
 */
#include "audio/AudioTap.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "base/Math.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SpareSeconds = 0.5f;
constexpr int RoomChannels = 2;
constexpr float FullScale = 32767.0f;

// Lowest byte first, as WAV requires, whatever the byte order of the machine.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

void AudioTap::Ensure(Node* listener) {
    if (_i || !listener) return;
    _i = listener->AddComponent<AudioTap>();
}

bool AudioTap::Record(std::string path, float seconds) {
    // Asked as a range that must hold, so that a NaN length is refused too.
    if (!_i || !(seconds >= 0.0f && seconds <= LongestRecording)) return false;
    const int rate = Platform::AudioOutputRate;
    // The spare half second holds the blocks that arrive between the end time and the Update that
    // notices it. At 48000 Hz, one second needs 1.5 * 48000 * 2 = 144000 floats.
    std::vector<float> buffer(
        static_cast<std::size_t>((seconds + SpareSeconds) * static_cast<float>(rate) * RoomChannels));
    {
        const std::scoped_lock lock(_i->_lock);
        // The old buffer leaves through the swap and is freed after the lock is released, so the
        // audio thread does not wait for that.
        _i->_buf.swap(buffer);
        _i->_len = 0;
        _i->_on = true;
    }
    _i->_rate = rate;
    _i->_path = std::move(path);
    _i->_until = Time::UnscaledNow() + seconds;
    return true;
}

bool AudioTap::Busy() {
    if (!_i) return false;
    const std::scoped_lock lock(_i->_lock);
    // The path stays set until Update takes it, so this is true up to the moment the file is
    // written.
    return _i->_on || !_i->_path.empty();
}

AudioTap::~AudioTap() {
    if (_i == this) _i = nullptr;
}

void AudioTap::OnAudioFilter(std::span<float> samples, int channels) {
    const std::scoped_lock lock(_lock);
    if (!_on || _buf.empty()) return;
    _channels = channels;
    const std::size_t room = _buf.size() - _len;
    // Once the buffer is full, the rest is dropped; it must not grow on the audio thread.
    const std::size_t count = std::min(samples.size(), room);
    std::copy_n(samples.begin(), count, _buf.begin() + static_cast<std::ptrdiff_t>(_len));
    _len += count;
}

void AudioTap::Update() {
    if (_path.empty() || Time::UnscaledNow() < _until) return;
    std::vector<float> taken;
    int channels = RoomChannels;
    {
        const std::scoped_lock lock(_lock);
        taken.swap(_buf);
        // Cuts off the part that was never filled; _len is at most the size, so nothing is
        // allocated under the lock.
        taken.resize(_len);
        _on = false;
        channels = _channels;
    }
    // Emptied before Write, which may throw: the next Update then does not try the same file
    // again.
    const std::string path = std::exchange(_path, {});
    Write(path, taken, channels, _rate);
}

void AudioTap::Write(const std::string& path, std::span<const float> samples, int channels, int rate) {
    const auto n = static_cast<std::uint32_t>(samples.size());
    std::vector<std::uint8_t> file;
    file.reserve(HeaderBytes + 2 * samples.size());
    PutText(file, "RIFF");
    // The size counts what follows these first 8 bytes: the other 36 of the header and 2 per
    // sample.
    PutU32(file, 36 + 2 * n);
    PutText(file, "WAVEfmt ");
    PutU32(file, 16);
    PutU16(file, 1);
    PutU16(file, static_cast<std::uint16_t>(channels));
    PutU32(file, static_cast<std::uint32_t>(rate));
    PutU32(file, static_cast<std::uint32_t>(channels * rate * 2));
    PutU16(file, static_cast<std::uint16_t>(channels * 2));
    PutU16(file, 16);
    PutText(file, "data");
    PutU32(file, 2 * n);
    for (const float sample : samples) {
        // Clamped before the narrowing, since a float outside the range of int16 has no defined
        // conversion. A sample of 1.5 becomes 32767.
        const float v = Clamp(RoundHalfEven(sample * FullScale), -32768.0f, 32767.0f);
        PutU16(file, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("Cannot write the recording " + path);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) throw std::runtime_error("Cannot write the recording " + path);
}

}  // namespace OstrelKethra::Client
