// The platform microphone as the voice chat uses it: started on demand with the permission and the chosen device,
// retried every two seconds after a failure, and read every frame in 10 ms chunks behind the recording position.
// Main thread only.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/Microphone.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class VoiceMic {
public:
    static constexpr float RetrySeconds = 2.0f;
    static constexpr int BufferSeconds = 1;

    // Names of the recording devices; none when the platform cannot list them.
    static std::vector<std::string> Devices();

    // Does nothing while running, or before the next try is due. Clears the error once recording starts.
    void Start(float now);
    void Stop();
    bool Running() const { return _recording != nullptr; }
    int Rate() const { return _micRate; }
    // The last problem, in the player's words; empty when none.
    const std::string& Error() const { return _error; }
    void ClearError() { _error.clear(); }

    // Call before reading. Stops the microphone when its device has, and skips a backlog of more than half the
    // buffer.
    void BeginReading();
    // The next whole chunk recorded since the last, or false when there is none yet.
    bool NextChunk(std::span<const float>& chunk);

private:
    static int RateFor(const MicrophoneRates& rates);
    bool PermissionGranted();

    std::unique_ptr<MicrophoneRecording> _recording;
    std::string _micName;
    int _micRate = 0;
    int _readPos = 0;
    int _available = 0;
    std::vector<float> _chunk;
    bool _permissionAsked = false;
    float _nextMicTry = 0.0f;
    std::string _error;
};

}  // namespace OstrelKethra::Client
