#include "base/BlockPool.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "base/Sanitizers.h"

namespace OstrelKethra {
namespace {

class BlockPoolTest : public testing::Test {
protected:
    void SetUp() override {
#ifdef OSTREL_SANITIZED_ALLOCATOR
        GTEST_SKIP() << "under a sanitizer every block comes from operator new";
#endif
    }
};

// A size of its own, which nothing else in the test program takes blocks of.
constexpr std::size_t Bytes = 488;

TEST_F(BlockPoolTest, ABlockGivenBackIsTheNextTakenOfItsSizeAndReservedRoomIsTakenBeforeTheSystemIsAsked) {
    BlockPool::Reserve(Bytes, 40);
    const int waiting = BlockPool::Waiting(Bytes);
    ASSERT_GE(waiting, 40);

    std::set<void*> taken;
    for (int i = 0; i < 40; ++i) taken.insert(BlockPool::Take(Bytes - 4));  // Of the same block size.
    EXPECT_EQ(taken.size(), 40u);
    EXPECT_EQ(BlockPool::Waiting(Bytes), waiting - 40);

    void* block = *taken.begin();
    BlockPool::Give(block, Bytes);
    EXPECT_EQ(BlockPool::Take(Bytes), block);
    for (void* each : taken) BlockPool::Give(each, Bytes);
    EXPECT_EQ(BlockPool::Waiting(Bytes), waiting);

    // Reserving what already waits makes nothing more.
    BlockPool::Reserve(Bytes, 10);
    EXPECT_EQ(BlockPool::Waiting(Bytes), waiting);
}

struct Record {
    char Payload[Bytes - 72];
};

// A record that a view still holds keeps its block; once the last owner lets go, the next record takes it.
TEST_F(BlockPoolTest, ASharedRecordsBlockIsTakenAgainOnlyOnceItsLastOwnerLetsGo) {
    const auto make = [] { return std::allocate_shared<Record>(PoolAllocator<Record>{}); };
    auto record = make();
    const Record* first = record.get();
    auto keptByAView = record;
    record.reset();
    const auto second = make();
    EXPECT_NE(second.get(), first);
    keptByAView.reset();
    EXPECT_EQ(make().get(), first);
}

TEST_F(BlockPoolTest, AMapEntryLetGoIsTheBlockOfTheNextEntry) {
    std::map<int, Record, std::less<int>, PoolAllocator<std::pair<const int, Record>>> entries;
    const Record* first = &entries[1];
    entries.erase(1);
    EXPECT_EQ(&entries[2], first);
}

TEST_F(BlockPoolTest, LargeBlocksComeFromTheSystem) {
    void* block = BlockPool::Take(BlockPool::Largest + 1);
    ASSERT_NE(block, nullptr);
    BlockPool::Give(block, BlockPool::Largest + 1);
    EXPECT_EQ(BlockPool::Waiting(BlockPool::Largest + 1), 0);
}

}  // namespace
}  // namespace OstrelKethra
