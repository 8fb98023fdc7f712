/*
 * Carries out what players ask of teams, clans and map marks, and tells them how things stand. A
 * request goes through Handle to Apply, which changes the realm's Teams or Clans; only a failure
 * is answered at once. Report then builds the full state, which the Outbox sends when it differs
 * from the last one. Tick runs on a slower beat, drops expired invites and sends teammates'
 * positions.
 */
#include "devserver/social/Groups.h"

namespace OstrelKethra::DevServer {

void Groups::Handle(Player& player, const ToServer::Group& request) {
    // Depends on the order of GroupOp: every team operation must stand before ClanCreate and every
    // clan operation from it onwards. A new one in the wrong half would act on the wrong set.
    const bool clan = request.Op >= GroupOp::ClanCreate;
    const GroupResult result = Apply(player, request, clan ? _realm.Clans : _realm.Teams);
    if (result != GroupResult::Ok) _realm.Out.Toast(player, SocialRules::ResultText(result, clan));
}

// Team and clan operations share their cases, so `set` must be the one that fits request.Op.
GroupResult Groups::Apply(const Player& player, const ToServer::Group& request, GroupSet& set) {
    using enum GroupOp;
    switch (request.Op) {
        case TeamCreate: return set.Create(player.Id);
        case ClanCreate:
            // A clan needs a name and a tag, so a request without them fails before the set is
            // touched.
            return request.NewClan ? set.Create(player.Id, request.NewClan->Name, request.NewClan->Tag)
                                   : GroupResult::BadName;
        case TeamInvite:
        case ClanInvite: {
            const Player* guest = _realm.Players.Find(request.Target);
            // An unknown id and a player who has left get the same answer.
            if (!guest || !guest->Online) return GroupResult::Offline;
            // Inviting without a team founds one first, so that Invite has a team to work with. A
            // clan has to be created by name beforehand.
            if (request.Op == TeamInvite && !set.Of(player.Id)) set.Create(player.Id);
            return set.Invite(player.Id, guest->Id, _realm.Now);
        }
        case TeamAccept:
        case ClanAccept: return set.Accept(player.Id, request.Target, _realm.Now);
        case TeamDecline:
        case ClanDecline: return set.Decline(player.Id, request.Target);
        case TeamLeave:
        case ClanLeave: return set.Leave(player.Id);
        case TeamKick:
        case ClanKick: return set.Kick(player.Id, request.Target);
        case TeamPromote:
        case ClanPromote: return set.Promote(player.Id, request.Target);
    }
    // An operation that no case names ends up here.
    return GroupResult::NotFound;
}

void Groups::Handle(Player& player, const ToServer::MapMark& request) {
    if (request.Op == MapMarkOp::Set) {
        _marks.Set(player.Id, request.X, request.Z);
    } else {
        _marks.Clear(player.Id);
    }
}

std::optional<GroupView> Groups::ViewOf(const GroupInfo* group) {
    // No group gives an empty optional, which is how the client learns that the player belongs to
    // none.
    if (!group) return std::nullopt;
    GroupView view{.Id = group->Id, .Name = group->Name, .Tag = group->Tag, .Leader = group->Leader};
    for (const int id : group->Members) {
        // The Roster never removes a record, so members who are offline are still found and
        // listed.
        const Player& member = *_realm.Players.Find(id);
        view.Members.push_back({id, member.Name, member.Online});
    }
    return view;
}

void Groups::AddInvites(const Player& player, const GroupSet& set, ToClient::Group& message) {
    for (const GroupInvite& invite : set.InvitesOf(player.Id)) {
        // Relies on the set holding no invite to a group that is gone.
        const GroupInfo& group = *set.Get(invite.Group);
        const std::string& host = _realm.Players.Find(invite.From)->Name;
        // SecondsLeft is rounded up to whole seconds: 12.3 left reads 13. An otherwise unchanged
        // message therefore stays equal within a second, and SendIfChanged need not resend it
        // every tick.
        message.Invites.push_back({.Clan = set.Named(),
                                   .Group = group.Id,
                                   .From = invite.From,
                                   .FromName = host,
                                   .Label = set.Named() ? "[" + group.Tag + "] " + group.Name : "команда " + host,
                                   .SecondsLeft = static_cast<float>(std::ceil(invite.Expires - _realm.Now))});
    }
}

void Groups::Report(const Player& player) {
    const GroupInfo* team = _realm.Teams.Of(player.Id);
    ToClient::Group groups{.Team = ViewOf(team), .Clan = ViewOf(_realm.Clans.Of(player.Id))};
    AddInvites(player, _realm.Teams, groups);
    AddInvites(player, _realm.Clans, groups);
    _realm.Out.SendIfChanged(player, groups);

    // Marks travel as a message of their own, so moving one does not send the groups again.
    ToClient::MapMarks marks;
    _marks.VisibleTo(player.Id, team, marks.Marks);
    _realm.Out.SendIfChanged(player, marks);
}

void Groups::ReportMates(const Player& player) {
    const GroupInfo* team = _realm.Teams.Of(player.Id);
    if (!team) return;
    ToClient::Mates message;
    for (const int id : team->Members) {
        const Player& mate = *_realm.Players.Find(id);
        // Offline members are left out, dead ones stay in with their flag. With no mate online the
        // list goes out empty.
        if (id != player.Id && mate.Online) message.Entries.push_back({id, mate.Feet(), mate.Dead, mate.Yaw});
    }
    // May be lost without harm, as the next round brings newer positions.
    _realm.Out.Send(player, message, Delivery::Unreliable);
}

void Groups::Tick() {
    if (!_realm.Every(SocialRules::MatesInterval)) return;
    _realm.Teams.Expire(_realm.Now);
    _realm.Clans.Expire(_realm.Now);
    for (const Player* player : _realm.Players.Online()) ReportMates(*player);
}

}  // namespace OstrelKethra::DevServer
