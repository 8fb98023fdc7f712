/*
 * Sorts by counting, from the lowest byte to the highest. Each pass keeps the order of entries
 * that are equal in its byte, so the work of the lower bytes survives. One sweep counts for all
 * passes, as moving entries does not change the counts.
 */
#include "platform/render/pipeline/KeySort.h"

#include <array>
#include <utility>

namespace OstrelKethra::Platform {
namespace {

constexpr int DigitBits = 8;
constexpr int Digits = 64 / DigitBits;
constexpr int Buckets = 1 << DigitBits;

using Counts = std::array<std::array<std::uint32_t, Buckets>, Digits>;

int DigitOf(std::uint64_t key, int digit) {
    return static_cast<int>(key >> (digit * DigitBits) & (Buckets - 1));
}

}  // namespace

void KeySort::Sort(KeyedEntries& entries) {
    if (entries.size() < 2) return;
    Counts counts{};
    for (const KeyedEntry& entry : entries) {
        for (int digit = 0; digit < Digits; ++digit) ++counts[digit][DigitOf(entry.Key, digit)];
    }
    _spare.resize(entries.size());
    for (int digit = 0; digit < Digits; ++digit) {
        std::array<std::uint32_t, Buckets>& bucket = counts[digit];
        if (bucket[DigitOf(entries.front().Key, digit)] == entries.size()) continue;  // All alike in this byte.
        std::uint32_t start = 0;
        // Turns counts into the places where each bucket starts: 2, 0, 3 become 0, 2, 2.
        for (std::uint32_t& count : bucket) start += std::exchange(count, start);
        for (const KeyedEntry& entry : entries) _spare[bucket[DigitOf(entry.Key, digit)]++] = entry;
        entries.swap(_spare);
    }
}

}  // namespace OstrelKethra::Platform
