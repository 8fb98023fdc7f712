// Sorts draw entries by their 64-bit keys, keeping the order in which equal keys were added. A pass per byte, and none
// for a byte that every key shares: the queue and the high bits of the serial numbers mostly are.
#pragma once

#include <cstdint>

#include "platform/render/pipeline/PageRoom.h"

namespace OstrelKethra::Platform {

struct KeyedEntry {
    std::uint64_t Key;
    std::uint32_t Item;
};

using KeyedEntries = RoomyVector<KeyedEntry>;

class KeySort {
public:
    // Sorts `entries` in place. The spare buffer is kept, so that a frame like the last one allocates nothing.
    void Sort(KeyedEntries& entries);
    // Room to sort `entries` entries without allocating.
    void Reserve(std::size_t entries) { _spare.reserve(entries); }

private:
    KeyedEntries _spare;
};

}  // namespace OstrelKethra::Platform
