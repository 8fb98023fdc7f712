/*
 * Keeps the one chat line being typed and draws the pieces that the overlay and the panel put
 * together. The typed text, channel and scroll live here, while whether the player is typing lives
 * in the shared state. Opening the line or picking a chip only asks for focus, which ChatInput
 * gives once it has drawn the field. Sending empties the line but does not close the chat. Drawing
 * lines and sending need a live client; the queries do without one.
 */
#include "screens/social/ChatBox.h"

#include <array>

#include "app/GameRoot.h"
#include "base/Utf8.h"
#include "net/client/GameClient.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

constexpr int TouchLines = 4, DesktopLines = 6;
constexpr float ChipWidth = 112.0f, ChipGap = 6.0f;

// Made once: the channels' names and colours never change.
const std::string& ChipLabel(int channel) {
    static const std::array<std::string, 3> labels = [] {
        std::array<std::string, 3> made;
        for (int i = 0; i < 3; ++i) {
            const auto each = static_cast<ChatChannel>(i);
            made[i] = "<color=#" + ChatText::ChannelColor(each).ToHexRgb() + ">" +
                      std::string(ChatText::ChannelName(each)) + "</color>";
        }
        return made;
    }();
    // Not range-checked: only 0 to 2 have a label.
    return labels[static_cast<std::size_t>(channel)];
}

}  // namespace

void ChatBox::OpenChatLine() {
    Scroll = 0;
    _state.ChatTyping = true;
    _focusChat = true;
}

// Drops the unsent text but keeps the channel for the next line.
void ChatBox::CloseChat() {
    _state.ChatTyping = false;
    _chatText.clear();
    Scroll = 0;
    Gui::ClearFocus();
}

void ChatBox::Reset() {
    _state.ChatTyping = _state.ChatPanelOpen = false;
    _chatText.clear();
    Scroll = 0;
    _seenChat = 0;
    _lines.Clear();
}

// Judges by the newest line alone: a system line there, or 12 seconds without a new one, takes the
// mark away even if nobody looked.
bool ChatBox::UnreadChat() const {
    const GameClient* client = _root.Client.get();
    if (!client || client->ChatLog.empty()) return false;
    const ChatLine& newest = client->ChatLog.back();
    return newest.Channel != ChatChannel::System && client->ClientTime() - newest.Arrived < ChatShowSeconds &&
           client->ChatLinesReceived != _seenChat;
}

void ChatBox::MarkSeen() {
    if (_root.Client) _seenChat = _root.Client->ChatLinesReceived;
}

int ChatBox::LogSize() const {
    return _root.Client ? static_cast<int>(_root.Client->ChatLog.size()) : 0;
}

bool ChatBox::HasText() const {
    return !Utf8::Trim(_chatText).empty();
}

void ChatBox::EnsureChatStyle() {
    const int key = RoundToInt(17.0f * _ui.U);
    // Compared with the unclamped size, so a tiny scale does not rebuild the style on each call:
    // at U 0.4 the key is 7 while the font is 9.
    if (_chatStyleSize == key) return;
    _chatStyleSize = key;
    _chatStyle = HudStyles::Make(static_cast<float>(Max(9, key)), GuiAlign::UpperLeft, false, true);
}

void ChatBox::DrawChatLines(const Rect& area, bool reading, int scroll) {
    EnsureChatStyle();
    const GameClient& client = *_root.Client;
    const int newest = static_cast<int>(client.ChatLog.size()) - 1 - scroll;
    const int most = Settings::TouchMode() ? TouchLines : DesktopLines;
    float bottom = area.YMax();
    // From the newest upwards: each line's measured height moves the bottom edge up, and a line
    // that would cross the top is left out whole.
    for (int index = newest, drawn = 0; index >= 0; --index, ++drawn) {
        const ChatLine& line = client.ChatLog[index];
        float alpha = 1.0f;
        if (!reading) {
            const float age = static_cast<float>(client.ClientTime() - line.Arrived);
            if (age > ChatShowSeconds || drawn >= most) break;
            // Full strength up to 10 seconds of age, then down to nothing at 12: at 11 it is (12 -
            // 11) / 2 = 0.5.
            alpha = Clamp01((ChatShowSeconds - age) / ChatFadeSeconds);
        }
        const std::string& text = _lines.Format(line);
        const float height = Gui::TextHeight(text, _chatStyle, area.Width);
        bottom -= height + 2.0f * _ui.U;
        if (bottom < area.Y) break;
        Paint::Shadowed({area.X, bottom, area.Width, height}, text, _chatStyle, alpha);
    }
}

float ChatBox::ChannelChips(float x, float y, float h, float room) {
    const float u = _ui.U, gap = ChipGap * u;
    // A narrow column narrows the chips rather than letting the last one stick out of it.
    const float width = Max(0.0f, Min(ChipWidth * u, (room - 2.0f * gap) / 3.0f));
    for (int i = 0; i < 3; ++i) {
        const auto channel = static_cast<ChatChannel>(i);
        const Rect chip{x + (width + gap) * static_cast<float>(i), y, width, h};
        if (_ui.Btn(chip, ChipLabel(i), {.Picked = Channel == channel, .Style = &_ui.Styles.BtnSmall})) {
            Channel = channel;
            _focusChat = true;
        }
    }
    // Counts a gap after the last chip too, so what follows can start right there: at U 1 and room
    // 360 the chips are 112 wide and this gives 354.
    return 3.0f * width + 3.0f * gap;
}

void ChatBox::ChatInput(const Rect& rect) {
    const float u = _ui.U;
    const Color colour = ChatText::ChannelColor(Channel);
    Paint::Round(rect, Color::Black.WithAlpha(0.5f), 10.0f * u);
    Paint::Ring(rect, colour.WithAlpha(0.6f), Max(1.0f, 1.5f * u), 10.0f * u);
    Gui::Label({rect.X + 12.0f * u, rect.Y, 120.0f * u, rect.Height},
               "<color=#" + colour.ToHexRgb() + ">" + std::string(ChatText::ChannelName(Channel)) + ":</color>",
               _ui.Styles.Label);
    const int fontSize = RoundToInt(20.0f * u);
    if (_chatField.FontSize != fontSize) {
        _chatField = GuiSkin::TextField();
        _chatField.FontSize = fontSize;
        _chatField.Alignment = GuiAlign::MiddleLeft;
        _chatField.Padding = {.Left = 4.0f, .Right = 4.0f};
        _chatField.Background.reset();
        _chatField.TextColor = Color::White;
    }
    Gui::TextField({rect.X + 128.0f * u, rect.Y, rect.Width - 136.0f * u, rect.Height}, _chatText,
                   SocialRules::MaxChatLength, _chatField, ChatField);
    // Once per request and after the field is drawn; asking on each pass would hold the focus
    // there.
    if (!_focusChat) return;
    Gui::Focus(ChatField);
    _focusChat = false;
}

void ChatBox::SendChatLine() {
    std::string text(Utf8::Trim(_chatText));
    // A prefix sends this one message elsewhere and leaves the chosen channel as it is; a line
    // with nothing left in it is dropped.
    const ChatChannel channel = ChatText::ParsePrefix(text, Channel);
    if (!text.empty()) _root.Client->SendChat(channel, text);
    _chatText.clear();
    Scroll = 0;
}

}  // namespace OstrelKethra::Client
