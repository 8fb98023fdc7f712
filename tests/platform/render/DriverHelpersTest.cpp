// The draws of one loading handed to helpers: only the shares of helpers that ended well count as made, the helpers end
// with the loading that started them however it ends, and a later loading has helpers of its own.
#include "platform/render/gl/DriverHelperMain.h"
#include "platform/render/gl/DriverHelpers.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace OstrelKethra::Platform::DriverHelpers {
namespace {

namespace fs = std::filesystem;
using MadeDraws = std::unordered_set<std::uint64_t>;

// A helper as a shell script, which is started with the switch, its parent, its share and the shares after its name.
class Script {
public:
    Script(const char* name, const std::string& body)
        : _path(fs::temp_directory_path() / fmt::format("ostrel-helper-{}-{}", name, getpid())) {
        std::ofstream(_path) << "#!/bin/sh\nshare=$3\n" << body << "\n";
        fs::permissions(_path, fs::perms::owner_all);
    }
    ~Script() { fs::remove(_path); }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    std::string Path() const { return _path.string(); }

private:
    fs::path _path;
};

// Each draw handed over with a recipe unlike the others', or like that of the draws given the same `kind`.
void HandOver(Batch& batch, const std::vector<std::uint64_t>& draws, std::vector<int> kinds = {}) {
    for (std::size_t index = 0; index < draws.size(); ++index) {
        DrawRecipe recipe;
        recipe.Count = index < kinds.size() ? kinds[index] : static_cast<int>(index);
        ASSERT_TRUE(batch.Take(draws[index], std::move(recipe)));
    }
}

void AwaitDone(Batch& batch) {
    while (!batch.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Two helpers, the first with the first and third recipe handed over and the second with the others. A helper that ran
// out of time made the first of its share that it told of, after it read its draws and opened the display.
TEST(DriverHelpersTest, OnlyTheDrawsOfHelpersThatEndedWellAreMade) {
    struct Case {
        const char* Name;
        std::string Body;  // Of the helpers' script.
        std::vector<std::uint64_t> Draws;
        MadeDraws Made;
        std::vector<int> Kinds = {};  // Of the draws' recipes, where some are alike.
    };
    const std::vector<Case> cases = {
        {"both read their draws and end well",
         "head -c 14 /proc/self/fd/4 | grep -q draw-recipes-1",
         {1, 2, 3, 4},
         {1, 2, 3, 4}},
        {"the second is killed", "[ $share = 1 ] && kill -KILL $$; exit 0", {1, 2, 3, 4}, {1, 3}},
        {"the second crashes", "[ $share = 1 ] && kill -SEGV $$; exit 0", {1, 2, 3, 4}, {1, 3}},
        {"the second fails", "[ $share = 1 ] && exit 1; exit 0", {1, 2, 3, 4}, {1, 3}},
        // A number told by a draw of each share may stand for the failed one's.
        {"the first fails on numbers the second made", "[ $share = 0 ] && exit 1; exit 0", {1, 1, 3, 3}, {}},
        {"the second runs out of time after its first draw",
         "[ $share = 1 ] && printf xxx >&3 && exit 3; exit 0",
         {1, 2, 3, 4},
         {1, 2, 3}},
        {"the second runs out of time before its first draw",
         "[ $share = 1 ] && printf xx >&3 && exit 3; exit 0",
         {1, 2, 3, 4},
         {1, 3}},
        // Alike draws are handed to one helper once, and made or not with it.
        {"the second fails, and the draws like its own",
         "[ $share = 1 ] && exit 1; exit 0",
         {1, 2, 3, 4},
         {1, 3},
         {0, 1, 0, 1}},
        {"the first fails, the draws alike all its",
         "[ $share = 0 ] && exit 1; exit 0",
         {1, 2, 3, 4},
         {4},
         {0, 0, 0, 1}},
    };
    for (const Case& each : cases) {
        const Script script("share", each.Body);
        Batch batch(script.Path(), 2);
        HandOver(batch, each.Draws, each.Kinds);
        AwaitDone(batch);
        EXPECT_EQ(batch.Made(), each.Made) << each.Name;
    }
}

// However the loading ends (cancelled, its connection failed, another connect begun), what owns it lets go of its
// helpers: one still at work is ended with them, and the next loading hands its draws to helpers of its own.
TEST(DriverHelpersTest, HelpersEndWithTheirLoadingAndTheNextLoadingHasItsOwn) {
    const fs::path told = fs::temp_directory_path() / ("ostrel-helper-pid-" + std::to_string(getpid()));
    const Script script("hangs", "echo $$ > " + told.string() + ".part && mv " + told.string() + ".part " +
                                     told.string() + " && exec sleep 600");
    std::optional<Batch> loading(std::in_place, script.Path(), 1);
    HandOver(*loading, {7});
    while (!fs::exists(told)) {
        ASSERT_FALSE(loading->Done());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_t helper = 0;
    std::ifstream(told) >> helper;
    fs::remove(told);
    ASSERT_GT(helper, 0);
    EXPECT_FALSE(loading->Take(8, DrawRecipe{})) << "started helpers take no more";
    loading.reset();
    EXPECT_NE(kill(helper, 0), 0) << "ended, and waited for";

    const Script wellScript("ends-well", "exit 0");
    Batch next(wellScript.Path(), 1);
    HandOver(next, {9});
    AwaitDone(next);
    EXPECT_EQ(next.Made(), MadeDraws{9});
}

// A helper begins no draw that would run past the time it is given, taking a draw to last up to twice its longest so
// far, and ends of itself in time to be heard before it would be stopped.
TEST(DriverHelpersTest, AHelperBeginsNoDrawThatWouldRunPastItsTime) {
    struct Case {
        double Elapsed, LongestDraw;
        bool TimeLeft;
    };
    for (const Case& each : std::vector<Case>{{0.0, 0.0, true},
                                              {20.0, 1.0, true},
                                              {26.0, 0.9, true},
                                              {26.0, 1.1, false},
                                              {HelperSeconds - 1.0, 0.0, false},
                                              {HelperSeconds + 1.0, 0.0, false}}) {
        EXPECT_EQ(TimeForAnotherDraw(each.Elapsed, each.LongestDraw), each.TimeLeft)
            << each.Elapsed << " s in, the longest draw " << each.LongestDraw << " s";
    }
}

}  // namespace
}  // namespace OstrelKethra::Platform::DriverHelpers
