/*
 * Moves the voice choices between the preference store and the global variables, and answers
 * questions about channels and the microphone. Load goes through Reload the first time only, so a
 * later call cannot overwrite choices changed in memory. The muted names are stored as one string,
 * which JoinNames builds and SplitNames takes apart, so the two must keep to the same escaping.
 */
#include "settings/VoiceSettings.h"

#include <utility>

#include "platform/system/Preferences.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client::VoiceSettings {
namespace {

constexpr char Separator = '|';
constexpr char Escape = '\\';

bool Loaded = false;

std::string Key(std::string_view name) {
    return std::string(Prefix).append(name);
}

// A bar or a backslash inside a name is escaped with a backslash, so that every name comes back whole.
std::string JoinNames(const std::set<std::string, std::less<>>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += Separator;
        for (const char c : name) {
            // The names a|b and c\d are stored together as a\|b|c\\d.
            if (c == Separator || c == Escape) text += Escape;
            text += c;
        }
    }
    return text;
}

// Also reads the older form, which escaped nothing: there a backslash before anything but a bar or a backslash stays.
void SplitNames(std::string_view text, std::set<std::string, std::less<>>& names) {
    names.clear();
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The length is checked before the next character is read, so a lone backslash at the end
        // is kept as an ordinary character. The older text a\b|c gives the names a\b and c.
        const bool escaped = c == Escape && i + 1 < text.size() && (text[i + 1] == Separator || text[i + 1] == Escape);
        if (escaped) {
            // Steps past the backslash and takes the next character as it is, so an escaped bar
            // does not end the name.
            name += text[++i];
        } else if (c == Separator) {
            // Empty names are dropped, so two bars in a row add nothing. The exchange also leaves
            // the name empty for the next one.
            if (!name.empty()) names.insert(std::exchange(name, {}));
        } else {
            name += c;
        }
    }
    // No bar follows the last name, so it is added here.
    if (!name.empty()) names.insert(std::move(name));
}

}  // namespace

void Load() {
    if (std::exchange(Loaded, true)) return;
    Reload();
}

void Reload() {
    // Set here too, so that a Load after a direct Reload does not read the store again.
    Loaded = true;
    // Clamped before the cast, so that a stored number outside the range cannot become an invalid
    // channel. This needs Clan to stay the last channel: one added after it would load as Clan.
    TalkChannel =
        static_cast<VoiceChannel>(Clamp(Preferences::GetInt(Key("talk")), 0, static_cast<int>(VoiceChannel::Clan)));
    HearProximity = Preferences::GetInt(Key("hearNear"), 1) != 0;
    HearTeam = Preferences::GetInt(Key("hearTeam"), 1) != 0;
    HearClan = Preferences::GetInt(Key("hearClan"), 1) != 0;
    MicDevice = Preferences::GetString(Key("device"));
    MicGain = Clamp(Preferences::GetFloat(Key("micGain"), 1.0f), 0.0f, MaxMicGain);
    VoiceVolume = Clamp(Preferences::GetFloat(Key("volume"), 1.0f), 0.0f, MaxVoiceVolume);

    SplitNames(Preferences::GetString(Key("muted")), Muted);
}

void Save() {
    Preferences::SetInt(Key("talk"), static_cast<int>(TalkChannel));
    Preferences::SetInt(Key("hearNear"), HearProximity);
    Preferences::SetInt(Key("hearTeam"), HearTeam);
    Preferences::SetInt(Key("hearClan"), HearClan);
    Preferences::SetString(Key("device"), MicDevice);
    Preferences::SetFloat(Key("micGain"), MicGain);
    Preferences::SetFloat(Key("volume"), VoiceVolume);
    Preferences::SetString(Key("muted"), JoinNames(Muted));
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
    // Reads the HUD preferences, so the answer reflects the player's choice only once
    // Settings::Load has run.
    return Settings::Hud.Mic == MicMode::Open;
}

}  // namespace OstrelKethra::Client::VoiceSettings
