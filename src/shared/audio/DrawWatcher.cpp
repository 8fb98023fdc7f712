/*
 * Remembers the item last shown for each id and reports a change along with the item it replaced.
 * After Forget or Clear, the next sight of an id only records it again.
 */
#include "shared/audio/DrawWatcher.h"

#include "shared/core/HeldItems.h"

namespace OstrelKethra::Shared {

bool DrawWatcher::Observe(int id, ItemId held, ItemId& from) {
    const ItemId shown = HeldItems::Shown(held);
    // An existing entry is left alone, so the old item is still there to compare and hand back.
    const auto [entry, added] = _held.try_emplace(id, shown);
    if (added || entry->second == shown) return false;
    from = entry->second;
    entry->second = shown;
    return true;
}

std::vector<int> DrawWatcher::Known() const {
    std::vector<int> ids;
    ids.reserve(_held.size());
    for (const auto& entry : _held) ids.push_back(entry.first);
    return ids;
}

}  // namespace OstrelKethra::Shared
