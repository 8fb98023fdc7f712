// Voice chat: the component on the root's node that captures the microphone and sends the player's speech, and plays
// every other speaker's. It binds itself each frame to the root's current connection, and captures only in the world.
// The interface reads its state for the talk button, the level meter and the error line, and sets its two input
// flags. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/voice/MicSwitch.h"
#include "audio/voice/VoiceMic.h"
#include "audio/voice/VoiceResampler.h"
#include "audio/voice/VoiceSender.h"
#include "audio/voice/VoiceSpeakers.h"
#include "base/Event.h"
#include "platform/scene/Component.h"

namespace OstrelKethra::Client {

class VoiceHost;

class VoiceChat final : public Component {
public:
    VoiceChat();
    ~VoiceChat() override;

    // Once, right after the component is added. Also loads the voice settings.
    void Init(std::unique_ptr<VoiceHost> host);

    // Set by the interface: the on-screen talk button is held; a text field has the keys.
    bool ButtonHeld = false;
    bool KeysBlocked = false;

    float MicLevel() const { return _sender.Level(); }  // 0..1.
    // On by the mode switch in this frame, and not paused.
    bool MicOn() const { return _micOn; }
    // Of the last frame sent.
    VoiceChannel SendChannel() const { return _sender.Channel(); }
    // The last problem with the microphone, in the player's words; empty when none.
    const std::string& MicError() const { return _mic.Error(); }

    bool TalkPressed() const;
    bool MicRunning() const { return _mic.Running(); }
    bool Transmitting() const;
    MicMode Mode() const { return _switch.Mode; }
    bool Muted() const { return Mode() == MicMode::Open && _switch.Latched; }
    // On in the toggle mode; muted in the open mode.
    void ForceLatch(bool on) { _switch.Latched = on; }
    static std::vector<std::string> Devices() { return VoiceMic::Devices(); }
    // Applies a new choice of device: the microphone starts again within two seconds.
    void RestartMic();

    bool IsSpeaking(int id, VoiceChannel& channel) const;
    void RadioSpeakers(std::vector<std::pair<int, VoiceChannel>>& list) const;

    void Update() override;
    void OnDestroy() override;

private:
    // False when there is no connection to talk on.
    bool Bind();
    void Detach();
    void UpdateSwitch();
    void KeepMicWanted(float now);
    // At most one try every two seconds.
    void StartMic(float now);
    void StopMic();
    void Capture(float now);

    std::unique_ptr<VoiceHost> _host;
    GameClient* _client = nullptr;
    Subscription _onVoice;
    VoiceMic _mic;
    VoiceResampler _resampler;
    VoiceSender _sender;
    MicSwitch _switch;
    VoiceSpeakers _speakers;
    float _gateThreshold = -1.0f;
    bool _wanted = false;  // Once wanted, the microphone keeps running in the world.
    bool _micOn = false;
    bool _pushToTalk = false;
};

}  // namespace OstrelKethra::Client
