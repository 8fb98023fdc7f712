/*
 * Draws the chat over the world on each GUI pass, in one of two states chosen by ChatTyping. While
 * idle it shows the fading lines with the voice status above, and Enter, except on mobile,
 * switches to typing within the same pass. While typing it draws the panel, then handles the keys,
 * and only then the input field, so that Enter, Escape and the arrows are taken before the field
 * can see them. The text, channel and scroll are kept in the ChatBox.
 */
#include "screens/social/ChatOverlay.h"

#include "app/GameRoot.h"
#include "audio/voice/VoiceChat.h"
#include "net/client/GameClient.h"
#include "screens/social/VoiceTab.h"
#include "screens/widgets/TextFit.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

constexpr int WheelLines = 2;
constexpr float HotbarClearance = 10.0f;  // Units between the lowest line and the hotbar.
constexpr float HintShrink = 0.6f;
constexpr float LegibleShare = 0.85f;  // Of the hint's full size, below which it goes on two lines.

constexpr std::string_view KeysHint =
    "<color=#8a8f94>Enter — отправить, Esc — закрыть, ↑ ↓ — канал, колесо — история</color>";
constexpr std::string_view KeysHintFirst = "<color=#8a8f94>Enter — отправить, Esc — закрыть,</color>";
constexpr std::string_view KeysHintSecond = "<color=#8a8f94>↑ ↓ — канал, колесо — история</color>";

bool IsEnter(const GuiEvent& event) {
    return event.IsKeyDown(KeyCode::Return) || event.IsKeyDown(KeyCode::KeypadEnter);
}

}  // namespace

void ChatOverlay::Draw() {
    // Set on each pass, so the voice keys come back by themselves once typing ends.
    if (_state.Voice) _state.Voice->KeysBlocked = _state.ChatTyping;
    GuiEvent& event = Gui::Current();
    if (!Settings::IsMobile() && !_state.ChatTyping && IsEnter(event)) {
        _chat.OpenChatLine();
        event.Use();
    }
    const float u = _ui.U;
    const float x = _ui.Left + 18.0f * u;
    // Half of what is left beside 534 units in the middle, held between 260 and 560: at U 1 with
    // no inset, a width of 1280 gives 373 - 40 = 333, and 1920 gives 653, cut to 560.
    const float width = Max(260.0f * u, Min(560.0f * u, (_ui.Width - 534.0f * u) / 2.0f - _ui.Left - 40.0f * u));
    float bottom =
        Settings::TouchMode() ? Min(0.62f * _ui.Height, _ui.Top + 420.0f * u) : _ui.Height - _ui.Bottom - 24.0f * u;
    // On a narrow screen the hotbar reaches under the column, and the lines stop above it.
    const Rect& hotbar = _state.HotbarRow;
    // A hotbar of zero width counts as none and moves nothing.
    if (hotbar.Width > 0.0f && x + width > hotbar.X && bottom > hotbar.Y) bottom = hotbar.Y - HotbarClearance * u;
    if (_state.ChatTyping) {
        DrawTyping(x, width, bottom);
        return;
    }
    const float top = Settings::TouchMode() ? _ui.Top + 170.0f * u : _ui.Height / 2.0f;
    if (Gui::IsRepaint()) _chat.DrawChatLines(Rect::FromEdges(x, top, x + width, bottom), false, 0);
    _voice.DrawVoiceHud(x, top - 34.0f * u);
}

bool ChatOverlay::DrawTyping(float x, float width, float bottom) {
    const float u = _ui.U, top = 0.36f * _ui.Height;
    _chat.MarkSeen();
    const Rect panel{x - 10.0f * u, top, width + 20.0f * u, bottom - top + 8.0f * u};
    _ui.Panel(panel, 0.75f);
    GuiEvent& event = Gui::Current();
    if (event.Type == GuiEventType::ScrollWheel && panel.Contains(event.MousePosition)) {
        // A negative delta goes back to older lines; the clamp stops at the oldest, so one line
        // stays in view.
        const int step = event.Delta.Y < 0.0f ? WheelLines : -WheelLines;
        _chat.Scroll = Clamp(_chat.Scroll + step, 0, Max(_chat.LogSize() - 1, 0));
        event.Use();
    }
    if (Gui::IsRepaint()) {
        // The history ends 38 units above the input line, just the room that the two-line hint
        // takes.
        _chat.DrawChatLines({x, top + 52.0f * u, width, bottom - 44.0f * u - top - 90.0f * u}, true, _chat.Scroll);
    }
    _chat.ChannelChips(x, top + 8.0f * u, 38.0f * u, width);
    DrawKeysHint(x, width, bottom - 44.0f * u);
    // Comes before the input field: once a key has closed the chat, no field may be drawn to take
    // text or focus again.
    if (!HandleKeys()) return false;
    _chat.ChatInput({x, bottom - 44.0f * u, width, 44.0f * u});
    return true;
}

// Where the column is too narrow for the hint at a legible size, it takes two lines, in the room between the
// history and the input line.
void ChatOverlay::DrawKeysHint(float x, float width, float inputTop) {
    const float u = _ui.U;
    const GuiStyle& style = _ui.Styles.NoteR;
    const int oneLine = TextFit::FitOneLine(style, KeysHint, width, HintShrink).Size;
    // For a full size of 16 the bound is 13.6: a fit at 14 stays on one line, 13 goes to two.
    if (static_cast<float>(oneLine) >= LegibleShare * static_cast<float>(style.FontSize)) {
        TextFit::FitLabel({x, inputTop - 30.0f * u, width, 26.0f * u}, KeysHint, style, false, HintShrink);
        return;
    }
    TextFit::FitLabel({x, inputTop - 38.0f * u, width, 18.0f * u}, KeysHintFirst, style, false, HintShrink);
    TextFit::FitLabel({x, inputTop - 20.0f * u, width, 18.0f * u}, KeysHintSecond, style, false, HintShrink);
}

bool ChatOverlay::HandleKeys() {
    GuiEvent& event = Gui::Current();
    // Without focus in the field the keys are left to others and the chat stays open.
    if (event.Type != GuiEventType::KeyDown || !Gui::IsFocused(ChatBox::ChatField)) return true;
    if (IsEnter(event)) {
        event.Use();
        _chat.SendChatLine();
        _chat.CloseChat();
        return false;
    }
    if (event.Key == KeyCode::Escape) {
        event.Use();
        _chat.CloseChat();
        return false;
    }
    if (event.Key == KeyCode::UpArrow || event.Key == KeyCode::DownArrow) {
        _chat.Channel = ChatText::NextChannel(_chat.Channel, event.Key == KeyCode::UpArrow ? -1 : 1);
        event.Use();
    } else if (event.Character == U'\n') {
        // A newline character may come as an event of its own; it is used up so that it does not
        // reach the field.
        event.Use();
    }
    return true;
}

}  // namespace OstrelKethra::Client
