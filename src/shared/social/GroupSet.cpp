/*
 * Keeps three maps in step: the groups by id, the group id of each member, and the open
 * invitations by invited player. Members are added and removed only through AddMember and
 * RemoveMember, and the callers that add one check first that the player is free, so nobody is in
 * two groups. The caller supplies the time, and an invitation that has run out stays listed until
 * Expire runs, which Invite and Accept do themselves.
 */
#include "shared/social/GroupSet.h"

#include "base/Math.h"
#include "base/Utf8.h"
#include "shared/social/SocialText.h"

namespace OstrelKethra::Shared {
namespace {

void RemoveInvitesTo(int group, std::vector<GroupInvite>& invites) {
    std::erase_if(invites, [group](const GroupInvite& invite) { return invite.Group == group; });
}

}  // namespace

// The span points into the stored vector, so a later change to the player's invitations can leave
// it dangling.
std::span<const GroupInvite> GroupSet::InvitesOf(int player) const {
    const auto found = _invites.find(player);
    if (found == _invites.end()) return {};
    return found->second;
}

const GroupInfo* GroupSet::Of(int player) const {
    const auto found = _groupOfPlayer.find(player);
    return found == _groupOfPlayer.end() ? nullptr : Get(found->second);
}

const GroupInfo* GroupSet::Get(int id) const {
    const auto found = _groups.find(id);
    return found == _groups.end() ? nullptr : &found->second;
}

GroupResult GroupSet::Create(int player, std::string_view name, std::string_view tag) {
    if (Of(player)) return GroupResult::AlreadyMember;
    GroupInfo group;
    // Naming comes before the id is taken, so a refused name uses up no id.
    if (_named) {
        if (const GroupResult naming = Christen(group, name, tag); naming != GroupResult::Ok) return naming;
    }
    const int id = group.Id = _nextId++;
    group.Leader = player;
    // Needs group.Id to be set already, as AddMember copies it into _groupOfPlayer.
    AddMember(group, player);
    _groups[id] = std::move(group);
    _invites.erase(player);
    return GroupResult::Ok;
}

GroupResult GroupSet::Invite(int from, int to, double now) {
    if (const GroupResult right = CheckLeads(from, to); right != GroupResult::Ok) return right;
    if (Of(to)) return GroupResult::TargetInGroup;
    const GroupInfo& group = GroupOf(from);
    if (IsFull(group)) return GroupResult::Full;

    // Without this, an invitation that has run out could still block a new one or count towards
    // the limit of eight.
    Expire(now);
    if (IsInvited(to, group.Id)) return GroupResult::AlreadyInvited;
    if (std::ssize(InvitesOf(to)) >= MaxInvitesPerPlayer) return GroupResult::TooManyInvites;
    _invites[to].push_back({group.Id, from, now + InviteSeconds});
    return GroupResult::Ok;
}

GroupResult GroupSet::Accept(int player, int group, double now) {
    Expire(now);
    if (Of(player)) return GroupResult::AlreadyMember;
    if (!IsInvited(player, group)) return GroupResult::NoInvite;
    const auto found = _groups.find(group);
    // Only a guard, since RemoveMember withdraws the invitations to a group that ends.
    if (found == _groups.end()) {
        RemoveInvitesTo(group, _invites[player]);
        return GroupResult::NotFound;
    }
    if (IsFull(found->second)) return GroupResult::Full;
    AddMember(found->second, player);
    _invites.erase(player);
    return GroupResult::Ok;
}

GroupResult GroupSet::Decline(int player, int group) {
    if (!IsInvited(player, group)) return GroupResult::NoInvite;
    RemoveInvitesTo(group, _invites[player]);
    if (InvitesOf(player).empty()) _invites.erase(player);
    return GroupResult::Ok;
}

GroupResult GroupSet::Leave(int player, GroupInfo* left) {
    // RemoveMember relies on this check: GroupOf looks the player up with at(), which throws for
    // one without a group.
    if (!Of(player)) return GroupResult::NotMember;
    GroupInfo remainder = RemoveMember(player);
    if (left) *left = std::move(remainder);
    return GroupResult::Ok;
}

GroupResult GroupSet::Kick(int leader, int target) {
    const GroupResult right = CheckLeadsMember(leader, target);
    // CheckLeads has refused a leader who names himself, so a kick neither changes the leader nor
    // empties the group.
    if (right == GroupResult::Ok) RemoveMember(target);
    return right;
}

GroupResult GroupSet::Promote(int leader, int target) {
    const GroupResult right = CheckLeadsMember(leader, target);
    if (right == GroupResult::Ok) GroupOf(leader).Leader = target;
    return right;
}

bool GroupSet::Expire(double now) {
    std::size_t expired = 0;
    for (auto& [player, invites] : _invites) {
        // An invitation made at 10 expires at 130 and is already removed when now equals 130.
        expired += std::erase_if(invites, [now](const GroupInvite& invite) { return invite.Expires <= now; });
    }
    // Done after the loop, because erasing an entry inside it would invalidate the iterator in
    // use.
    std::erase_if(_invites, [](const auto& entry) { return entry.second.empty(); });
    return expired > 0;
}

void GroupSet::Restore(int id, std::string_view name, std::string_view tag, int leader, std::span<const int> members) {
    GroupInfo group{id, std::string(name), std::string(tag), leader, {}};
    for (const int player : members) {
        // AddMember registers the player at once, so an id listed twice is added only once.
        if (!_groupOfPlayer.contains(player) && !IsFull(group)) AddMember(group, player);
    }
    if (group.Members.empty()) return;
    if (!group.Has(leader)) group.Leader = group.Members.front();
    _groups[id] = std::move(group);
    // Keeps new ids clear of restored ones in whatever order they come: restoring 7 and then 3
    // leaves _nextId at 8.
    _nextId = Max(_nextId, WrapAdd(id, 1));
}

bool GroupSet::IsInvited(int player, int group) const {
    return std::ranges::any_of(InvitesOf(player), [group](const GroupInvite& invite) { return invite.Group == group; });
}

GroupResult GroupSet::Christen(GroupInfo& group, std::string_view name, std::string_view tag) const {
    const std::optional<std::string> cleanName = SocialText::CleanClanName(name);
    const std::optional<std::string> cleanTag = SocialText::CleanTag(tag);
    if (!cleanName) return GroupResult::BadName;
    if (!cleanTag) return GroupResult::BadTag;
    // The group being named is not in _groups yet, so it cannot clash with itself. Its fields are
    // filled only after both texts have passed.
    for (const auto& [id, other] : _groups) {
        if (Utf8::EqualsIgnoreCase(other.Name, *cleanName)) return GroupResult::NameTaken;
        if (Utf8::EqualsIgnoreCase(other.Tag, *cleanTag)) return GroupResult::TagTaken;
    }
    group.Name = *cleanName;
    group.Tag = *cleanTag;
    return GroupResult::Ok;
}

GroupResult GroupSet::CheckLeads(int leader, int target) const {
    const GroupInfo* group = Of(leader);
    if (!group) return GroupResult::NotMember;
    // Checked before the target, so a member who is not the leader and names himself gets
    // NotLeader, not Self.
    if (group->Leader != leader) return GroupResult::NotLeader;
    return target == leader ? GroupResult::Self : GroupResult::Ok;
}

GroupResult GroupSet::CheckLeadsMember(int leader, int target) const {
    if (const GroupResult right = CheckLeads(leader, target); right != GroupResult::Ok) return right;
    return Of(leader)->Has(target) ? GroupResult::Ok : GroupResult::NotFound;
}

void GroupSet::AddMember(GroupInfo& group, int player) {
    group.Members.push_back(player);
    _groupOfPlayer[player] = group.Id;
}

// The player must have a group. One that lives on is returned as a copy, while an emptied one is
// taken out of _groups and handed over.
GroupInfo GroupSet::RemoveMember(int player) {
    GroupInfo& group = GroupOf(player);
    std::erase(group.Members, player);
    _groupOfPlayer.erase(player);
    if (!group.Members.empty()) {
        // Members are in the order of joining, so the longest-standing one takes over.
        if (group.Leader == player) group.Leader = group.Members.front();
        return group;
    }
    // Runs before the extraction, since group refers into the map and dangles once the extracted
    // node is destroyed.
    for (auto& [invited, invites] : _invites) RemoveInvitesTo(group.Id, invites);
    return std::move(_groups.extract(group.Id).mapped());
}

}  // namespace OstrelKethra::Shared
