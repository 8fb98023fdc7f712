// The jitter buffer of one speaker on one channel. The main thread pushes encoded frames as they arrive: late, out of
// order, twice or not at all. The audio thread reads 16 kHz samples in sequence order, with silence for a frame that
// has not come and a clean stop when the speaker has. Both sides take the stream's lock, but only briefly: frames are
// decoded before it is taken, and the reading side neither allocates nor frees.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "audio/voice/RadioFilter.h"
#include "settings/Namespaces.h"
#include "shared/audio/VoiceRules.h"

namespace OstrelKethra::Client {

class VoiceStream {
public:
    static constexpr int StartFrames = 3;     // Buffered before playback starts.
    static constexpr int MaxFrames = 10;      // Held at most.
    static constexpr int GapFrames = 4;       // Missing frames bridged with silence before playback stops.
    static constexpr int RestartBehind = 64;  // A frame this far behind the newest begins the numbering afresh.
    static constexpr std::size_t PoolSize = 16;

    // Played in place of a frame that has not come.
    static const std::array<float, VoiceRules::FrameSamples> Silence;

    // A radio stream runs every frame through the radio filter, in the order the frames arrive.
    explicit VoiceStream(bool radio);

    const bool Radio;
    // Applied to every sample read. Any thread may set it.
    std::atomic<float> Gain = 1.0f;

    // Main thread: one encoded frame and its 16-bit number. A frame that decodes to nothing changes nothing.
    void Push(std::uint16_t seq, std::span<const std::uint8_t> frame);
    // Audio thread: fills `samples`, and returns how many came from received frames rather than silence.
    int Read(std::span<float> samples);
    // Drops what is buffered and stops.
    void Clear();

    int Buffered() const;
    bool Playing() const;
    // Frames thrown away as late or by overflow.
    int Dropped() const;

private:
    using Frame = std::vector<float>;
    struct Entry {
        int Key = 0;  // The sequence number, extended beyond 16 bits.
        Frame Samples;
    };

    int Extend(std::uint16_t seq) const;
    void Restart();
    Frame TakeFrame(int samples);
    void Store(int key, Frame frame);
    void TrimOverflow();
    // One sample of the current frame, moving on to the next frame as needed; false once playback has stopped.
    bool NextSample(float& sample, bool& received);
    bool BeginNextFrame();
    void Recycle(Frame&& frame);

    mutable std::mutex _lock;
    // Guarded by the lock.
    std::vector<Entry> _frames;  // By key, ascending; never grows past its reserve.
    std::vector<Frame> _pool;    // Spare frames, so that steady playback allocates nothing.
    RadioFilter _radio;
    int _next = 0;  // The key of the next frame to play.
    int _ext = -1;  // The highest key buffered so far; -1 before the first.
    bool _playing = false;
    Frame _current;               // Owns the frame being played, unless that is the silence.
    std::span<const float> _cur;  // The frame being played; empty when none.
    std::size_t _curPos = 0;
    int _missing = 0;  // Frames found missing at their turn, in a row.
    int _dropped = 0;

    // The pushing thread's own.
    std::array<std::int16_t, 2 * VoiceRules::FrameSamples> _pcm{};
    Frame _spare;  // Allocated before the lock is taken, for when the pool is empty.
};

}  // namespace OstrelKethra::Client
