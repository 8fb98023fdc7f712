// Runs the mixer for as long as it lives: into the speakers, or, without any, to nowhere in real time.
#pragma once

#include <cstdint>
#include <thread>

namespace OstrelKethra::Platform {

class AudioDevice {
public:
    enum class Output { Speakers, Nowhere };

    // Speakers that cannot be opened are logged, and the sound goes nowhere. With `Nowhere`, no real microphone is
    // offered either.
    explicit AudioDevice(Output output);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool HasSpeakers() const { return _speakers != 0; }

private:
    void OpenSpeakers();

    bool _driverStarted = false;
    std::uint32_t _speakers = 0;
    std::jthread _silentOutput;
};

}  // namespace OstrelKethra::Platform
