// A team or a clan as its members are shown it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace OstrelKethra::Shared {

struct GroupMember {
    int Id = 0;
    std::string Name{};
    bool Online = false;

    bool operator==(const GroupMember&) const = default;
};

struct GroupView {
    int Id = 0;
    std::string Name{}, Tag{};  // Empty for a team.
    int Leader = 0;
    std::vector<GroupMember> Members{};

    const GroupMember* Find(int player) const {
        const auto found = std::ranges::find(Members, player, &GroupMember::Id);
        return found == Members.end() ? nullptr : &*found;
    }

    bool Has(int player) const { return Find(player) != nullptr; }
    bool operator==(const GroupView&) const = default;
};

}  // namespace OstrelKethra::Shared
