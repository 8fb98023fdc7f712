// Processes started beside this one: whatever becomes of each, the others and this one go on, only one that ended of
// itself with status 0 counts as having done its work, and none outlives the one that started it.
#include "platform/system/HelperProcesses.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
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
    std::size_t Told = 0;  // Times it told of progress.
};

TEST(HelperProcessesTest, EachWayAHelperCanEndIsToldApartWhileAnotherIsStillAtWork) {
    const std::vector<Case> cases = {
        {"ends well", "/bin/sh", {"-c", "exit 0"}, Outcome::Succeeded},
        {"fails", "/bin/sh", {"-c", "exit 2"}, Outcome::Failed},
        {"does part of its work, telling of it as it ends",
         "/bin/sh",
         {"-c", "printf xx >&3; exit 3"},
         Outcome::PartlyDone,
         2},
        {"is killed", "/bin/sh", {"-c", "kill -KILL $$"}, Outcome::Failed},
        {"crashes", "/bin/sh", {"-c", "kill -SEGV $$"}, Outcome::Failed},
        {"cannot be started", "/nonexistent/helper", {}, Outcome::Failed},
        {"reads the file it is handed", "/bin/sh", {"-c", "test \"$(cat <&4)\" = draws"}, Outcome::Succeeded},
        {"tells of progress", "/bin/sh", {"-c", "printf xyz >&3"}, Outcome::Succeeded, 3},
    };
    std::FILE* handed = std::tmpfile();
    ASSERT_TRUE(handed);
    std::fputs("draws", handed);
    std::fflush(handed);
    std::rewind(handed);
    // Time enough for every one of these to end of itself however busy the machine.
    HelperProcesses helpers(600.0, 600.0);
    for (const Case& each : cases) helpers.Start(each.Executable, each.Arguments, fileno(handed));
    std::fclose(handed);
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
        EXPECT_EQ(helpers.ToldOf(index), cases[index].Told) << cases[index].Name;
    }
    EXPECT_EQ(helpers.OutcomeOf(cases.size()), Outcome::Running) << "still at work once the others are done";
}

TEST(HelperProcessesTest, OneThatHangsIsStoppedOnceItsTimeIsOver) {
    HelperProcesses helpers(0.2, 600.0);
    helpers.Start("/bin/sh", {"-c", "while printf x >&3; do sleep 0.05; done"});
    while (!helpers.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(helpers.OutcomeOf(0), Outcome::Stopped);
    EXPECT_TRUE(helpers.Done()) << "and stays done";
}

// One that hangs silent is stopped long before the time they were given, while one that tells of its progress as
// often goes on past the silence allowed.
TEST(HelperProcessesTest, OneThatFallsSilentIsStoppedWhileOneTellingOfProgressGoesOn) {
    HelperProcesses helpers(600.0, 2.0);
    helpers.Start("/bin/sh", {"-c", "exec sleep 600"});
    helpers.Start("/bin/sh", {"-c", "for i in 1 2 3 4 5 6 7 8 9 10 11 12; do printf x >&3; sleep 0.25; done"});
    while (!helpers.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(helpers.OutcomeOf(0), Outcome::Stopped);
    EXPECT_EQ(helpers.OutcomeOf(1), Outcome::Succeeded);
    EXPECT_LT(helpers.Seconds(), 600.0);
}

// A helper that follows its parent is ended by the kernel when that dies without a word, as a crashed client would.
TEST(HelperProcessesTest, OneThatFollowsItsParentEndsWhenThatDies) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // So that the orphan is this process's to wait for.
    int fromHelper[2] = {-1, -1};
    int toTest[2] = {-1, -1};
    ASSERT_EQ(pipe(fromHelper), 0);
    ASSERT_EQ(pipe(toTest), 0);
    const pid_t parent = fork();
    ASSERT_GE(parent, 0);
    if (parent == 0) {
        const pid_t self = getpid();
        if (fork() == 0) {
            const bool followed = HelperProcesses::FollowParent(self);
            const bool otherRefused = !HelperProcesses::FollowParent(self + 1);
            const pid_t told = followed && otherRefused ? getpid() : -1;
            [[maybe_unused]] const ssize_t wrote = write(fromHelper[1], &told, sizeof told);
            alarm(60);  // Not to be left behind should the kernel not end it.
            pause();
            _exit(0);
        }
        pid_t told = -1;
        [[maybe_unused]] const ssize_t read = ::read(fromHelper[0], &told, sizeof told);
        [[maybe_unused]] const ssize_t wrote = write(toTest[1], &told, sizeof told);
        _exit(0);  // Without ending its helper.
    }
    for (const int end : {fromHelper[0], fromHelper[1], toTest[1]}) close(end);
    waitpid(parent, nullptr, 0);
    pid_t helper = -1;
    const ssize_t read = ::read(toTest[0], &helper, sizeof helper);
    close(toTest[0]);
    int status = 0;
    const pid_t waited = helper > 0 ? waitpid(helper, &status, 0) : -1;
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    ASSERT_EQ(read, static_cast<ssize_t>(sizeof helper));
    ASSERT_GT(helper, 0) << "followed its parent, and refused to follow another";
    ASSERT_EQ(waited, helper);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// One still running when they are let go of does not outlive them.
TEST(HelperProcessesTest, OneStillRunningIsEndedWithThem) {
    const fs::path file = fs::temp_directory_path() / ("ostrel-helper-" + std::to_string(getpid()));
    std::optional<HelperProcesses> helpers(std::in_place, 600.0, 600.0);
    helpers->Start("/bin/sh", {"-c", "echo $$ > " + file.string() + ".part && mv " + file.string() + ".part " +
                                         file.string() + " && exec sleep 600"});
    // One that ended before it told its number fails the test rather than leaving it waiting.
    while (!fs::exists(file)) {
        ASSERT_FALSE(helpers->Done());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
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
