// Notices that another player's held item changed, so that the change can be heard.
#pragma once

#include <map>
#include <vector>

#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {

class DrawWatcher {
public:
    // True, with the item held before, when it changed since the last call; false the first time a player is seen.
    // Items that cannot be held count as empty hands.
    bool Observe(int id, ItemId held, ItemId& from);
    void Forget(int id) { _held.erase(id); }
    void Clear() { _held.clear(); }
    std::vector<int> Known() const;
    // Calls `visit` with each watched id, without making a list.
    template <typename Visit>
    void ForEachKnown(Visit&& visit) const {
        for (const auto& entry : _held) visit(entry.first);
    }

private:
    std::map<int, ItemId> _held;
};

}  // namespace OstrelKethra::Shared
