/*
 * Holds the own team and clan as the server last sent them, and answers who is a mate, where one
 * stands and what one is called. A group message replaces both groups and the invitations whole,
 * and forgets the reports of those no longer in the team. Position queries prefer a body that is
 * visible here and fall back on the last report, which ages by the session's clock.
 */
#include "net/client/Groups.h"

#include "net/client/ClientLimits.h"
#include "net/client/Session.h"
#include "net/client/remote/RemoteBodies.h"
#include "net/protocol/toclient/SocialMessages.h"

namespace OstrelKethra::Shared {
namespace {

constexpr double ReportLifetime = 3.0;

}  // namespace

bool Groups::TeamLeader() const {
    return Team && Team->Leader == _session.MyId;
}

bool Groups::ClanLeader() const {
    return Clan && Clan->Leader == _session.MyId;
}

std::optional<MatePos> Groups::TryMatePosition(int id) const {
    if (const RemotePlayer* seen = _bodies.FindPlayer(id); seen && seen->Visible) {
        return MatePos{seen->X, seen->Y, seen->Z, seen->Dead, _session.Clock, seen->Yaw, true};
    }
    // A report answers for less than three seconds: one stamped at 10.0 still counts at 12.9, but
    // not at 13.0.
    const auto report = Mates.find(id);
    if (report == Mates.end() || _session.Clock - report->second.Stamp >= ReportLifetime) return std::nullopt;
    return report->second;
}

std::optional<float> Groups::TryMateHeading(int id) const {
    const std::optional<MatePos> mate = TryMatePosition(id);
    return mate && mate->HasYaw ? std::optional(mate->Yaw) : std::nullopt;
}

std::string Groups::MemberName(int id) const {
    if (const RemotePlayer* player = _bodies.FindPlayer(id); player && !player->Name.empty()) return player->Name;
    if (Team && Team->Has(id)) return Team->Find(id)->Name;
    if (Clan && Clan->Has(id)) return Clan->Find(id)->Name;
    return {};
}

void Groups::ReadGroups(const ToClient::Group& message) {
    Team = message.Team;
    Clan = message.Clan;
    Invites.clear();
    for (const ToClient::InviteEntry& invite : message.Invites) {
        // The seconds left become a moment on the client's clock, so that nothing has to count
        // them down.
        Invites.push_back({invite.Clan, invite.Group, invite.From, invite.FromName, invite.Label,
                           _session.Clock + invite.SecondsLeft});
    }
    std::erase_if(Mates, [this](const auto& entry) { return !Team || !Team->Has(entry.first); });
    ++GroupVersion;
}

void Groups::ReadMates(const ToClient::Mates& message) {
    for (const ToClient::MateEntry& mate : message.Entries) {
        // Asked before the subscript below, which adds an entry when the id is new.
        ClientLimits::RequireRoom(Mates, mate.Id, ClientLimits::Mates, "teammates");
        Mates[mate.Id] = {mate.Pos.X, mate.Pos.Y, mate.Pos.Z, mate.Dead, _session.Clock, mate.Yaw, message.HasYaws};
    }
}

bool Groups::IsMateIn(const std::optional<GroupView>& group, int id) const {
    return id != _session.MyId && group && group->Has(id);
}

}  // namespace OstrelKethra::Shared
