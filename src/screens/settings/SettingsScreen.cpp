/*
 * Runs the settings panel: its frame, the row of tabs, the body of the picked tab and the ways to
 * open and close it. Draw works from the top down, so a tab clicked in a pass is already the one
 * whose body is drawn in it. The controls tab scrolls by itself, while the others share _scroll.
 * Open, Show, Close and a change of tab each end a pending key capture, and Close is where the
 * edited settings are saved.
 */
#include "screens/settings/SettingsScreen.h"

#include "app/GameRoot.h"
#include "screens/settings/SettingsColumn.h"
#include "screens/settings/SoundTab.h"
#include "settings/Settings.h"
#include "settings/VoiceSettings.h"

namespace OstrelKethra::Client {
namespace {

// In the order of SettingsTab, as a button's index is cast to it.
constexpr std::string_view SetTabs[] = {"Управление", "HUD", "Звук", "Графика"};

// In units.
constexpr float WidestPanel = 1220.0f;
constexpr float Padding = 18.0f;
constexpr float DoneWidth = 170.0f;
constexpr float TitleRoom = 200.0f;
constexpr float TabGap = 6.0f;
constexpr float WidestTab = 190.0f;
constexpr float TabRowStep = 52.0f;  // A row of tabs under the title pushes the body down by this.

float DrawVideoTab(SettingsColumn column) {
    column.Toggle("Трава", Settings::Grass, "травинки вокруг игрока; на слабых телефонах лучше выключить");
    if (Settings::IsMobile()) {
        column.Note("Телефон держит до 60 кадров в секунду, чтобы беречь батарею.", 50.0f);
    } else if (column.Toggle("Вертикальная синхронизация", Settings::VSync,
                             "без разрывов кадра при быстрых поворотах")) {
        // Applied only when the toggle flips, not at each draw.
        Settings::ApplyVideo();
    }
    return column.Y;
}

}  // namespace

void SettingsScreen::Open() {
    _state.SettingsOpen = true;
    _controls.Keys.CancelCapture();
}

// Opens the panel at a given place with the game paused. The controls page is set even when
// another tab is shown, and is there when the player turns to that tab.
void SettingsScreen::Show(int tab, int controlsPage) {
    _root.Paused = true;
    Open();
    // Clamped before the cast: -1 gives the first tab, and 9 gives Video.
    _state.SetTab = static_cast<SettingsTab>(Clamp(tab, 0, static_cast<int>(SettingsTab::Video)));
    _controls.ShowPage(controlsPage);
}

// Leaves _root.Paused as it is, so a caller that wants the game to go on clears it too. Leaving
// both scrolls makes the pages start at their top next time.
void SettingsScreen::Close() {
    _state.SettingsOpen = false;
    _controls.Keys.CancelCapture();
    _scroll.Leave();
    _controls.Leave();
    Settings::Save();
    VoiceSettings::Save();
}

void SettingsScreen::Draw() {
    const float u = _ui.U;
    const Rect safe = _ui.SafeRect();
    const Rect panel =
        Rect::Centered(safe.Center(), Min(WidestPanel * u, safe.Width - 24.0f * u), safe.Height - 20.0f * u);
    const Rect inner = panel.Inset(Padding * u, 0.0f);
    const Rect header = inner.Moved(0.0f, 8.0f * u).WithHeight(44.0f * u);

    Paint::Backdrop({0.03f, 0.04f, 0.05f, 0.86f});
    _ui.Panel(panel);
    const Gui::PanelFrame frame(panel);
    Paint::Shadowed(header, "Настройки", _ui.Styles.Heading);
    // Returns at once, so that no tab is drawn or edited after the settings were saved.
    if (_ui.Btn(header.RightStrip(DoneWidth * u), "Готово", {.Picked = true, .Style = &_ui.Styles.BtnSmall}))
        return Close();
    const Rect firstTab = FirstTab(header);
    DrawTabButtons(firstTab);
    // 0 when the tabs fit beside the title and 52 units when they have their own row. The rule and
    // the body both move down by it.
    const float below = firstTab.Y - header.Y;
    _ui.HeaderRule(panel, panel.Y + 60.0f * u + below, Padding * u);
    // The body starts 72 units down and is 84 shorter than the panel, which leaves 12 free at the
    // foot.
    DrawTab(inner.Moved(0.0f, 72.0f * u + below).WithHeight(panel.Height - 84.0f * u - below));
    // Read here, in the order of the frame's events, so that a key capture begun by an earlier click gets it first.
    if (Gui::Current().IsKeyDown(KeyCode::Escape)) {
        _root.Paused = false;
        Gui::Current().Use();
    }
}

Rect SettingsScreen::FirstTab(const Rect& header) const {
    const float u = _ui.U;
    // A header 1184 units wide gives each tab (1184 - 490) / 4 = 173.5. At 600 only 27.5 would be
    // left, and names that don't fit send the tabs to a row of their own.
    const float width = Min(WidestTab * u, (header.Width - (DoneWidth + 320.0f) * u) / 4.0f);
    if (_ui.TabsHoldNames(SetTabs, width)) return header.Moved(TitleRoom * u, 0.0f).WithWidth(width);
    // Four tabs and their three gaps share the whole row: 600 units give (600 - 18) / 4 = 145.5
    // each.
    const float ownRow = Min(WidestTab * u, (header.Width - 3.0f * TabGap * u) / 4.0f);
    return header.Moved(0.0f, TabRowStep * u).WithWidth(ownRow);
}

void SettingsScreen::DrawTabButtons(const Rect& first) {
    const float u = _ui.U;
    const float width = first.Width;
    Rect button = first;
    for (int index = 0; index < std::ssize(SetTabs); ++index) {
        const auto tab = static_cast<SettingsTab>(index);
        if (_ui.Btn(button, SetTabs[index], {.Picked = tab == _state.SetTab, .Style = &_ui.Styles.BtnSmall})) {
            _state.SetTab = tab;
            _controls.Keys.CancelCapture();
        }
        button.X += width + TabGap * u;
    }
}

void SettingsScreen::DrawTab(const Rect& body) {
    if (_state.SetTab == SettingsTab::Controls) {
        // The scroll that isn't in use is left at each draw, so a page is at its top again after a
        // visit to the other side.
        _scroll.Leave();
        return _controls.Draw(body);
    }
    _controls.Leave();
    const float u = _ui.U;
    // The request is kept until _scroll.End has run, since opening the channels closes this screen
    // and leaves the very scroll that the page is drawn in.
    bool channelsAsked = false;
    _scroll.End(DrawPage(_scroll.Begin(body, static_cast<int>(_state.SetTab), u), channelsAsked), u);
    if (channelsAsked) OpenVoiceChannels();
}

float SettingsScreen::DrawPage(const Rect& room, bool& channelsAsked) {
    switch (_state.SetTab) {
        case SettingsTab::Hud: return _hud.Draw(room);
        case SettingsTab::Sound: {
            const SoundTabDrawn drawn = DrawSoundTab(_ui, room, _state.Mic);
            channelsAsked = drawn.ChannelsAsked;
            return drawn.Foot;
        }
        // Half the width on a wide page, and the whole of it where two columns wouldn't fit.
        case SettingsTab::Video: return DrawVideoTab(SettingsColumn(_ui, room).FirstHalf());
        // DrawTab handles this tab before it gets here.
        case SettingsTab::Controls: break;
    }
    return room.Y;
}

void SettingsScreen::OpenVoiceChannels() {
    Close();
    // Close doesn't end the pause, so it is done here before the social screen is opened.
    _root.Paused = false;
    _state.SocialOpen = true;
    _showVoiceTab();
}

}  // namespace OstrelKethra::Client
