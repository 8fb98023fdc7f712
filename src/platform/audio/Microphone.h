// Microphone capture into a looping mono buffer that the main thread reads behind the write position.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace OstrelKethra::Platform {

// Both 0 when the device records at any rate.
struct MicrophoneRates {
    int Min = 0;
    int Max = 0;
};

// Records for as long as it lives.
class MicrophoneRecording {
public:
    MicrophoneRecording(int rate, int length);
    ~MicrophoneRecording();

    int Rate() const { return _rate; }
    // The buffer's length in samples.
    int Length() const { return static_cast<int>(_buffer.size()); }
    // Where the next sample will be written.
    int Position() const;
    // False once the device is gone.
    bool IsRecording() const;
    // Copies from `position` on, wrapping round the end of the buffer.
    void Read(int position, std::span<float> samples) const;

private:
    friend class FakeMicrophone;
    friend class Microphone;

    bool Open(const std::string& device);
    void Write(std::span<const float> samples);

    int _rate;
    std::uint32_t _device = 0;
    mutable std::mutex _mutex;
    std::vector<float> _buffer;
    std::size_t _position = 0;
};

class Microphone {
public:
    // Desktops have no permission to ask for, and always grant it.
    static bool HasPermission();
    static void RequestPermission();

    // Empty unless an `AudioDevice` has started the sound driver.
    static std::vector<std::string> Devices();
    static MicrophoneRates Rates(const std::string& device);
    // Null when the recording cannot be started.
    static std::unique_ptr<MicrophoneRecording> Start(const std::string& device, int bufferSeconds, int rate);
};

// For tests: while it lives, it is the only microphone there is, and it hears what it is fed.
class FakeMicrophone {
public:
    std::string Name = "Test microphone";
    MicrophoneRates Rates;
    bool Permitted = true;
    bool PluggedIn = true;
    bool FailsToStart = false;
    int PermissionRequests = 0;

    FakeMicrophone();
    FakeMicrophone(const FakeMicrophone&) = delete;
    ~FakeMicrophone();

    // Samples at the recording's rate; they are lost when nothing records.
    void Feed(std::span<const float> samples);
};

}  // namespace OstrelKethra::Platform
