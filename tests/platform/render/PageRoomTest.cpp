// The culling lists' room stays out of memory until a frame writes to it.
#include "platform/render/pipeline/PageRoom.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include <gtest/gtest.h>

#include "platform/render/RenderStats.h"

namespace OstrelKethra::Platform {
namespace {

// Of the whole pages that the vector's room spans, how many are in memory.
template <typename T>
std::size_t ResidentPages(const RoomyVector<T>& values) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = (reinterpret_cast<std::uintptr_t>(values.data()) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(values.data() + values.capacity())) / page * page;
    if (end <= start) return 0;
    std::vector<unsigned char> resident((end - start) / page);
    EXPECT_EQ(mincore(reinterpret_cast<void*>(start), end - start, resident.data()), 0);
    std::size_t pages = 0;
    for (const unsigned char flags : resident) pages += flags & 1;
    return pages;
}

TEST(PageRoomTest, RoomNeverWrittenStaysOutOfMemory) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    constexpr std::size_t Room = 16 << 20;
    RoomyVector<std::uint64_t> values;
    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    values.reserve(Room / sizeof(std::uint64_t));
    EXPECT_GE(MemoryStats::BytesAllocatedByThisThread() - before, static_cast<std::int64_t>(Room));  // Still counted.
    EXPECT_EQ(ResidentPages(values), 0u);

    values.resize(Room / sizeof(std::uint64_t) / 4, 7);  // A quarter of it written.
    const std::size_t written = ResidentPages(values);
    EXPECT_GE(written, Room / 4 / page - 1);
    EXPECT_LE(written, Room / 4 / page + 1);
    values.clear();
    EXPECT_EQ(values.capacity(), Room / sizeof(std::uint64_t));  // The room is kept, as a list's is.
}

TEST(PageRoomTest, SmallRoomsAndGrowthAcrossTheLimitKeepTheirValues) {
    RoomyVector<std::uint32_t> values;
    for (std::uint32_t i = 0; i < 100'000; ++i) values.push_back(i * 3);  // From the heap, then from pages.
    RoomyVector<std::uint32_t> copy = values;
    for (std::uint32_t i = 0; i < 100'000; ++i) ASSERT_EQ(copy[i], i * 3);
    copy.shrink_to_fit();
    values.swap(copy);
    EXPECT_EQ(values.back(), 99'999u * 3);
}

}  // namespace
}  // namespace OstrelKethra::Platform
