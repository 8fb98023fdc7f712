/*
 * Lays out the chat window from the pieces of the ChatBox: chips and two buttons on top, the
 * history with its arrows in the middle, the input and send button below. Either of the top
 * buttons ends the pass early, so nothing more is drawn or pressed once the panel is closed.
 * Scroll and typed text belong to the ChatBox and outlive the panel.
 */
#include "screens/social/ChatPanel.h"

namespace OstrelKethra::Client {
namespace {

constexpr int PageLines = 3;

}  // namespace

void ChatPanel::Draw() {
    _chat.MarkSeen();
    const float u = _ui.U, b = 12.0f * u, row = 52.0f * u;
    const float x = _ui.Left + 16.0f * u, y = _ui.Top + 10.0f * u;
    const float width = Min(820.0f * u, _ui.Width - _ui.Left - _ui.Right - 32.0f * u);
    const float height = Max(300.0f * u, 0.56f * _ui.Height - y);
    _ui.Panel({x, y, width, height}, 0.92f);

    const float chipHeight = 0.85f * row, right = x + width - b;
    // The chips get what two buttons of 120 units, each with its gap, leave of the row.
    _chat.ChannelChips(x + b, y + b, chipHeight, right - 2.0f * (120.0f * u + b) - (x + b));
    const Rect close{right - 120.0f * u, y + b, 120.0f * u, chipHeight};
    if (_ui.Btn(close, "Закрыть", {.Style = &_ui.Styles.BtnSmall})) {
        _state.ChatPanelOpen = false;
        Gui::ClearFocus();
        return;
    }
    if (_ui.Btn(close.Moved(-120.0f * u - b, 0.0f), "Группа", {.Style = &_ui.Styles.BtnSmall})) {
        _state.ChatPanelOpen = false;
        _state.SocialOpen = true;
        return;
    }

    const float inputTop = y + height - b - row;
    // The right edge keeps 56 units and a gap free for the arrows.
    const Rect history = Rect::FromEdges(x + b, y + b + row, x + b + width - 3.0f * b - 56.0f * u, inputTop - 8.0f * u);
    if (Gui::IsRepaint()) _chat.DrawChatLines(history, true, _chat.Scroll);
    DrawPaging(history, inputTop, right);

    const Rect input{x + b, inputTop, width - 3.0f * b - 170.0f * u, row};
    _chat.ChatInput(input);
    const bool ready = _chat.HasText();
    if (_ui.Btn({input.XMax() + b, inputTop, 170.0f * u, row}, "Отправить", {.Enabled = ready, .Picked = ready})) {
        _chat.SendChatLine();
    }
}

void ChatPanel::DrawPaging(const Rect& history, float inputTop, float right) {
    const float side = 56.0f * _ui.U;
    // Minus one for an empty log, which leaves the upper arrow off. With 5 lines it is 4, so
    // paging back from 3 stops at 4 with the oldest line still shown.
    const int newestBack = _chat.LogSize() - 1;
    if (_ui.Btn({right - side, history.Y, side, side}, "▲", {.Enabled = _chat.Scroll < newestBack})) {
        _chat.Scroll = Min(_chat.Scroll + PageLines, newestBack);
    }
    if (_ui.Btn({right - side, inputTop - 8.0f * _ui.U - side, side, side}, "▼", {.Enabled = _chat.Scroll > 0})) {
        _chat.Scroll = Max(_chat.Scroll - PageLines, 0);
    }
}

}  // namespace OstrelKethra::Client
