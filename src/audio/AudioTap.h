// Records the final mix, exactly as the listener hears it, into a 16-bit PCM WAV file. It sits on the node of the
// listener; the audio thread hands it every block, which it copies into a buffer made beforehand at its full size.
#pragma once

#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioFilter.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class AudioTap final : public AudioFilter {
public:
    // Adds the one tap to that node, unless there is one already or no node is given.
    static void Ensure(Node* listener);
    // Replaces any recording that is running. False without a tap, or for a length below 0 or past the longest.
    static constexpr float LongestRecording = 600.0f;
    static bool Record(std::string path, float seconds);
    static bool Busy();

    static constexpr std::size_t HeaderBytes = 44;  // Of a file that holds no sample.

    // Creates or overwrites the file; the file is closed also when writing fails.
    static void Write(const std::string& path, std::span<const float> samples, int channels, int rate);

    ~AudioTap() override;
    void OnAudioFilter(std::span<float> samples, int channels) override;
    bool OnlyListens() const override { return true; }
    void Update() override;

private:
    static inline AudioTap* _i = nullptr;

    // Shared with the audio thread, which holds it only for one bounded copy; the main thread only swaps buffers.
    std::mutex _lock;
    std::vector<float> _buf;
    std::size_t _len = 0;
    bool _on = false;
    int _channels = 2;  // Of the last block delivered.

    int _rate = 0;
    std::string _path;    // Empty when no file is pending.
    float _until = 0.0f;  // Unscaled seconds.
};

}  // namespace OstrelKethra::Client
