// What the driver was readied for, kept from launch to launch under the stamp of its cache.
#include "platform/render/RehearsalLedger.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace OstrelKethra::Platform {
namespace {

namespace fs = std::filesystem;

class RehearsalLedgerTest : public ::testing::Test {
protected:
    ~RehearsalLedgerTest() override { fs::remove_all(Folder); }

    RehearsalLedger Launch(const std::string& stamp) const { return RehearsalLedger(File, stamp); }

    // The launch that fills the cache with the programs, which lists none of its draws.
    void FillCache(const std::string& stamp) const {
        RehearsalLedger filling = Launch(stamp);
        EXPECT_TRUE(filling.Fresh(1));
        filling.Save(stamp).Wait();
    }

    const fs::path Folder = fs::temp_directory_path() / ("ostrel-ledger-" + std::to_string(getpid()));
    const fs::path File = Folder / "readied.txt";
};

// A launch against the same cache passes over what an earlier one readied; one against another cache, or after the
// cache was made again under another stamp, readies it again, and what it keeps is only what it readied itself.
TEST_F(RehearsalLedgerTest, KeepsTheDrawsReadiedForTheCacheTheyWereReadiedWith) {
    FillCache("cache A");
    RehearsalLedger first = Launch("cache A");
    EXPECT_TRUE(first.Fresh(1));
    EXPECT_TRUE(first.Fresh(1)) << "the driver may tell two draws of one number apart";
    EXPECT_TRUE(first.Fresh(2));
    EXPECT_EQ(first.Readied(), 2u);
    first.Save("cache A").Wait();

    RehearsalLedger second = Launch("cache A");
    EXPECT_FALSE(second.Fresh(1));
    EXPECT_FALSE(second.Fresh(2));
    EXPECT_TRUE(second.Fresh(3));
    EXPECT_TRUE(Launch("cache B").Fresh(1));

    second.Save("cache C").Wait();  // The cache was made again while the launch ran, and filled anew.
    RehearsalLedger third = Launch("cache C");
    EXPECT_TRUE(third.Fresh(3)) << "readied while the cache was filled";
    third.Save("cache C").Wait();
    RehearsalLedger fourth = Launch("cache C");
    EXPECT_FALSE(fourth.Fresh(3));
    EXPECT_TRUE(fourth.Fresh(1)) << "read under cache A, which is gone";
}

// The launch that fills the cache lists none of what it readied: the next readies it all again, and its list holds.
TEST_F(RehearsalLedgerTest, ALaunchThatFoundNoListForTheCacheListsNoDraw) {
    RehearsalLedger filling = Launch("cache A");
    EXPECT_TRUE(filling.Fresh(1));
    EXPECT_TRUE(filling.Fresh(2));
    filling.Save("cache A").Wait();
    ASSERT_TRUE(fs::exists(File));
    RehearsalLedger next = Launch("cache A");
    EXPECT_TRUE(next.Fresh(1));
    EXPECT_TRUE(next.Fresh(2));
    next.Save("cache A").Wait();
    RehearsalLedger after = Launch("cache A");
    EXPECT_FALSE(after.Fresh(1));
    EXPECT_FALSE(after.Fresh(2));
}

// The driver's helpers make each draw's code in a context of its own, filed as the next launch looks for it: a launch
// that found no list keeps those, under the stamp of the cache as it stands once they are made, and no other.
TEST_F(RehearsalLedgerTest, ALaunchThatFoundNoListKeepsTheDrawsMadeApart) {
    RehearsalLedger filling = Launch("no cache");
    EXPECT_TRUE(filling.Fresh(1));
    EXPECT_TRUE(filling.Fresh(2));
    filling.Save("cache A").Wait();
    filling.KeepMadeApart({2, 9});
    filling.Save("cache A").Wait();
    RehearsalLedger next = Launch("cache A");
    EXPECT_TRUE(next.Fresh(1)) << "made in the main context";
    EXPECT_FALSE(next.Fresh(2));
    EXPECT_TRUE(next.Fresh(9)) << "never rehearsed";
}

TEST_F(RehearsalLedgerTest, NothingIsWrittenWithoutAFreshDrawOrAStamp) {
    RehearsalLedger unknownCache = Launch("");
    EXPECT_TRUE(unknownCache.Fresh(1));
    EXPECT_FALSE(static_cast<bool>(unknownCache.Save("")));
    RehearsalLedger known = Launch("cache A");
    EXPECT_FALSE(static_cast<bool>(known.Save("cache A")));
    EXPECT_FALSE(fs::exists(File));
}

// Taking a draw as readied that was not would hold a frame in the world; so a file that is not whole holds nothing.
TEST_F(RehearsalLedgerTest, ReadsOnlyAWholeFileUnderItsOwnStamp) {
    const struct {
        std::string Text;
        std::size_t Draws;
    } cases[] = {
        {"cache A\n000000000000000a\n00000000000000ff\n", 2},
        {"cache A\n", 0},
        {"cache B\n000000000000000a\n", 0},
        {"cache A\n000000000000000a\nzz\n", 0},
        {"cache A\n000000000000000a\n\n", 0},
        {"cache A\n0a 1\n", 0},
        {"cache A", 0},
        {"", 0},
    };
    for (const auto& [text, draws] : cases) EXPECT_EQ(RehearsalLedger::Read(text, "cache A").size(), draws) << text;
    EXPECT_EQ(RehearsalLedger::Read(RehearsalLedger::Text("cache A", {10, 255}), "cache A"),
              (std::unordered_set<std::uint64_t>{10, 255}));
}

// A file cut short within a draw's line read that line's first digits as a draw of its own: cut after "0000000000000",
// the draw 0xff was taken as 0, which no launch had readied.
TEST_F(RehearsalLedgerTest, AFileCutAnywhereHoldsOnlyDrawsThatWereWritten) {
    const std::unordered_set<std::uint64_t> written{0xff, 0x0123456789abcdef, 0xfedcba9876543210};
    const std::string text = RehearsalLedger::Text("cache A", written);
    for (std::size_t length = 0; length <= text.size(); ++length) {
        for (const std::uint64_t draw : RehearsalLedger::Read(std::string_view(text).substr(0, length), "cache A")) {
            EXPECT_TRUE(written.contains(draw)) << "cut at " << length << " read " << std::hex << draw;
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Platform
