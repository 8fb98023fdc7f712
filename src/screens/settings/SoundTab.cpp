/*
 * Draws the sound settings in two columns, the volume sliders in the first and the microphone in
 * the second. Each column carries its own Y downwards, so rows land in the order they are asked
 * for, and the second is laid out only once the first is filled. A press on the voice channels
 * button is not acted on here: it goes back to the caller with the lower foot of the two columns.
 */
#include "screens/settings/SoundTab.h"

#include <fmt/format.h>

#include "audio/voice/MicSwitch.h"
#include "base/Numbers.h"
#include "platform/gui/text/RichText.h"
#include "screens/settings/SettingsColumn.h"
#include "settings/KeyBinds.h"
#include "settings/Settings.h"
#include "settings/VoiceSettings.h"

namespace OstrelKethra::Client {
namespace {

using namespace SettingsRows;

// Indexed by MicMode's number, so the order here must follow the enum's.
constexpr std::string_view MicNames[] = {"Удерживать", "Касание: вкл / выкл", "Всегда включён"};
constexpr float MeterGain = 4.0f;  // From a gate's level to the meter's scale.
constexpr float HelpHeight = 90.0f, ButtonGap = 6.0f, ButtonHeight = 46.0f;

void DrawVolumes(SettingsColumn& column) {
    using namespace VoiceSettings;
    column.SliderRow("Громкость", Pct(Settings::MasterVolume), Settings::MasterVolume, {});
    column.SliderRow("Эффекты", Pct(Settings::EffectsVolume), Settings::EffectsVolume, {});
    column.SliderRow("Голоса игроков", Pct(VoiceVolume), VoiceVolume, {0.0f, MaxVoiceVolume});
    column.SliderRow("Громкость микрофона", Times(MicGain), MicGain, {0.0f, MaxMicGain});
}

void DrawLevelMeter(const Ui& ui, const Rect& meter, const MicStatus& mic) {
    Paint::ProgressBar(meter, mic.Level, mic.Transmitting ? Palette::BadCol : Palette::GoodCol);
    // The level is drawn as it comes, but the gate is multiplied by MeterGain first: a gate of 0.1
    // stands at 0.4 of the bar, and one of 0.3 would give 1.2 and is held at the right end.
    const float gate = MicSwitch::GateFor(Settings::Hud.MicThreshold).MinLevel;
    Paint::Round(Rect::Centered(meter.PointAt(Clamp01(MeterGain * gate), 0.5f), 3.0f * ui.U, 22.0f * ui.U),
                 Color::White, 1.5f * ui.U);
}

std::string ModeHelp(MicMode mode) {
    const std::string key = KeyBinds::Name(KeyBinds::Act::Talk);
    if (mode == MicMode::PushToTalk) return fmt::format("Говорите, пока держите кнопку микрофона (на ПК — {}).", key);
    if (mode == MicMode::Toggle) {
        return fmt::format(
            "Одно касание кнопки микрофона ({}) включает его, второе выключает. Кнопка горит красным, пока он включён.",
            key);
    }
    return fmt::format(
        "Микрофон слушает всё время и передаёт речь громче порога. Касание кнопки ({}) глушит и включает его.", key);
}

void DrawMicrophone(Ui& ui, SettingsColumn& column, const MicStatus& mic, float bottom) {
    HudPrefs& prefs = Settings::Hud;
    RowLabel(ui, column.Row(28.0f), "Микрофон");
    column.Skip(32.0f);
    prefs.Mic = static_cast<MicMode>(PickOne(ui, column.Row(46.0f), MicNames, static_cast<int>(prefs.Mic)));
    column.Skip(56.0f);

    // A copy narrowed to 72% draws the slider and leaves room for the meter's 24% at the right.
    // Its Y is then taken back, or the next rows would lie over the slider. In a column 500 wide:
    // slider 360, gap 20, meter 120.
    SettingsColumn gate = column;
    gate.Width *= 0.72f;
    gate.SliderRow("Порог открытого микрофона", Pct(prefs.MicThreshold), prefs.MicThreshold, {},
                   prefs.Mic == MicMode::Open);
    column.Y = gate.Y;
    DrawLevelMeter(ui, column.Row(14.0f).RightStrip(0.24f * column.Width).Moved(0.0f, -30.0f * ui.U), mic);

    std::string help = ModeHelp(prefs.Mic);
    // The error is plain text going into markup, hence the escape.
    if (!mic.Error.empty()) help += fmt::format("\n<color=#ff8a7a>{}</color>", RichText::Escape(mic.Error));
    // Where the two columns stack, in a window near square, the help gives up the room under its lines that the
    // button below needs to stay in the page.
    const float room = (bottom - column.Y) / ui.U - ButtonGap - ButtonHeight;
    // With 130 units left, 130 - 6 - 46 gives the help 78; from 142 up it gets its full 90.
    column.Note(help, Min(HelpHeight, room));
}

}  // namespace

SoundTabDrawn DrawSoundTab(Ui& ui, const Rect& body, const MicStatus& mic) {
    const SettingsColumn page(ui, body);
    SettingsColumn left = page.FirstHalf();
    DrawVolumes(left);
    SettingsColumn right = page.SecondHalf(left);
    DrawMicrophone(ui, right, mic, body.YMax());
    right.Skip(ButtonGap);
    const bool asked = ui.Btn(right.Row(ButtonHeight), "Каналы и заглушённые: «Команда, клан и голос»",
                              {.Style = &ui.Styles.BtnSmall});
    right.Skip(ButtonHeight);
    return {Max(left.Y, right.Y), asked};
}

}  // namespace OstrelKethra::Client
