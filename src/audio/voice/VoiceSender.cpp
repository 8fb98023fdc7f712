/*
 * Frame works on a full frame from Push in place: the gained and clamped samples feed the meter
 * and the gate. Both see every frame, even one that is not sent. What passes is turned into 16-bit
 * samples, encoded and handed to the client.
 */
#include "audio/voice/VoiceSender.h"

#include "base/Math.h"
#include "net/client/GameClient.h"
#include "settings/VoiceSettings.h"
#include "shared/audio/ImaAdpcm.h"

namespace OstrelKethra::Client {
namespace {

constexpr float MeterGain = 4.0f;  // Speech sits around a quarter of full scale.
constexpr float FullScale = 32767.0f;

}  // namespace

VoiceChannel VoiceSender::ChannelOf(const GameClient& client) {
    const VoiceChannel wanted = VoiceSettings::TalkChannel;
    // Only this frame falls back to proximity: the setting is left alone, so it applies again once
    // the player has a team or clan.
    if (wanted == VoiceChannel::Team && !client.Team) return VoiceChannel::Proximity;
    if (wanted == VoiceChannel::Clan && !client.Clan) return VoiceChannel::Proximity;
    return wanted;
}

void VoiceSender::Frame(const TalkState& talk, GameClient& client, float now) {
    for (float& sample : _frame) sample = Clamp(VoiceSettings::MicGain * sample, -1.0f, 1.0f);
    const float rms = VoiceActivity::Rms(_frame);
    _level = Clamp01(rms * MeterGain);
    const bool speech = _vad.Process(rms);
    if (client.Dead || !(talk.PushToTalk || (talk.OpenAndOn && speech))) return;

    _channel = ChannelOf(client);
    for (std::size_t i = 0; i < _frame.size(); ++i) {
        _pcm[i] = static_cast<std::int16_t>(Clamp(RoundHalfEven(_frame[i] * FullScale), -32768.0f, 32767.0f));
    }
    const int bytes = ImaAdpcm::Encode(_pcm, _enc, _adpcmIndex);
    client.SendVoice(_channel, _seq, std::span(_enc).first(static_cast<std::size_t>(bytes)));
    // Counts sent frames only, so a pause in speech leaves no gap in the numbers. After 65535
    // comes 0.
    ++_seq;
    _transmitUntil = now + TransmitHold;
}

}  // namespace OstrelKethra::Client
