// Cuts the microphone's 16 kHz samples into frames and sends those that the player means to say: each is gained,
// measured, gated, converted to 16 bits, encoded and sent on the player's channel. Its sequence number and encoder
// index run on across restarts of the microphone and reconnections. Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "audio/voice/VoiceActivity.h"
#include "settings/Namespaces.h"
#include "shared/audio/VoiceRules.h"
#include "shared/social/SocialRules.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

// What decides, for one frame, whether it is sent.
struct TalkState {
    bool PushToTalk = false;  // On in a mode that sends every frame while on.
    bool OpenAndOn = false;   // On in the open mode, which sends only what the gate passes.
};

class VoiceSender {
public:
    static constexpr float TransmitHold = 0.15f;  // Seconds that "transmitting" lasts after a frame.

    // The open microphone's gate, as the player's threshold sets it.
    void SetGate(float minLevel, float ratio) {
        _vad.MinLevel = minLevel;
        _vad.Ratio = ratio;
    }

    // One sample at the voice rate; a full frame goes out at once.
    void Push(float sample, const TalkState& talk, GameClient& client, float now) {
        _frame[_fill++] = sample;
        if (_fill < _frame.size()) return;
        _fill = 0;
        Frame(talk, client, now);
    }
    // Forgets a part-filled frame.
    void Restart() { _fill = 0; }

    float Level() const { return _level; }
    void Silence() { _level = 0.0f; }
    VoiceChannel Channel() const { return _channel; }
    bool Transmitting(float now) const { return now < _transmitUntil; }

private:
    void Frame(const TalkState& talk, GameClient& client, float now);
    static VoiceChannel ChannelOf(const GameClient& client);

    VoiceActivity _vad;
    std::array<float, VoiceRules::FrameSamples> _frame{};
    std::size_t _fill = 0;
    std::array<std::int16_t, VoiceRules::FrameSamples> _pcm{};
    std::array<std::uint8_t, VoiceRules::MaxPayload> _enc{};
    int _adpcmIndex = 0;
    std::uint16_t _seq = 0;
    float _level = 0.0f;  // 0..1, for the meter.
    VoiceChannel _channel = VoiceChannel::Proximity;
    float _transmitUntil = 0.0f;
};

}  // namespace OstrelKethra::Client
