/*
 * Push decodes a frame, extends its 16-bit number to a running key and files it by that key; Read
 * takes the frames out by key, one sample at a time. Playback starts once enough frames are
 * waiting and stops when too many are missing, after which the buffer must fill again. Sample
 * storage circulates between the pool, the buffer and the frame being played.
 */
#include "audio/voice/VoiceStream.h"

#include <algorithm>

#include "base/Math.h"
#include "shared/audio/ImaAdpcm.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SampleScale = 1.0f / 32768.0f;

}  // namespace

const std::array<float, VoiceRules::FrameSamples> VoiceStream::Silence{};

VoiceStream::VoiceStream(bool radio) : Radio(radio) {
    // One more than the maximum, because Store inserts before TrimOverflow removes.
    _frames.reserve(MaxFrames + 1);
    _pool.reserve(PoolSize);
}

void VoiceStream::Push(std::uint16_t seq, std::span<const std::uint8_t> frame) {
    const int samples = ImaAdpcm::Decode(frame, _pcm);
    if (samples == 0) return;
    if (_spare.capacity() < static_cast<std::size_t>(samples)) _spare.reserve(Max(samples, VoiceRules::FrameSamples));

    const std::scoped_lock lock(_lock);
    int key = Extend(seq);
    // Without a fresh start, a speaker whose numbers began again would have his frames dropped as
    // late. With 500 as the highest key, number 10 extends to 10, which is below 436, so all that
    // waits is discarded.
    if (_ext >= 0 && key < _ext - RestartBehind) {
        Restart();
        key = seq;
    }
    if (_playing && key < _next) {
        ++_dropped;
        return;
    }
    // A duplicate must stop here, before the radio filter, which carries on from frame to frame.
    // It does not count as dropped.
    if (std::ranges::find(_frames, key, &Entry::Key) != _frames.end()) return;

    Frame decoded = TakeFrame(samples);
    for (int i = 0; i < samples; ++i)
        decoded[static_cast<std::size_t>(i)] = _pcm[static_cast<std::size_t>(i)] * SampleScale;
    if (Radio) _radio.Process(decoded);
    Store(key, std::move(decoded));
    TrimOverflow();
    if (!_playing && std::ssize(_frames) >= StartFrames) {
        _playing = true;
        _next = _frames.front().Key;
        _missing = 0;
    }
}

// The signed 16-bit difference picks the nearest key with this number. With 65535 as the highest
// key, number 2 is 3 ahead and becomes 65538; number 65533 is 2 behind and stays 65533.
int VoiceStream::Extend(std::uint16_t seq) const {
    if (_ext < 0) return seq;
    const auto ahead = static_cast<std::int16_t>(static_cast<std::uint16_t>(seq - static_cast<std::uint16_t>(_ext)));
    return _ext + ahead;
}

void VoiceStream::Restart() {
    for (Entry& entry : _frames) Recycle(std::move(entry.Samples));
    _frames.clear();
    _playing = false;
    _ext = -1;
}

VoiceStream::Frame VoiceStream::TakeFrame(int samples) {
    const auto size = static_cast<std::size_t>(samples);
    Frame frame;
    if (!_pool.empty() && _pool.back().capacity() >= size) {
        frame = std::move(_pool.back());
        _pool.pop_back();
    } else {
        frame = std::move(_spare);
    }
    frame.resize(size);
    return frame;
}

void VoiceStream::Store(int key, Frame frame) {
    const auto at = std::ranges::lower_bound(_frames, key, {}, &Entry::Key);
    _frames.insert(at, Entry{key, std::move(frame)});
    _ext = Max(_ext, key);
}

void VoiceStream::TrimOverflow() {
    while (std::ssize(_frames) > MaxFrames) {
        Entry& oldest = _frames.front();
        // Moves playback past the discarded frame, which would otherwise be bridged with silence.
        // With keys 5 to 15 waiting and 5 next, 5 goes and 6 is next.
        if (_playing && oldest.Key >= _next) _next = oldest.Key + 1;
        Recycle(std::move(oldest.Samples));
        _frames.erase(_frames.begin());
        ++_dropped;
    }
}

int VoiceStream::Read(std::span<float> samples) {
    const std::scoped_lock lock(_lock);
    const float gain = Gain.load(std::memory_order_relaxed);
    int received = 0;
    for (float& sample : samples) {
        bool fromFrame = false;
        if (!NextSample(sample, fromFrame)) {
            sample = 0.0f;
            continue;
        }
        sample *= gain;
        received += fromFrame;
    }
    return received;
}

bool VoiceStream::NextSample(float& sample, bool& received) {
    if (_curPos >= _cur.size()) {
        // The silence is shared and never goes to the pool; it is told apart by its address.
        if (!_cur.empty() && _cur.data() != Silence.data()) Recycle(std::move(_current));
        _cur = {};
        if (!_playing || !BeginNextFrame()) return false;
    }
    received = _cur.data() != Silence.data();
    sample = _cur[_curPos++];
    return true;
}

bool VoiceStream::BeginNextFrame() {
    const auto found = std::ranges::find(_frames, _next, &Entry::Key);
    if (found != _frames.end()) {
        _current = std::move(found->Samples);
        _frames.erase(found);
        _cur = _current;
        _missing = 0;
    } else {
        ++_missing;
        // With later frames waiting, four gaps in a row are bridged and the fifth stops playback.
        // With nothing waiting, the second already stops it.
        if (_missing > GapFrames || (_frames.empty() && _missing > 1)) {
            _playing = false;
            _missing = 0;
            return false;
        }
        _cur = Silence;
    }
    _curPos = 0;
    ++_next;
    return true;
}

void VoiceStream::Recycle(Frame&& frame) {
    // The pool never fills in practice: frames are only made while it is empty.
    if (_pool.size() < PoolSize) _pool.push_back(std::move(frame));
}

void VoiceStream::Clear() {
    const std::scoped_lock lock(_lock);
    for (Entry& entry : _frames) Recycle(std::move(entry.Samples));
    _frames.clear();
    // Unlike Restart, this also cuts off the frame being played. The dropped count is kept.
    if (!_cur.empty() && _cur.data() != Silence.data()) Recycle(std::move(_current));
    _cur = {};
    _curPos = 0;
    _playing = false;
    _ext = -1;
}

int VoiceStream::Buffered() const {
    const std::scoped_lock lock(_lock);
    return static_cast<int>(_frames.size());
}

bool VoiceStream::Playing() const {
    const std::scoped_lock lock(_lock);
    return _playing;
}

int VoiceStream::Dropped() const {
    const std::scoped_lock lock(_lock);
    return _dropped;
}

}  // namespace OstrelKethra::Client
