// A fixed set of slot numbers, handed out lowest first. When none is free, the one taken longest ago is reused.
#pragma once

#include <vector>

namespace OstrelKethra::Shared {

class RingSlots {
public:
    explicit RingSlots(int capacity) : _used(capacity), _order(capacity) {}

    int Capacity() const { return static_cast<int>(_order.size()); }
    int Count() const { return _count; }
    bool InUse(int slot) const { return slot >= 0 && slot < Capacity() && _used[slot]; }

    // The capacity must be above 0.
    int Take();
    // Ignores a slot that is not in use.
    void Release(int slot);

private:
    int& ByAge(int rank) { return _order[(_head + rank) % Capacity()]; }

    std::vector<bool> _used;
    std::vector<int> _order;  // A ring of the taken slots, the oldest at `_head`.
    int _head = 0;
    int _count = 0;
};

}  // namespace OstrelKethra::Shared
