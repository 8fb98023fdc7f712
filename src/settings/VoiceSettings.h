// The player's voice chat choices. Whoever changes one calls Save; the microphone's mode and gate are in HudPrefs.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "settings/Namespaces.h"
#include "shared/social/SocialRules.h"

namespace OstrelKethra::Client::VoiceSettings {

inline constexpr std::string_view Prefix = "ostrel.voice.";
inline constexpr float MaxMicGain = 4.0f;
inline constexpr float MaxVoiceVolume = 2.0f;

inline VoiceChannel TalkChannel = VoiceChannel::Proximity;
inline bool HearProximity = true, HearTeam = true, HearClan = true;
inline std::string MicDevice;  // Empty for the first device.
inline float MicGain = 1.0f;
inline float VoiceVolume = 1.0f;
inline std::set<std::string, std::less<>> Muted;  // Player names.

// Reads the store, once in the process: later calls change nothing.
void Load();
// Reads the store again whatever came before. For tests.
void Reload();
// Also flushes the preference store.
void Save();

bool Hears(VoiceChannel channel);
std::string_view ChannelName(VoiceChannel channel);
bool OpenMic();

}  // namespace OstrelKethra::Client::VoiceSettings
