#include "settings/VoiceSettings.h"

#include <fmt/format.h>

#include "base/Utf8.h"
#include "platform/system/Preferences.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client::VoiceSettings {
namespace {

std::string Key(std::string_view name) {
    return std::string(Prefix).append(name);
}

}  // namespace

void Load() {
    TalkChannel =
        static_cast<VoiceChannel>(Clamp(Preferences::GetInt(Key("talk")), 0, static_cast<int>(VoiceChannel::Clan)));
    HearProximity = Preferences::GetInt(Key("hearNear"), 1) != 0;
    HearTeam = Preferences::GetInt(Key("hearTeam"), 1) != 0;
    HearClan = Preferences::GetInt(Key("hearClan"), 1) != 0;
    MicDevice = Preferences::GetString(Key("device"));
    MicGain = Clamp(Preferences::GetFloat(Key("micGain"), 1.0f), 0.0f, MaxMicGain);
    VoiceVolume = Clamp(Preferences::GetFloat(Key("volume"), 1.0f), 0.0f, MaxVoiceVolume);

    const std::string muted = Preferences::GetString(Key("muted"));
    Muted.clear();
    for (const std::string_view name : Utf8::Split(muted, '|', false)) Muted.emplace(name);
}

void Save() {
    Preferences::SetInt(Key("talk"), static_cast<int>(TalkChannel));
    Preferences::SetInt(Key("hearNear"), HearProximity);
    Preferences::SetInt(Key("hearTeam"), HearTeam);
    Preferences::SetInt(Key("hearClan"), HearClan);
    Preferences::SetString(Key("device"), MicDevice);
    Preferences::SetFloat(Key("micGain"), MicGain);
    Preferences::SetFloat(Key("volume"), VoiceVolume);
    Preferences::SetString(Key("muted"), fmt::to_string(fmt::join(Muted, "|")));
    Preferences::Flush();
}

bool Hears(VoiceChannel channel) {
    if (channel == VoiceChannel::Proximity) return HearProximity;
    return channel == VoiceChannel::Team ? HearTeam : HearClan;
}

std::string_view ChannelName(VoiceChannel channel) {
    if (channel == VoiceChannel::Proximity) return "рядом";
    return channel == VoiceChannel::Team ? "рация команды" : "рация клана";
}

bool OpenMic() {
    return Settings::Hud.Mic == MicMode::Open;
}

}  // namespace OstrelKethra::Client::VoiceSettings
