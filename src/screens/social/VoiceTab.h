// The voice tab of the social screen (whom to talk to and hear, the microphone's mode, device, gain and the voices'
// volume, the muted players) and the voice status lines above the chat.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "screens/HudPart.h"
#include "settings/HudPrefs.h"
#include "shared/social/SocialRules.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class VoiceChat;

class VoiceTab : public HudPart {
public:
    explicit VoiceTab(const HudContext& context) : HudPart(context) {}

    void DrawVoiceTab(const GameClient& client, const Rect& body, float row);
    // Upwards from y; repaint only.
    void DrawVoiceHud(float x, float y);

    // The on-screen talk-channel button's press: the next channel that the player can use, saved at once.
    void CycleTalkChannel();

    // Adds or removes a name from the muted players, saved at once.
    static void ToggleMute(std::string_view name);
    // Saves what the tab changed, once the screen closes.
    void SaveIfChanged();

    // "по умолчанию", "нет устройств", or the device, cut to 28 characters.
    static std::string DeviceText(const std::vector<std::string>& devices, std::string_view chosen);

private:
    // A label column, then three equal buttons.
    struct Columns {
        float X = 0.0f, W = 0.0f, Start = 0.0f, Gap = 0.0f, Button = 0.0f;
        Rect At(int index, float top, float row, int span = 1) const;
    };

    void DrawTalkRow(const GameClient& client, const Columns& cols, float top, float row);
    void DrawHearRow(const Columns& cols, float top, float row);
    void DrawMicRow(const Columns& cols, float top, float row);
    // Gives the top of the help text.
    float DrawLevels(const Columns& cols, float top);
    // A level's label and its slider under it, which it gives; moving the slider marks the settings to be saved.
    Rect DrawLevel(const Columns& cols, float top, const std::string& label, float& level, float most);
    void Label(const Columns& cols, float top, float row, std::string_view text) const;
    // The help under the sliders, made again only when what it says changes.
    const std::string& HelpLine();
    std::string HelpText() const;
    void DrawMuted(const Columns& cols, float top, float row, const Rect& body);
    void RefreshDevices();
    // The microphone's line of the status lines, if it has one.
    bool DrawMicLine(const VoiceChat& voice, float x, float y) const;

    bool _voiceDirty = false;
    std::vector<std::string> _devices;
    float _devicesAt = -10.0f;
    std::vector<std::pair<int, VoiceChannel>> _radioNow;  // Scratch.

    // What the help line was made from.
    struct HelpInputs {
        MicMode Mode = MicMode::PushToTalk;
        bool Touch = false, HasVoice = false, MicRunning = false;
        std::string Key, Error;
        bool operator==(const HelpInputs&) const = default;
    };
    HelpInputs _helpFor;
    std::string _helpLine;
    // Labels kept between passes, each with what it shows.
    std::string _deviceLabelFor = "\n", _deviceLabel;
    std::string _gainShown, _gainLabel;
    int _volumeShown = -1;
    std::string _volumeLabel;
};

}  // namespace OstrelKethra::Client
