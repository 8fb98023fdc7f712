/*
 * Lays out the social panel and hands its body to whichever tab is chosen. Draw runs the tab bar
 * first, then the invitations, whose height decides where the body starts; the team and clan
 * bodies go to _groups, the voice body to _voice. The bar's own buttons change state through
 * ShowTab and Close, as outside callers do. Voice settings changed while the screen is open are
 * stored on Close.
 */
#include "screens/social/SocialScreen.h"

#include <array>

#include "app/GameRoot.h"
#include "audio/voice/VoiceChat.h"
#include "net/client/GameClient.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color BackdropCol{0.03f, 0.04f, 0.05f, 0.78f};
constexpr std::array<std::string_view, 3> TabNames{"Команда", "Клан", "Голос"};
constexpr float TabWidth = 170.0f, TabGap = 8.0f, CloseWidth = 150.0f;

// In a narrow window, such as an upright phone's, the tabs share what the close button leaves them.
float TabWidthIn(float width, float e, float u) {
    const float tabs = static_cast<float>(TabNames.size());
    // Three gaps are counted: two between the tabs and one before the close button. At u = 1 and e
    // = 18 a width of 600 gives (600 - 36 - 150 - 24) / 3 = 130, while 980 would give 256 and is
    // capped at 170.
    return Min(TabWidth * u, (width - 2.0f * e - CloseWidth * u - TabGap * u * tabs) / tabs);
}

}  // namespace

void SocialScreen::ShowTab(int tab) {
    _groups.MemberScroll = 0;
    _socialTab = Clamp(tab, 0, 2);
}

void SocialScreen::Close() {
    _state.SocialOpen = _state.SocialTextFocus = false;
    Gui::ClearFocus();
    _voice.SaveIfChanged();
}

void SocialScreen::Draw() {
    const float u = _ui.U, e = 18.0f * u, row = 50.0f * u;
    Paint::Backdrop(BackdropCol);
    const float width = Min(980.0f * u, _ui.Width - _ui.Left - _ui.Right - 32.0f * u);
    const float height = Min(_ui.Height - _ui.Top - _ui.Bottom - 32.0f * u, 680.0f * u);
    const float x = _ui.Left + (_ui.Width - _ui.Left - _ui.Right - width) / 2.0f, y = _ui.Top + 16.0f * u;
    _ui.Panel({x, y, width, height});
    // Close has already cleared the open and focus flags; drawing on would write the focus flag
    // again for a closed screen.
    if (!DrawTabs(x, y, width, e, row)) return;

    GameClient& client = *_root.Client;
    const float bodyX = x + e, bodyWidth = width - 2.0f * e;
    const float top = _groups.DrawInvites(client, bodyX, y + e + row + 14.0f * u, bodyWidth, row);
    const Rect body = Rect::FromEdges(bodyX, top, bodyX + bodyWidth, y + height - e);
    if (_socialTab == 0) {
        _groups.DrawTeamTab(client, body, row);
    } else if (_socialTab == 1) {
        _groups.DrawClanTab(client, body, row);
    } else {
        _voice.DrawVoiceTab(client, body, row);
    }
    _state.SocialTextFocus = Gui::IsFocused(GroupTabs::ClanNameField) || Gui::IsFocused(GroupTabs::ClanTagField);
    if (_state.Voice) _state.Voice->KeysBlocked = _state.SocialTextFocus;
}

bool SocialScreen::DrawTabs(float x, float y, float width, float e, float row) {
    const float u = _ui.U, tabWidth = TabWidthIn(width, e, u);
    for (int i = 0; i < static_cast<int>(TabNames.size()); ++i) {
        const Rect tab{x + e + (tabWidth + TabGap * u) * static_cast<float>(i), y + e, tabWidth, row};
        if (_ui.Btn(tab, TabNames[i], {.Picked = _socialTab == i})) {
            ShowTab(i);
            // The clan name and tag fields belong to one tab, so focus must not stay with them
            // after a switch.
            Gui::ClearFocus();
        }
    }
    const Rect close{x + width - e - CloseWidth * u, y + e, CloseWidth * u, row};
    if (_ui.Btn(close, "Закрыть", {.Style = &_ui.Styles.BtnSmall})) {
        Close();
        return false;
    }
    return true;
}

}  // namespace OstrelKethra::Client
