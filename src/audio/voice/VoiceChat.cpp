/*
 * Runs the voice chat frame by frame. Update first makes sure of a connection and a world, then
 * settles whether the microphone is on, starts it if wanted, passes its samples through the
 * resampler to the sender, and lastly updates the speakers. Received frames take another path: the
 * subscription made in Bind hands them straight to the speakers.
 */
#include "audio/voice/VoiceChat.h"

#include "audio/voice/VoiceHost.h"
#include "net/client/GameClient.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "settings/KeyBinds.h"
#include "settings/Settings.h"
#include "settings/VoiceSettings.h"

namespace OstrelKethra::Client {

VoiceChat::VoiceChat() : _speakers(*GetNode()) {}

// Defined here, where VoiceHost is a complete type, as unique_ptr needs that to delete it.
VoiceChat::~VoiceChat() = default;

void VoiceChat::Init(std::unique_ptr<VoiceHost> host) {
    _host = std::move(host);
    VoiceSettings::Load();
}

bool VoiceChat::TalkPressed() const {
    // The on-screen button counts even while the keys are blocked or the window has no focus.
    if (ButtonHeld) return true;
    if (KeysBlocked || Settings::IsMobile() || !Input::HasFocus()) return false;
    return KeyBinds::Held(KeyBinds::Act::Talk);
}

bool VoiceChat::Transmitting() const {
    return _sender.Transmitting(Time::UnscaledNow());
}

void VoiceChat::RestartMic() {
    StopMic();
    _mic.ClearError();
}

bool VoiceChat::IsSpeaking(int id, VoiceChannel& channel) const {
    return _speakers.IsSpeaking(id, channel, Time::UnscaledNow());
}

void VoiceChat::RadioSpeakers(std::vector<std::pair<int, VoiceChannel>>& list) const {
    _speakers.RadioSpeakers(list, Time::UnscaledNow());
}

void VoiceChat::Update() {
    if (!_host || !Bind()) return StopMic();
    if (!_client->InWorld() || !_host->InGame()) return StopMic();

    const float now = Time::UnscaledNow();
    UpdateSwitch();
    KeepMicWanted(now);
    if (_mic.Running()) Capture(now);
    _speakers.UpdateSpeakers(*_client, *_host, now);
}

void VoiceChat::OnDestroy() {
    Detach();
    StopMic();
}

bool VoiceChat::Bind() {
    GameClient* client = _host->Client();
    if (client == _client) return client != nullptr;
    // The old subscription and speakers go before the new connection is taken, so that no speaker
    // carries over from one to the next.
    Detach();
    _client = client;
    if (!client) return false;
    _onVoice = client->VoiceReceived.Subscribe(
        [this](int speaker, VoiceChannel channel, std::uint16_t seq, std::span<const std::uint8_t> frame) {
            _speakers.OnVoice(*_client, speaker, channel, seq, frame, Time::UnscaledNow());
        });
    return true;
}

void VoiceChat::Detach() {
    _onVoice.Reset();
    _client = nullptr;
    _speakers.Clear();
}

void VoiceChat::UpdateSwitch() {
    _switch.SetMode(Settings::Hud.Mic);
    if (Settings::Hud.MicThreshold != _gateThreshold) {
        _gateThreshold = Settings::Hud.MicThreshold;
        const MicSwitch::Gate gate = MicSwitch::GateFor(_gateThreshold);
        _sender.SetGate(gate.MinLevel, gate.Ratio);
    }
    const bool paused = _host->Paused();
    // A press while paused is hidden from the switch, so it cannot flip the latch. The open mode
    // can still return true then, hence the second check below.
    const bool on = _switch.Update(TalkPressed() && !paused);
    _micOn = on && !paused;
    _pushToTalk = _micOn && !_switch.NeedsVoiceGate();
}

void VoiceChat::KeepMicWanted(float now) {
    if (_micOn || VoiceSettings::OpenMic()) _wanted = true;
    if (_wanted && !_mic.Running()) StartMic(now);
}

void VoiceChat::StartMic(float now) {
    _mic.Start(now);
    if (!_mic.Running()) return;
    // The rate is known only after a successful start.
    _resampler.Reset(_mic.Rate());
    _sender.Restart();
}

void VoiceChat::StopMic() {
    if (!_mic.Running()) return;
    _mic.Stop();
    _sender.Silence();
}

void VoiceChat::Capture(float now) {
    const TalkState talk{.PushToTalk = _pushToTalk, .OpenAndOn = _micOn && _switch.NeedsVoiceGate()};
    _mic.BeginReading();
    std::span<const float> chunk;
    while (_mic.NextChunk(chunk)) {
        _resampler.Feed(chunk, [&](float sample) { _sender.Push(sample, talk, *_client, now); });
    }
    // BeginReading may have stopped the microphone itself, and StopMic would then return early
    // without silencing the sender.
    if (!_mic.Running()) _sender.Silence();
}

}  // namespace OstrelKethra::Client
