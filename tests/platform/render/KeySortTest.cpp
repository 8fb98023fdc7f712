// The draw order: by key, and for equal keys in the order of adding, whichever bytes the keys share.
#include "platform/render/pipeline/KeySort.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace OstrelKethra::Platform {
namespace {

KeyedEntries Entries(int count, std::uint64_t sharedBits, std::uint64_t varyingMask, std::uint32_t seed) {
    std::mt19937_64 random(seed);
    KeyedEntries entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({sharedBits | (random() & varyingMask), static_cast<std::uint32_t>(i)});
    return entries;
}

TEST(KeySortTest, OrdersLikeAStableSortWhateverTheKeysShare) {
    struct Case {
        int Count;
        std::uint64_t Shared;
        std::uint64_t Varying;
    };
    const Case cases[]{
        {0, 0, ~0ull},
        {1, 0, ~0ull},
        {5000, 0, ~0ull},                                            // Every byte differs.
        {5000, 0x0123'0000'0000'0000ull, 0x0000'00FF'0000'0F00ull},  // Few bytes differ, many keys repeat.
        {3000, 0x7FFF'FFFF'FFFF'FFFFull, 0},                         // All equal: the order of adding stands.
        {4000, 0, 0x8000'0000'0000'0001ull},                         // Only the top and bottom bits.
    };
    KeySort sort;
    for (std::uint32_t seed = 0; const Case& c : cases) {
        KeyedEntries entries = Entries(c.Count, c.Shared, c.Varying, ++seed);
        KeyedEntries expected = entries;
        std::ranges::stable_sort(expected, {}, &KeyedEntry::Key);
        sort.Sort(entries);
        ASSERT_EQ(entries.size(), expected.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            ASSERT_EQ(entries[i].Key, expected[i].Key) << "case " << seed << " at " << i;
            ASSERT_EQ(entries[i].Item, expected[i].Item) << "case " << seed << " at " << i;
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Platform
