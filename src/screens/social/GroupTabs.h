// The team and clan tabs of the social screen: pending invitations, the group's members with mute, kick, promote and
// leave, the founding form of a clan, and the players nearby to invite. Every change is a request to the server.
#pragma once

#include <string>
#include <vector>

#include "screens/HudPart.h"
#include "screens/widgets/TextFit.h"

namespace OstrelKethra::Shared {
class GameClient;
struct GroupView;
struct InviteView;
struct RemotePlayer;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class GroupTabs : public HudPart {
public:
    static constexpr std::string_view ClanNameField = "ostrel-clan-name";
    static constexpr std::string_view ClanTagField = "ostrel-clan-tag";

    explicit GroupTabs(const HudContext& context) : HudPart(context) {}

    // Gives the y below the invitations.
    float DrawInvites(GameClient& client, float x, float y, float w, float row);
    void DrawTeamTab(GameClient& client, const Rect& body, float row);
    void DrawClanTab(GameClient& client, const Rect& body, float row);

    // The member list's first row; the frame resets it when the tab changes.
    int MemberScroll = 0;

    // "Команда: Волки" reads "в команду (Волки)", a clan's label "в клан …".
    static std::string InviteWhat(bool clan, std::string_view label);

private:
    const TextFit::Fitted& InviteLine(const InviteView& invite, double clock, float width);
    void DrawMembers(GameClient& client, const GroupView& group, bool clan, const Rect& area, float row);
    void DrawMemberRow(GameClient& client, const GroupView& group, bool clan, const Rect& rect, int index);
    void DrawInviteList(GameClient& client, bool clan, const Rect& area, float row);
    void DrawFoundingForm(GameClient& client, float x, float y, float width, float row);
    float NoteHeight(std::string_view note, float width, float atLeast) const;
    float DistanceTo(const GameClient& client, int id) const;

    std::string _clanName, _clanTag;
    std::vector<const RemotePlayer*> _nearby;
    std::string _text;  // Scratch for a label, kept so that its room is reused.
};

}  // namespace OstrelKethra::Client
