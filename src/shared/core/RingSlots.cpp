#include "shared/core/RingSlots.h"

namespace OstrelKethra::Shared {

int RingSlots::Take() {
    if (_count == Capacity()) {
        // In a full ring, moving the head past the oldest makes it the newest.
        const int oldest = ByAge(0);
        _head = (_head + 1) % Capacity();
        return oldest;
    }
    int slot = 0;
    while (_used[slot]) ++slot;
    _used[slot] = true;
    ByAge(_count++) = slot;
    return slot;
}

void RingSlots::Release(int slot) {
    if (!InUse(slot)) return;
    _used[slot] = false;
    int kept = 0;
    for (int rank = 0; rank < _count; ++rank) {
        if (const int other = ByAge(rank); other != slot) ByAge(kept++) = other;
    }
    _count = kept;
}

}  // namespace OstrelKethra::Shared
