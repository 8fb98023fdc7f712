// Processes started beside this one: whatever becomes of each, the others and this one go on, and only one that ended
// of itself with status 0 counts as having done its work.
#include "platform/system/HelperProcesses.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace OstrelKethra::Platform {
namespace {

namespace fs = std::filesystem;
using Outcome = HelperProcesses::Outcome;

struct Case {
    const char* Name;
    std::string Executable;
    std::vector<std::string> Arguments;
    Outcome Expected;
};

TEST(HelperProcessesTest, EachWayAHelperCanEndIsToldApartWhileAnotherIsStillAtWork) {
    const std::vector<Case> cases = {
        {"ends well", "/bin/sh", {"-c", "exit 0"}, Outcome::Succeeded},
        {"fails", "/bin/sh", {"-c", "exit 3"}, Outcome::Failed},
        {"is killed", "/bin/sh", {"-c", "kill -KILL $$"}, Outcome::Failed},
        {"crashes", "/bin/sh", {"-c", "kill -SEGV $$"}, Outcome::Failed},
        {"cannot be started", "/nonexistent/helper", {}, Outcome::Failed},
    };
    // Time enough for every one of these to end of itself however busy the machine.
    HelperProcesses helpers(600.0);
    for (const Case& each : cases) helpers.Start(each.Executable, each.Arguments);
    helpers.Start("/bin/sh", {"-c", "exec sleep 600"});
    const auto anyRunning = [&] {
        for (std::size_t index = 0; index < cases.size(); ++index) {
            if (helpers.OutcomeOf(index) == Outcome::Running) return true;
        }
        return false;
    };
    while (!helpers.Done() && anyRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(helpers.Count(), cases.size() + 1);
    for (std::size_t index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(helpers.OutcomeOf(index), cases[index].Expected) << cases[index].Name;
    }
    EXPECT_EQ(helpers.OutcomeOf(cases.size()), Outcome::Running) << "still at work once the others are done";
}

TEST(HelperProcessesTest, OneThatHangsIsStoppedOnceItsTimeIsOver) {
    HelperProcesses helpers(0.2);
    helpers.Start("/bin/sh", {"-c", "exec sleep 600"});
    while (!helpers.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(helpers.OutcomeOf(0), Outcome::Stopped);
    EXPECT_TRUE(helpers.Done()) << "and stays done";
}

// One still running when they are let go of does not outlive them.
TEST(HelperProcessesTest, OneStillRunningIsEndedWithThem) {
    const fs::path file = fs::temp_directory_path() / ("ostrel-helper-" + std::to_string(getpid()));
    std::optional<HelperProcesses> helpers(std::in_place, 600.0);
    helpers->Start("/bin/sh", {"-c", "echo $$ > " + file.string() + ".part && mv " + file.string() + ".part " +
                                         file.string() + " && exec sleep 600"});
    while (!fs::exists(file)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(file);
    pid_t helper = 0;
    in >> helper;
    fs::remove(file);
    ASSERT_GT(helper, 0);
    EXPECT_FALSE(helpers->Done());
    EXPECT_EQ(kill(helper, 0), 0);
    helpers.reset();
    EXPECT_NE(kill(helper, 0), 0) << "ended, and waited for";
}

}  // namespace
}  // namespace OstrelKethra::Platform
