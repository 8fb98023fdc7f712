/*
 * Draws the voice settings and the voice lines of the HUD, and changes the shared settings
 * straight from the buttons. DrawVoiceTab stacks its rows downwards, each placed from the heights
 * above it, while DrawVoiceHud builds upwards from a given point. The talk, hearing, device and
 * level controls change the setting at once but only raise _voiceDirty, which SaveIfChanged acts
 * on later; the microphone mode, muting and CycleTalkChannel save immediately. The longer labels
 * are cached beside the values they were made from and rebuilt when those differ.
 */
#include "screens/social/VoiceTab.h"

#include <cmath>

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "audio/voice/VoiceChat.h"
#include "base/Numbers.h"
#include "base/Utf8.h"
#include "net/client/GameClient.h"
#include "platform/gui/text/RichText.h"
#include "platform/scene/Time.h"
#include "screens/widgets/HudIcons.h"
#include "settings/KeyBinds.h"
#include "settings/Settings.h"
#include "settings/VoiceSettings.h"
#include "shared/audio/VoiceRules.h"

namespace OstrelKethra::Client {
namespace {

constexpr int ProximityMetres = static_cast<int>(VoiceRules::ProximityRange);
constexpr float LabelColumn = 230.0f;
constexpr float DevicesSeconds = 2.0f;
constexpr int DeviceChars = 28;
constexpr float MutedButton = 190.0f;
constexpr float StatusLine = 28.0f;
constexpr float StatusGap = 6.0f;
constexpr Color OnAirBox{0.35f, 0.08f, 0.06f, 0.75f};
constexpr Color OnAirDot{1.0f, 0.3f, 0.25f};
constexpr Color MicOffBox{0.05f, 0.06f, 0.07f, 0.6f};
constexpr Color MicOnBox{0.3f, 0.09f, 0.07f, 0.7f};
constexpr Color MicOffInk{0.75f, 0.78f, 0.8f};
constexpr Color MicOnInk{1.0f, 0.55f, 0.5f};

std::string TouchHelp(MicMode mode) {
    switch (mode) {
        case MicMode::Toggle: return "Нажмите кнопку микрофона — включится, ещё раз — выключится.";
        case MicMode::Open: return "Микрофон открыт: говорите, кнопка микрофона глушит его.";
        default: return "Удерживайте кнопку микрофона, чтобы говорить; кнопка рядом выбирает канал.";
    }
}

std::string KeyHelp(MicMode mode, const std::string& key) {
    switch (mode) {
        case MicMode::Toggle: return key + " — включить / выключить микрофон.";
        case MicMode::Open: return "Микрофон открыт: " + key + " глушит его. Порог — в «Настройки → Звук».";
        default: return "Удерживайте " + key + ", чтобы говорить. Enter — чат, P — это окно.";
    }
}

}  // namespace

// The cell at `index`, stretched over `span` buttons and the gaps between them. With buttons of
// 230 and gaps of 8, index 1 and span 2 begin 238 after Start and are 2 * 230 + 8 = 468 wide,
// which ends level with the third button.
Rect VoiceTab::Columns::At(int index, float top, float row, int span) const {
    const float width = Button * static_cast<float>(span) + Gap * static_cast<float>(span - 1);
    return {Start + (Button + Gap) * static_cast<float>(index), top, width, row};
}

void VoiceTab::Label(const Columns& cols, float top, float row, std::string_view text) const {
    Gui::Label({cols.X, top, LabelColumn * _ui.U, row}, text, _ui.Styles.Label);
}

void VoiceTab::DrawVoiceTab(const GameClient& client, const Rect& body, float row) {
    const float u = _ui.U, gap = 8.0f * u;
    // The label column comes first and three buttons share the rest. At u = 1 a body 944 wide
    // gives (944 - 230 - 24) / 3 = 230 for each; three gaps are taken off but two lie between
    // buttons, so one gap stays free at the right.
    const Columns cols{.X = body.X,
                       .W = body.Width,
                       .Start = body.X + LabelColumn * u,
                       .Gap = gap,
                       .Button = (body.Width - LabelColumn * u - 3.0f * gap) / 3.0f};
    DrawTalkRow(client, cols, body.Y, row);
    DrawHearRow(cols, body.Y + row + gap, row);
    DrawMicRow(cols, body.Y + 2.0f * (row + gap), row);
    const float helpTop = DrawLevels(cols, body.Y + 2.0f * (row + gap) + row + 2.0f * gap);
    Gui::Label({body.X, helpTop, body.Width, 56.0f * u}, HelpLine(), _ui.Styles.Note);
    // The offset of 62 clears the help label, which is 56 high from the same top.
    if (!VoiceSettings::Muted.empty()) DrawMuted(cols, helpTop + 62.0f * u, row, body);
}

void VoiceTab::DrawTalkRow(const GameClient& client, const Columns& cols, float top, float row) {
    Label(cols, top, row, "Говорить в");
    const GuiStyle* small = &_ui.Styles.BtnSmall;
    // The highlight is worked out before the press is handled, so a newly chosen channel looks
    // picked from the next pass on.
    const auto option = [&](int index, VoiceChannel channel, std::string_view text, bool enabled) {
        const bool picked = VoiceSettings::TalkChannel == channel;
        if (!_ui.Btn(cols.At(index, top, row), text, {.Enabled = enabled, .Picked = picked, .Style = small})) return;
        VoiceSettings::TalkChannel = channel;
        _voiceDirty = true;
    };
    static const std::string nearby = fmt::format("Рядом ({} м)", ProximityMetres);
    option(0, VoiceChannel::Proximity, nearby, true);
    // The radio channels can be chosen only while the client has a team or a clan; the proximity
    // channel has no such condition.
    option(1, VoiceChannel::Team, "Рация команды", client.Team.has_value());
    option(2, VoiceChannel::Clan, "Рация клана", client.Clan.has_value());
}

void VoiceTab::DrawHearRow(const Columns& cols, float top, float row) {
    Label(cols, top, row, "Слышать");
    // `setting` refers to the shared value itself, so a press flips it in VoiceSettings without a
    // copy to write back.
    const auto option = [&](int index, std::string_view on, std::string_view off, bool& setting) {
        if (!_ui.Btn(cols.At(index, top, row), setting ? on : off,
                     {.Picked = setting, .Style = &_ui.Styles.BtnSmall})) {
            return;
        }
        setting = !setting;
        _voiceDirty = true;
    };
    option(0, "Рядом: вкл", "Рядом: выкл", VoiceSettings::HearProximity);
    option(1, "Команда: вкл", "Команда: выкл", VoiceSettings::HearTeam);
    option(2, "Клан: вкл", "Клан: выкл", VoiceSettings::HearClan);
}

void VoiceTab::DrawMicRow(const Columns& cols, float top, float row) {
    Label(cols, top, row, "Микрофон");
    const GuiStyle* small = &_ui.Styles.BtnSmall;
    HudPrefs& prefs = Settings::Hud;
    if (_ui.Btn(cols.At(0, top, row), HudPrefs::MicName(prefs.Mic),
                {.Picked = prefs.Mic != MicMode::PushToTalk, .Style = small})) {
        // Steps to the next mode and wraps, (2 + 1) % 3 = 0, so the modes must keep the values 0
        // to 2. The mode lives in Settings, which _voiceDirty does not cover, hence the save of
        // its own.
        prefs.Mic = static_cast<MicMode>((static_cast<int>(prefs.Mic) + 1) % 3);
        Settings::Save();
    }
    // Must come before the label check: the text depends on the device list as well as on the
    // chosen name, and a refresh marks the label as stale.
    RefreshDevices();
    if (_deviceLabelFor != VoiceSettings::MicDevice) {
        _deviceLabelFor = VoiceSettings::MicDevice;
        _deviceLabel = "Устройство: " + DeviceText(_devices, VoiceSettings::MicDevice);
    }
    // Enabled only with two devices or more, since the step below takes a remainder by the list's
    // size.
    if (!_ui.Btn(cols.At(1, top, row, 2), _deviceLabel, {.Enabled = _devices.size() > 1, .Style = small})) return;
    const auto current = std::ranges::find(_devices, VoiceSettings::MicDevice);
    // A chosen name that is not in the list leads to the first device, any other to the one after
    // it: of three devices, index 2 gives (2 + 1) % 3 = 0.
    const std::size_t next = current == _devices.end() ? 0 : (current - _devices.begin() + 1) % _devices.size();
    VoiceSettings::MicDevice = _devices[next];
    _voiceDirty = true;
    // Comes after the new name is stored, so that the restart happens with the new choice in
    // place.
    if (_state.Voice) _state.Voice->RestartMic();
}

float VoiceTab::DrawLevels(const Columns& cols, float top) {
    const float u = _ui.U;
    // Compared as displayed text, so a slider move too small to alter the text keeps the cached
    // label.
    if (std::string gain = FormatNumber(VoiceSettings::MicGain, "0.0"); gain != _gainShown) {
        _gainLabel = "Громкость микрофона  <color=#ffc060>×" + gain + "</color>";
        _gainShown = std::move(gain);
    }
    const Rect gain = DrawLevel(cols, top, _gainLabel, VoiceSettings::MicGain, VoiceSettings::MaxMicGain);
    const VoiceChat* voice = _state.Voice;
    // The bar fills what the slider leaves: in a width of 900 the slider covers 0 to 630 and the
    // bar 666 to 900. Without a voice chat it stays empty.
    Paint::ProgressBar({cols.X + 0.74f * cols.W, gain.Y + 10.0f * u, 0.26f * cols.W, 16.0f * u},
                       voice ? voice->MicLevel() : 0.0f,
                       voice && voice->Transmitting() ? Palette::BadCol : Palette::GoodCol);

    const float volumeTop = gain.Y + 46.0f * u;
    // Whole percents decide: 0.752 and 0.754 both round to 75 and share one label.
    if (const int percent = RoundToInt(VoiceSettings::VoiceVolume * 100.0f); percent != _volumeShown) {
        _volumeShown = percent;
        _volumeLabel = fmt::format("Громкость голосов  <color=#ffc060>{}%</color>", percent);
    }
    const Rect volume =
        DrawLevel(cols, volumeTop, _volumeLabel, VoiceSettings::VoiceVolume, VoiceSettings::MaxVoiceVolume);
    // Each slider lies 30 below its own top, so the help starts 30 + 46 + 30 + 50 = 156 scaled
    // units below `top`.
    return volume.Y + 50.0f * u;
}

Rect VoiceTab::DrawLevel(const Columns& cols, float top, const std::string& label, float& level, float most) {
    const float u = _ui.U;
    Gui::Label({cols.X, top, cols.W, 30.0f * u}, label, _ui.Styles.Label);
    const Rect slider{cols.X, top + 30.0f * u, 0.7f * cols.W, 36.0f * u};
    const float moved = _ui.Slider(slider, level, 0.0f, most);
    // A difference of 0.001 or less is ignored, so that rounding in the slider alone neither
    // shifts the level nor asks for a save.
    if (std::abs(moved - level) > 0.001f) {
        level = moved;
        _voiceDirty = true;
    }
    return slider;
}

const std::string& VoiceTab::HelpLine() {
    const VoiceChat* voice = _state.Voice;
    // Everything the help text depends on is gathered here; an input that HelpText starts to use
    // must be added, or the cached line would go stale.
    HelpInputs inputs{.Mode = Settings::Hud.Mic,
                      .Touch = Settings::TouchMode(),
                      .HasVoice = voice != nullptr,
                      .MicRunning = voice && voice->MicRunning(),
                      .Key = KeyBinds::Name(KeyBinds::Act::Talk),
                      .Error = voice ? voice->MicError() : std::string()};
    // The test for an empty line covers the first call, when the inputs could happen to equal the
    // initial _helpFor.
    if (inputs == _helpFor && !_helpLine.empty()) return _helpLine;
    _helpFor = std::move(inputs);
    // HelpText reads _helpFor, not the local inputs, so the assignment above has to come first.
    _helpLine = "<color=#a8acb0>" + HelpText() + "</color>";
    return _helpLine;
}

std::string VoiceTab::HelpText() const {
    const MicMode mode = _helpFor.Mode;
    std::string help = _helpFor.Touch ? TouchHelp(mode) : KeyHelp(mode, _helpFor.Key);
    if (!_helpFor.HasVoice) return help;
    // An open microphone does not wait for a press, so this hint is left out in that mode.
    if (!_helpFor.MicRunning && mode != MicMode::Open) help += " Микрофон включится при первом нажатии.";
    // The error is escaped because it goes into rich text, where markup characters in it would
    // otherwise be read as tags.
    if (!_helpFor.Error.empty()) help += "\n<color=#ff8a7a>" + RichText::Escape(_helpFor.Error) + "</color>";
    return help;
}

void VoiceTab::DrawMuted(const Columns& cols, float top, float row, const Rect& body) {
    // The row is dropped whole when its bottom would pass the body's.
    if (top + row > body.YMax()) return;
    Label(cols, top, row, "Заглушены");
    const float u = _ui.U;
    // The name is copied and handled after the loop: ToggleMute erases from the very set being
    // walked, which would invalidate the iterator and `name`.
    std::string unmute;
    float x = cols.Start;
    for (const std::string& name : VoiceSettings::Muted) {
        const Rect button{x, top, MutedButton * u, row};
        // Stops at the first button that would stick out. At u = 1, in a body 944 wide, buttons
        // end at 420, 618 and 816; a fourth would end at 1014, so three names show.
        if (button.XMax() > body.XMax()) break;
        if (_ui.Btn(button, RichText::Escape(name) + "  ×", {.Style = &_ui.Styles.BtnSmall})) unmute = name;
        x += (MutedButton * u) + cols.Gap;
    }
    if (!unmute.empty()) ToggleMute(unmute);
}

void VoiceTab::RefreshDevices() {
    const float now = Time::UnscaledNow();
    // The list is asked for again only after more than two seconds, though the microphone row
    // calls this each time it is drawn.
    if (now - _devicesAt <= DevicesSeconds) return;
    _devicesAt = now;
    _devices = _state.Voice ? VoiceChat::Devices() : std::vector<std::string>();
    _deviceLabelFor = "\n";  // No device has this name: the label is made again.
}

std::string VoiceTab::DeviceText(const std::vector<std::string>& devices, std::string_view chosen) {
    if (devices.empty()) return "нет устройств";
    if (std::ranges::find(devices, chosen) == devices.end()) return "по умолчанию";
    if (Utf8::Length(chosen) <= DeviceChars) return RichText::Escape(chosen);
    // Cut first and escaped afterwards, so that the cut cannot split an escape. Keeping 27
    // graphemes leaves room for the ellipsis within the 28.
    return RichText::Escape(Utf8::LeftGraphemes(chosen, DeviceChars - 1)) + "…";
}

void VoiceTab::DrawVoiceHud(float x, float y) {
    const VoiceChat* voice = _state.Voice;
    // These lines take no input, so the other GUI passes skip the work altogether.
    if (!voice || !Gui::IsRepaint()) return;
    const float h = StatusLine * _ui.U;
    // The microphone line, if drawn, takes the starting place and pushes the speakers up. At u = 1
    // and y = 600 the first speaker is then at 566 and the next at 538; without it they start at
    // 600.
    if (DrawMicLine(*voice, x, y)) y -= h + StatusGap * _ui.U;
    const GameClient* client = _root.Client.get();
    if (!client) return;
    voice->RadioSpeakers(_radioNow);
    for (const auto& [id, channel] : _radioNow) {
        const bool team = channel == VoiceChannel::Team;
        const std::string line =
            fmt::format("<color=#{}>((·)) {}:</color> {}", (team ? Palette::TeamCol : Palette::ClanCol).ToHexRgb(),
                        team ? "Команда" : "Клан", RichText::Escape(client->MemberName(id)));
        Paint::Shadowed({x, y, 420.0f * _ui.U, h}, line, _ui.Styles.SmallL);
        y -= h;
    }
}

// Draws at most one line, on air before microphone state before error, and tells the caller
// whether the place is taken.
bool VoiceTab::DrawMicLine(const VoiceChat& voice, float x, float y) const {
    const float u = _ui.U, h = StatusLine * u;
    const MicMode mode = Settings::Hud.Mic;
    if (voice.Transmitting()) {
        Paint::Round({x, y, 260.0f * u, h}, OnAirBox, h / 2.0f);
        // The opacity swings between 0.2 and 1.0, about once every 0.8 seconds, on unscaled time.
        const float pulse = 0.6f + 0.4f * std::sin(8.0f * Time::UnscaledNow());
        Paint::Round({x + 10.0f * u, y + h / 2.0f - 6.0f * u, 12.0f * u, 12.0f * u}, OnAirDot.WithAlpha(pulse),
                     6.0f * u);
        Gui::Label({x + 16.0f * u, y, 260.0f * u, h},
                   fmt::format("  В эфире: {}", VoiceSettings::ChannelName(voice.SendChannel())), _ui.Styles.SmallL);
        return true;
    }
    // Push-to-talk has no lasting on or off state to show, and a microphone error must reach the
    // branch below instead.
    if (mode != MicMode::PushToTalk && voice.MicError().empty()) {
        const bool off = !voice.MicOn();
        Paint::Round({x, y, 230.0f * u, h}, off ? MicOffBox : MicOnBox, h / 2.0f);
        HudIcons::Draw({x + 6.0f * u, y + 3.0f * u, h - 6.0f * u, h - 6.0f * u}, off ? HudIcon::MicOff : HudIcon::Mic,
                       off ? MicOffInk : MicOnInk, 0.5f);
        const bool toggle = mode == MicMode::Toggle;
        const std::string_view text = toggle ? (off ? "  Микрофон выключен" : "  Микрофон включён")
                                             : (off ? "  Микрофон заглушён" : "  Микрофон открыт");
        Gui::Label({x + 18.0f * u, y, 230.0f * u, h}, text, _ui.Styles.SmallL);
        return true;
    }
    // An error shows only while the player tries to speak, by the on-screen button or, off mobile,
    // the bound key.
    const bool tryingToTalk = voice.ButtonHeld || (!Settings::IsMobile() && KeyBinds::Held(KeyBinds::Act::Talk));
    if (voice.MicError().empty() || !tryingToTalk) return false;
    Paint::Shadowed({x, y, 520.0f * u, h}, "<color=#ff8a7a>" + RichText::Escape(voice.MicError()) + "</color>",
                    _ui.Styles.SmallL);
    return true;
}

// Moves to the next usable channel, passing over the team or clan radio when the client has none.
// Proximity is accepted unconditionally, so three steps are enough to find a stop, and with no
// client the result is proximity.
void VoiceTab::CycleTalkChannel() {
    const GameClient* client = _root.Client.get();
    VoiceChannel channel = VoiceSettings::TalkChannel;
    for (int step = 0; step < 3; ++step) {
        channel = static_cast<VoiceChannel>((static_cast<int>(channel) + 1) % 3);
        if (channel == VoiceChannel::Proximity) break;
        if (channel == VoiceChannel::Team && client && client->Team) break;
        if (channel == VoiceChannel::Clan && client && client->Clan) break;
    }
    VoiceSettings::TalkChannel = channel;
    VoiceSettings::Save();
}

// Mutes a name that is not in the set and unmutes one that is; an empty name changes nothing and
// saves nothing.
void VoiceTab::ToggleMute(std::string_view name) {
    if (name.empty()) return;
    if (const auto found = VoiceSettings::Muted.find(name); found != VoiceSettings::Muted.end()) {
        VoiceSettings::Muted.erase(found);
    } else {
        VoiceSettings::Muted.emplace(name);
    }
    VoiceSettings::Save();
}

// Gathers many small changes, such as those of a slider being dragged, into one save.
void VoiceTab::SaveIfChanged() {
    if (!_voiceDirty) return;
    VoiceSettings::Save();
    _voiceDirty = false;
}

}  // namespace OstrelKethra::Client
