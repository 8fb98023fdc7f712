// The server's book of one sort of group, teams or clans, with the invitations to them.
#pragma once

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/social/SocialRules.h"

namespace OstrelKethra::Shared {

struct GroupInfo {
    int Id = 0;
    std::string Name, Tag;
    int Leader = 0;
    std::vector<int> Members;  // In the order of joining.

    bool Has(int player) const { return std::ranges::find(Members, player) != Members.end(); }
};

struct GroupInvite {
    int Group = 0;
    int From = 0;
    double Expires = 0.0;
};

class GroupSet {
public:
    static constexpr double InviteSeconds = 120.0;
    static constexpr int MaxInvitesPerPlayer = 8;

    GroupSet(int maxMembers, bool named) : _maxMembers(maxMembers), _named(named) {}

    int MaxMembers() const { return _maxMembers; }
    bool Named() const { return _named; }
    int NextId() const { return _nextId; }
    const std::map<int, GroupInfo>& All() const { return _groups; }

    // By invited player, oldest first.
    const std::map<int, std::vector<GroupInvite>>& Invites() const { return _invites; }
    std::span<const GroupInvite> InvitesOf(int player) const;

    // Null when there is none. A group lives until its last member leaves.
    const GroupInfo* Of(int player) const;
    const GroupInfo* Get(int id) const;

    // After Ok, the new group is Of(player).
    GroupResult Create(int player, std::string_view name = {}, std::string_view tag = {});
    GroupResult Invite(int from, int to, double now);
    GroupResult Accept(int player, int group, double now);
    GroupResult Decline(int player, int group);

    // `left` receives the group as the player leaves it behind, perhaps without members.
    GroupResult Leave(int player, GroupInfo* left = nullptr);
    GroupResult Kick(int leader, int target);
    GroupResult Promote(int leader, int target);

    // True when any invitation ran out.
    bool Expire(double now);

    // Rebuilds a stored group from those of its members who are free and fit.
    void Restore(int id, std::string_view name, std::string_view tag, int leader, std::span<const int> members);

private:
    GroupInfo& GroupOf(int member) { return _groups.at(_groupOfPlayer.at(member)); }
    bool IsFull(const GroupInfo& group) const { return std::ssize(group.Members) >= _maxMembers; }
    bool IsInvited(int player, int group) const;
    GroupResult Christen(GroupInfo& group, std::string_view name, std::string_view tag) const;
    GroupResult CheckLeads(int leader, int target) const;
    GroupResult CheckLeadsMember(int leader, int target) const;
    void AddMember(GroupInfo& group, int player);
    GroupInfo RemoveMember(int player);

    int _maxMembers;
    bool _named;
    int _nextId = 1;
    std::map<int, GroupInfo> _groups;
    std::map<int, int> _groupOfPlayer;
    std::map<int, std::vector<GroupInvite>> _invites;
};

}  // namespace OstrelKethra::Shared
