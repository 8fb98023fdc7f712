/*
 * Draws the team and clan tabs and the invitations that wait for an answer. Group buttons change
 * nothing here: they send a request through the client, and the view follows what the client then
 * holds. Team and clan share the member list, the invite list and the invitation rows, with a flag
 * that picks the operation. Text is built in the member string _text, so one piece must be used
 * before the next is formatted. Names are escaped before they go between tags, and cut so that the
 * words around them stay whole.
 */
#include "screens/social/GroupTabs.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "audio/voice/VoiceChat.h"
#include "base/Math.h"
#include "base/Utf8.h"
#include "net/client/GameClient.h"
#include "platform/gui/text/RichText.h"
#include "screens/social/VoiceTab.h"
#include "screens/widgets/TextFit.h"
#include "settings/VoiceSettings.h"
#include "shared/core/GameConfig.h"
#include "shared/social/SocialText.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color InviteCol{0.3f, 0.22f, 0.1f, 0.5f};
constexpr Color OfflineDot{0.4f, 0.42f, 0.45f, 1.0f};
// The members take the left 0.6 of the tab less a gap, the invite list the rest: of 1000 at U 1,
// 584 and 400.
constexpr float LeftShare = 0.6f;
constexpr float HeadingShrink = 0.7f;  // The smallest share of its size that the invitation heading is drawn at.
constexpr float NoteShrink = 0.7f;     // And the note that nobody is near.
constexpr float MemberButton = 120.0f, MemberButtonGap = 6.0f;
constexpr float NameLeft = 34.0f;  // Past the online dot.
constexpr float LeastNameRoom = 90.0f;
// Mute, kick and promote, as a leader sees them on another member's row. A further button must
// raise this, or the name runs under it.
constexpr int MemberButtons = 3;
constexpr float SenderShare = 0.5f;   // The least share of an invitation's room that the sender's name keeps.
constexpr float InviteShrink = 0.7f;  // The least share of its size that an invitation's line is drawn at.

// A narrow row, as on an upright phone, narrows its buttons so that they stay on it and leave the name some room.
float MemberButtonWidth(float rowWidth, float u) {
    // At U 1 a row of 600 leaves (600 - 142) / 3 = 152 for a button, held at 120; a row of 400
    // leaves 86. Three are counted even where one is drawn, so the mute button is as wide for a
    // member as for the leader.
    const float room = rowWidth - (NameLeft + LeastNameRoom + MemberButtonGap * MemberButtons) * u;
    return Min(MemberButton * u, room / MemberButtons);
}

const std::string& ClanHex() {
    static const std::string hex = Palette::ClanCol.ToHexRgb();
    return hex;
}

// Formats into a kept string, whose room is reused, and gives it.
template <typename... Args>
const std::string& FormatInto(std::string& into, fmt::format_string<Args...> format, Args&&... args) {
    // None of the arguments may point into the string, which is emptied before they are read.
    into.clear();
    fmt::format_to(std::back_inserter(into), format, std::forward<Args>(args)...);
    return into;
}

std::string SecondsLeft(double expiresAt, double clock) {
    // Rounded up, so 4.2 seconds show as 5 and the last one as 1. DrawInvites removes what has
    // expired by the same clock, so no row shows 0.
    return std::to_string(CeilToInt(expiresAt - clock));
}

GroupOp Pick(bool clan, GroupOp clanOp, GroupOp teamOp) {
    return clan ? clanOp : teamOp;
}

// The group an invitation is into, as its line names it: what opens and closes its name, and the name itself, safe to
// put into markup.
struct InvitedTo {
    // Filled from literals, so the views outlive the function that makes them.
    std::string_view Opening, Closing;
    std::string Name;
};

InvitedTo GroupOf(bool clan, std::string_view label) {
    const std::string safe = RichText::Escape(label);
    if (clan) return {"в клан ", "", safe};
    // A team's label can carry its own word, which would double the one in the line: "Команда:
    // Ока" becomes "в команду (Ока)".
    return {"в команду (", ")", Utf8::Replace(safe, "Команда: ", "")};
}

// Takes the style by value, so the shared one keeps its size.
GuiStyle Sized(GuiStyle style, int size) {
    style.FontSize = size;
    return style;
}

// The label's size, or a smaller one on a row so narrow, as on an upright phone, that what is said of the names and
// the seconds left do not fit beside the buttons even with both names cut to their ellipsis.
GuiStyle InviteStyle(const GuiStyle& label, const InvitedTo& group, std::string_view after, float width) {
    const std::string least = fmt::format("<b>{0}</b> зовёт {1}{0}{2}", TextFit::Ellipsis, group.Opening, after);
    int size = label.FontSize;
    // A label of 22 gives a bound of 15.4, so the size goes down to 15 at the least, and that one
    // is taken without measuring.
    for (const int smallest = FloorToInt(InviteShrink * label.FontSize); size > smallest; --size)
        if (TextFit::LineW(label, least, size) <= width) break;
    return Sized(label, size);
}

}  // namespace

// Unlike InviteLine this cuts nothing: the caller gets the whole name, already escaped for markup.
std::string GroupTabs::InviteWhat(bool clan, std::string_view label) {
    const InvitedTo group = GroupOf(clan, label);
    return fmt::format("{}{}{}", group.Opening, group.Name, group.Closing);
}

// Names too long for the room are cut short, the sender's to what the rest leaves it but not below its share while the
// group's name may give way instead, then the group's to what is left, so that what is said of them and the seconds
// left stay whole.
const TextFit::Fitted& GroupTabs::InviteLine(const InviteView& invite, double clock, float width) {
    const InvitedTo group = GroupOf(invite.Clan, invite.Label);
    const std::string after =
        fmt::format("{}  <color=#a8acb0>{} с</color>", group.Closing, SecondsLeft(invite.ExpiresAt, clock));
    const GuiStyle style = InviteStyle(_ui.Styles.Label, group, after, width);
    // The width of all that follows the sender, for a given form of the group's name.
    const auto saidWidth = [&](std::string_view name) {
        return TextFit::LineW(style, fmt::format(" зовёт {}{}{}", group.Opening, name, after), style.FontSize);
    };
    // In a room of 400 where the rest takes 150, the sender gets 250. Where a long group name
    // makes the rest 350, the sender gets half, 200, and the group's name is cut. The outer bound
    // is what remains once that name is down to its ellipsis.
    const float senderRoom =
        Min(Max(SenderShare * width, width - saidWidth(group.Name)), width - saidWidth(TextFit::Ellipsis));
    // The fitted sender is copied into _text, which then serves as the fixed opening of the second
    // call; the sender has to be settled before the group's name can be fitted.
    _text = TextFit::NameFirst(style, "<b>", RichText::Escape(invite.FromName), "</b>", senderRoom).Text;
    _text += " зовёт ";
    _text += group.Opening;
    return TextFit::NameFirst(style, _text, group.Name, after, width);
}

float GroupTabs::DrawInvites(GameClient& client, float x, float y, float w, float row) {
    const float u = _ui.U;
    const double clock = client.ClientTime();
    // Done before any row is drawn, and with the clock that the rows use.
    std::erase_if(client.Invites, [&](const InviteView& invite) { return invite.ExpiresAt <= clock; });
    for (std::size_t i = 0; i < client.Invites.size(); ++i) {
        // A copy, so both buttons keep to this row's invitation whatever an answer does to the
        // list.
        const InviteView invite = client.Invites[i];
        Paint::Round({x, y, w, row}, InviteCol, 10.0f * u);
        // Ends 10 units short of the accept button, which starts 356 from the right edge.
        const Rect line{x + 14.0f * u, y, w - 380.0f * u, row};
        const TextFit::Fitted& fitted = InviteLine(invite, clock, line.Width);
        Gui::Label(line, fitted.Text, Sized(_ui.Styles.Label, fitted.Size));
        const Rect accept{x + w - 2.0f * 170.0f * u - 16.0f * u, y + 4.0f * u, 170.0f * u, row - 8.0f * u};
        if (_ui.Btn(accept, "Принять", {.Picked = true})) {
            client.SendGroupOp(Pick(invite.Clan, GroupOp::ClanAccept, GroupOp::TeamAccept), invite.Group);
        }
        if (_ui.Btn(accept.WithX(x + w - 170.0f * u - 8.0f * u), "Отклонить")) {
            client.SendGroupOp(Pick(invite.Clan, GroupOp::ClanDecline, GroupOp::TeamDecline), invite.Group);
        }
        y += row + 8.0f * u;
    }
    // The y past the last row, where what follows can start; unchanged when there are no
    // invitations.
    return y;
}

// A note's box grows with its lines, so that in a narrow column what follows moves down instead of lying under it.
float GroupTabs::NoteHeight(std::string_view note, float width, float atLeast) const {
    return Max(atLeast, Gui::TextHeight(note, _ui.Styles.Rich, width));
}

void GroupTabs::DrawTeamTab(GameClient& client, const Rect& body, float row) {
    const float u = _ui.U, left = LeftShare * body.Width - 16.0f * u;
    if (client.Team) {
        Gui::Label({body.X, body.Y, left, 32.0f * u},
                   FormatInto(_text, "<b>Команда</b>  <color=#a8acb0>{} / {}</color>", client.Team->Members.size(),
                              SocialRules::MaxTeam),
                   _ui.Styles.Heading);
        DrawMembers(client, *client.Team, false, {body.X, body.Y + 40.0f * u, left, body.Height - 40.0f * u}, row);
    } else {
        static const std::string alone = fmt::format(
            "Вы не в команде.\n<color=#a8acb0>Команда — до {} игроков: имена друг друга видны "
            "сквозь стены, свой чат и рация. Пригласите игрока справа или создайте команду.</color>",
            SocialRules::MaxTeam);
        const float note = NoteHeight(alone, left, 120.0f * u);
        Gui::Label({body.X, body.Y, left, note}, alone, _ui.Styles.Rich);
        if (_ui.Btn({body.X, body.Y + note + 10.0f * u, 280.0f * u, row}, "Создать команду", {.Picked = true})) {
            client.SendGroupOp(GroupOp::TeamCreate);
        }
    }
    DrawInviteList(client, false, Rect::FromEdges(body.X + LeftShare * body.Width, body.Y, body.XMax(), body.YMax()),
                   row);
}

void GroupTabs::DrawClanTab(GameClient& client, const Rect& body, float row) {
    const float u = _ui.U, left = LeftShare * body.Width - 16.0f * u;
    // Without a clan the form takes the left column, and the invite list is not drawn.
    if (!client.Clan) return DrawFoundingForm(client, body.X, body.Y, left, row);
    const GroupView& clan = *client.Clan;
    // A long name is cut short rather than run on over the invitations beside it.
    const std::string tag = fmt::format("<color=#{}>[{}]</color> <b>", ClanHex(), RichText::Escape(clan.Tag));
    // The tag's part opens the bold and this one closes it after the name, so a change to one
    // needs the other.
    FormatInto(_text, "</b>  <color=#a8acb0>{} / {}</color>", clan.Members.size(), SocialRules::MaxClan);
    Gui::Label({body.X, body.Y, left, 32.0f * u},
               TextFit::NameFirst(_ui.Styles.Heading, tag, RichText::Escape(clan.Name), _text, left).Text,
               _ui.Styles.Heading);
    DrawMembers(client, clan, true, {body.X, body.Y + 40.0f * u, left, body.Height - 40.0f * u}, row);
    DrawInviteList(client, true, Rect::FromEdges(body.X + LeftShare * body.Width, body.Y, body.XMax(), body.YMax()),
                   row);
}

void GroupTabs::DrawFoundingForm(GameClient& client, float x, float y, float width, float row) {
    const float u = _ui.U;
    static const std::string alone = fmt::format(
        "Вы не в клане.\n<color=#a8acb0>Клан — до {} игроков с общим тегом, чатом и рацией. "
        "Вступить можно по приглашению лидера.</color>",
        SocialRules::MaxClan);
    const float note = NoteHeight(alone, width, 90.0f * u);
    Gui::Label({x, y, width, note}, alone, _ui.Styles.Rich);
    const float nameLabel = y + note + 10.0f * u;
    static const std::string nameNote =
        fmt::format("<color=#a8acb0>Название ({}–{})</color>", SocialRules::MinClanName, SocialRules::MaxClanName);
    Gui::Label({x, nameLabel, width, 28.0f * u}, nameNote, _ui.Styles.SmallL);
    _ui.TextField({x, nameLabel + 30.0f * u, width, 56.0f * u}, _clanName, SocialRules::MaxClanName, ClanNameField);
    const float tagLabel = nameLabel + 30.0f * u + 96.0f * u;
    static const std::string tagNote =
        fmt::format("<color=#a8acb0>Тег ({}–{} букв или цифр)</color>", SocialRules::MinTag, SocialRules::MaxTag);
    Gui::Label({x, tagLabel, width, 28.0f * u}, tagNote, _ui.Styles.SmallL);
    _ui.TextField({x, tagLabel + 30.0f * u, 220.0f * u, 56.0f * u}, _clanTag, SocialRules::MaxTag, ClanTagField);
    // Checked on each pass from what is typed, so the button comes on as soon as both the name and
    // the tag are accepted.
    const bool valid = SocialText::CleanClanName(_clanName) && SocialText::CleanTag(_clanTag);
    if (_ui.Btn({x, tagLabel + 100.0f * u, 280.0f * u, row}, "Основать клан", {.Enabled = valid, .Picked = valid})) {
        client.SendCreateClan(_clanName, _clanTag);
        Gui::ClearFocus();
    }
}

void GroupTabs::DrawMembers(GameClient& client, const GroupView& group, bool clan, const Rect& area, float row) {
    const float u = _ui.U, pitch = row + 4.0f * u;
    const int members = static_cast<int>(group.Members.size());
    // The button row at the foot is taken off first. At U 1, with rows of 52 in a height of 500,
    // (500 - 62) / 56 gives 7. At least one is shown, even where none would fit.
    const int shown = Max(1, static_cast<int>((area.Height - row - 10.0f * u) / pitch));
    // Both tabs share this scroll, members may have left, and the arrows below move it by a whole
    // page without a bound. Each of these can put it out of range, and this brings it back on the
    // next pass.
    MemberScroll = Clamp(MemberScroll, 0, Max(0, members - shown));
    for (int i = MemberScroll, k = 0; i < members && k < shown; ++i, ++k) {
        DrawMemberRow(client, group, clan, {area.X, area.Y + pitch * static_cast<float>(k), area.Width, row}, i);
    }
    const float bottom = area.YMax() - row;
    if (members > shown) {
        if (_ui.Btn({area.X, bottom, 70.0f * u, row}, "▲", {.Enabled = MemberScroll > 0})) MemberScroll -= shown;
        if (_ui.Btn({area.X + 76.0f * u, bottom, 70.0f * u, row}, "▼", {.Enabled = MemberScroll + shown < members})) {
            MemberScroll += shown;
        }
    }
    if (_ui.Btn({area.XMax() - 240.0f * u, bottom, 240.0f * u, row}, clan ? "Покинуть клан" : "Покинуть команду",
                {.Tint = Palette::DangerTint})) {
        client.SendGroupOp(Pick(clan, GroupOp::ClanLeave, GroupOp::TeamLeave));
    }
}

void GroupTabs::DrawMemberRow(GameClient& client, const GroupView& group, bool clan, const Rect& rect, int index) {
    const float u = _ui.U;
    const GroupMember& member = group.Members[index];
    const bool self = member.Id == client.MyId;
    Paint::Round(rect, Color::White.WithAlpha(0.04f), 8.0f * u);
    Paint::Round({rect.X + 12.0f * u, rect.CenterY() - 6.0f * u, 12.0f * u, 12.0f * u},
                 member.Online ? Palette::GoodCol : OfflineDot, 6.0f * u);
    // A negative value means there is no distance to tell: the player's own row, an offline
    // member, or one whose position the client does not know.
    const float distance = self || !member.Online ? -1.0f : DistanceTo(client, member.Id);
    std::string& notes = _text;
    // Closes the bold that is opened before the name further down.
    notes = "</b>";
    if (member.Id == group.Leader) notes += "  <color=#ffc060>лидер</color>";
    if (self) notes += "  <color=#a8acb0>(вы)</color>";
    if (!member.Online) {
        notes += "  <color=#8a8f94>не в сети</color>";
    } else if (distance >= 0.0f) {
        fmt::format_to(std::back_inserter(notes), "  <color=#a8acb0>{} м</color>", RoundToInt(distance));
    }
    VoiceChannel heardOn{};
    if (_state.Voice && _state.Voice->IsSpeaking(member.Id, heardOn)) notes += "  <color=#ffc060>говорит</color>";
    const float buttonWidth = MemberButtonWidth(rect.Width, u), step = buttonWidth + MemberButtonGap * u;
    // The name is cut short where it would run under the row's buttons, or off the player's own row, which has none.
    const int buttons = self ? 0 : group.Leader == client.MyId ? MemberButtons : 1;
    // At U 1 with full-width buttons a step is 126: a leader's view of a row gives up 378 on the
    // right, another member's 126.
    const float nameRight = self ? rect.XMax() - MemberButtonGap * u : rect.XMax() - static_cast<float>(buttons) * step;
    const Rect nameBox{rect.X + NameLeft * u, rect.Y, nameRight - rect.X - NameLeft * u, rect.Height};
    Gui::Label(nameBox,
               TextFit::NameFirst(_ui.Styles.SmallL, "<b>", RichText::Escape(member.Name), notes, nameBox.Width).Text,
               _ui.Styles.SmallL);
    if (self) return;

    const GuiStyle* small = &_ui.Styles.BtnSmall;
    // Placed from the right edge inwards, one step each, so the mute button stands in the same
    // place for leader and others.
    Rect button{rect.XMax() - step, rect.Y + 4.0f * u, buttonWidth, rect.Height - 8.0f * u};
    // Muting goes by name, as it does in the chat lines, and not by id.
    const bool muted = VoiceSettings::Muted.contains(member.Name);
    if (_ui.Btn(button, muted ? "Включить" : "Заглушить", {.Picked = muted, .Style = small})) {
        VoiceTab::ToggleMute(member.Name);
    }
    // Kick and promote, further down, are for the leader alone.
    if (group.Leader != client.MyId) return;
    button = button.Moved(-step, 0.0f);
    if (_ui.Btn(button, "Выгнать", {.Style = small, .Tint = Palette::DangerTint})) {
        client.SendGroupOp(Pick(clan, GroupOp::ClanKick, GroupOp::TeamKick), member.Id);
    }
    button = button.Moved(-step, 0.0f);
    if (_ui.Btn(button, "Лидер", {.Style = small})) {
        client.SendGroupOp(Pick(clan, GroupOp::ClanPromote, GroupOp::TeamPromote), member.Id);
    }
}

void GroupTabs::DrawInviteList(GameClient& client, bool clan, const Rect& area, float row) {
    const float u = _ui.U;
    const std::optional<GroupView>& group = clan ? client.Clan : client.Team;
    const int limit = clan ? SocialRules::MaxClan : SocialRules::MaxTeam;
    // In a group only its leader may invite, and only while there is room. With no group, inviting
    // can still start a team, but not a clan.
    const bool allowed = group ? group->Leader == client.MyId && std::ssize(group->Members) < limit : !clan;
    // In a narrow window the heading shrinks rather than run on past the list's column.
    TextFit::FitLabel({area.X, area.Y, area.Width, 30.0f * u}, "<color=#a8acb0>Пригласить игроков рядом</color>",
                      _ui.Styles.Label, false, HeadingShrink);

    // Plain pointers to players that the client holds, gathered afresh on each call. They must not
    // be used after it, as players may be gone by then.
    _nearby.clear();
    for (const auto& [id, player] : client.Players) {
        if (player->Visible && id != client.MyId && !(group && group->Has(id))) _nearby.push_back(player.get());
    }
    const auto distanceSq = [&](const RemotePlayer* player) {
        // The square sorts in the same order as the distance; the root is taken only for rows that
        // are drawn.
        return Square(player->X - client.RenderX) + Square(player->Z - client.RenderZ);
    };
    std::ranges::sort(_nearby, {}, distanceSq);

    float y = area.Y + 34.0f * u;
    if (_nearby.empty()) {
        static const std::string nobody =
            fmt::format("<color=#8a8f94>Рядом никого нет (видны игроки в пределах {} м)</color>",
                        RoundToInt(GameConfig::InterestRadius));
        TextFit::BoxedLabel({area.X, y, area.Width, 60.0f * u}, nobody, _ui.Styles.Note, NoteShrink);
        return;
    }
    for (const RemotePlayer* player : _nearby) {
        // The nearest come first, so those left out for want of room are the farthest.
        if (y + row > area.YMax()) break;
        const float nameWidth = area.Width - 150.0f * u - 8.0f * u;
        FormatInto(_text, "  <color=#a8acb0>{} м</color>", RoundToInt(std::sqrt(distanceSq(player))));
        Gui::Label({area.X, y, nameWidth, row},
                   TextFit::NameFirst(_ui.Styles.Label, "", RichText::Escape(player->Name), _text, nameWidth).Text,
                   _ui.Styles.Label);
        const Rect invite{area.XMax() - 150.0f * u, y + 4.0f * u, 150.0f * u, row - 8.0f * u};
        if (_ui.Btn(invite, "Пригласить", {.Enabled = allowed})) {
            // The team is asked for before the invitation into it, so the order of the two sends
            // matters.
            if (!clan && !client.Team) client.SendGroupOp(GroupOp::TeamCreate);
            client.SendGroupOp(Pick(clan, GroupOp::ClanInvite, GroupOp::TeamInvite), player->Id);
        }
        y += row + 4.0f * u;
    }
}

float GroupTabs::DistanceTo(const GameClient& client, int id) const {
    const std::optional<MatePos> position = client.TryMatePosition(id);
    if (!position) return -1.0f;
    // Measured over X and Z alone, as for the players nearby, so both lists count metres alike.
    return std::hypot(position->X - client.RenderX, position->Z - client.RenderZ);
}

}  // namespace OstrelKethra::Client
