#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>

#include "base/JoinedTask.h"
#include "base/MadeAhead.h"
#include "base/OpenLoops.h"
#include "base/Tasks.h"
#include "support/LogCapture.h"

namespace OstrelKethra {
namespace {

TEST(Tasks, NestWithoutDeadlock) {
    std::atomic<int> sum = 0;
    ParallelFor(40, [&](int) { ParallelFor(25, [&](int i) { sum += RunTask([i] { return i; }).Get(); }); });
    EXPECT_EQ(sum, 40 * 300);
}

// While every worker is held, work queued first goes ahead of all that waits. The holders are let go one at a time:
// with two workers free at once, the one that took the first job could lose its processor before running it, and the
// order in which jobs run would say nothing of the order in which they were taken.
TEST(Tasks, WorkQueuedFirstGoesAheadOfAllThatWaits) {
    const int held = static_cast<int>(std::thread::hardware_concurrency()) + 2;  // More than there are workers.
    std::counting_semaphore<> letGo(0);
    std::atomic<int> began = 0;
    std::vector<Job> holders;
    for (int i = 0; i < held; ++i) holders.emplace_back([&letGo] { letGo.acquire(); });
    std::vector<Task<int>> last;
    for (int i = 0; i < 4; ++i) last.push_back(RunTask([&began] { return began++; }));
    const Task<int> first = RunTask([&began] { return began++; }, InLine::First);
    // One worker freed takes the front of the queue; the last four stay behind holders that no worker can finish yet.
    letGo.release();
    // Waited for without Get, which would run work that no worker has begun here. Queued at the back instead, the first
    // job would never be reached with one holder let go: the wait gives up, rather than hang, long after any worker
    // could have taken it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!first.IsDone() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(first.IsDone());
    letGo.release(held);
    EXPECT_EQ(first.Get(), 0);
    for (const Task<int>& task : last) EXPECT_GT(task.Get(), 0);
    for (const Job& holder : holders) holder.Wait();
}

TEST(Tasks, HandFailuresToTheWaiter) {
    EXPECT_THROW(ParallelFor(9, [](int) { throw std::runtime_error("no"); }), std::runtime_error);
}

// One job made idle and run forty times: it runs only once queued, its third run fails, and only that run's waiter
// hears of it.
TEST(Tasks, AnIdleJobRunsOnlyWhenQueuedAndForgetsAnOldFailure) {
    auto runs = std::make_shared<std::atomic<int>>(0);
    Job job = Job::Idle([runs] {
        if (++*runs == 3) throw std::runtime_error("third");
    });
    EXPECT_TRUE(job.IsDone());
    EXPECT_NO_THROW(job.Wait());
    EXPECT_EQ(*runs, 0);
    job.Rerun();
    for (int run = 1; run <= 40; ++run) {
        if (run == 3) {
            EXPECT_THROW(job.Wait(), std::runtime_error);
        } else {
            EXPECT_NO_THROW(job.Wait());
        }
        EXPECT_TRUE(job.IsDone());
        EXPECT_EQ(*runs, run);
        if (run < 40) job.Rerun();
    }
}

// A kept loop run again and again, with fewer, as many and more indices than it has jobs: every index once a run, and a
// failure reaches the caller only in the run that threw.
TEST(Tasks, AKeptParallelLoopVisitsEachIndexOnceARun) {
    ParallelLoop loop;
    for (const int count : {0, 1, 3, 64, 500, 2}) {
        std::vector<std::atomic<int>> visits(static_cast<std::size_t>(count));
        const std::function<void(int)> body = [&](int i) { ++visits[static_cast<std::size_t>(i)]; };
        loop.Run(count, body);
        for (const std::atomic<int>& visit : visits) EXPECT_EQ(visit, 1);
    }
    const std::function<void(int)> failing = [](int i) {
        if (i == 17) throw std::runtime_error("seventeen");
    };
    EXPECT_THROW(loop.Run(40, failing), std::runtime_error);
    std::atomic<int> sum = 0;
    const std::function<void(int)> adding = [&](int i) { sum += i; };
    EXPECT_NO_THROW(loop.Run(10, adding));
    EXPECT_EQ(sum, 45);
}

// Holds every worker of the pool in a job until released, so that whatever is queued meanwhile waits.
class BusyPool {
public:
    BusyPool() {
        for (unsigned i = 0; i < std::thread::hardware_concurrency() + 1; ++i) {
            _jobs.emplace_back([this] { _released.wait(false); });
        }
    }

    ~BusyPool() { Release(); }

    void Release() {
        _released = true;
        _released.notify_all();
        for (const Job& job : _jobs) job.Wait();
    }

private:
    std::atomic<bool> _released = false;
    std::vector<Job> _jobs;
};

// With every worker held, the loops run whole on the caller instead of waiting for helpers that cannot come; once let
// go, those helpers come late, after their loop has returned, and must neither run an index nor disturb later runs.
TEST(Tasks, LoopsDoNotWaitForHelpersThatHaveNotCome) {
    ParallelLoop loop;
    std::atomic<int> sum = 0;
    {
        BusyPool busy;
        const std::function<void(int)> adding = [&](int i) { sum += i; };
        loop.Run(64, adding);
        EXPECT_EQ(sum, 64 * 63 / 2);
        ParallelFor(100, [&](int i) { sum += i; });
        EXPECT_EQ(sum, 64 * 63 / 2 + 100 * 99 / 2);
    }
    for (int run = 0; run < 200; ++run) {
        std::vector<std::atomic<int>> visits(static_cast<std::size_t>(run % 70));
        const std::function<void(int)> visiting = [&](int i) { ++visits[static_cast<std::size_t>(i)]; };
        loop.Run(static_cast<int>(visits.size()), visiting);
        for (const std::atomic<int>& visit : visits) ASSERT_EQ(visit, 1) << "run " << run;
    }
    EXPECT_EQ(sum, 64 * 63 / 2 + 100 * 99 / 2);
}

// A thread that would only wait takes the chunks of a loop open on another, even while every worker is held: the
// loop's own thread holds its first index until the helper has run one, and every index runs once.
TEST(Tasks, AThreadOutsideALoopHelpsItAlong) {
    BusyPool busy;
    std::vector<std::atomic<int>> visits(40);
    std::atomic<bool> helped = false;
    const std::thread::id helper = std::this_thread::get_id();
    std::jthread owner([&] {
        ParallelFor(static_cast<int>(visits.size()), [&](int i) {
            ++visits[static_cast<std::size_t>(i)];
            if (std::this_thread::get_id() == helper) {
                helped = true;
                helped.notify_all();
            }
            if (i == 0) helped.wait(false);
        });
    });
    while (!helped) HelpOpenLoops([] { return true; });
    owner.join();
    for (const std::atomic<int>& visit : visits) EXPECT_EQ(visit, 1);
    EXPECT_FALSE(HelpOpenLoops([] { return true; }));
}

// Runs of every size in quick succession, each with its own body: a helper still about from one run must take its
// indices, body and count from the run it joins.
TEST(Tasks, QuickRunsOfAKeptLoopKeepTheirOwnBodies) {
    ParallelLoop loop;
    for (int run = 0; run < 3000; ++run) {
        const int count = 1 + run % 300;
        std::atomic<long> sum = 0;
        std::atomic<int> strays = 0;
        const std::function<void(int)> body = [&, run](int i) {
            if (i >= count) ++strays;
            sum += static_cast<long>(i) * run;
        };
        loop.Run(count, body);
        ASSERT_EQ(strays, 0);
        ASSERT_EQ(sum, static_cast<long>(count) * (count - 1) / 2 * run) << "run " << run;
    }
}

// A failing index does not stop the others, wherever it falls in its chunk, and the first failure reaches the caller.
TEST(Tasks, EveryIndexRunsThoughSomeFail) {
    std::vector<std::atomic<int>> visits(1000);
    EXPECT_THROW(ParallelFor(1000,
                             [&](int i) {
                                 ++visits[static_cast<std::size_t>(i)];
                                 if (i % 7 == 3) throw std::runtime_error("seven");
                             }),
                 std::runtime_error);
    for (const std::atomic<int>& visit : visits) EXPECT_EQ(visit, 1);
}

// The end of the program comes while a long loop runs on the pool, as when the player quits while the sound bank is
// made: the loop gives up, the workers are joined before the table that it reads goes, and what is queued afterwards
// runs at once. In a child process, since the pool stays stopped.
// Work that reads what its owner holds is waited for when the owner lets it go untaken, and its failure is told then
// rather than thrown from the owner's end.
TEST(Tasks, AJoinedTaskDroppedUntakenWaitsForItsWork) {
    std::atomic<bool> finished = false;
    const auto slowly = [&finished] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        finished = true;
        return 1;
    };
    { const JoinedTask<int> dropped(slowly); }
    EXPECT_TRUE(finished) << "dropped while its work still ran";

    finished = false;
    JoinedTask<int> replaced(slowly);
    replaced = JoinedTask<int>([] { return 2; });
    EXPECT_TRUE(finished) << "replaced while its work still ran";
    EXPECT_EQ(replaced.Take(), 2);
    EXPECT_FALSE(replaced) << "taken twice";

    Testing::LogCapture log;
    {
        const JoinedTask<int> failing([]() -> int { throw std::runtime_error("no ground"); });
    }
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("no ground"), std::string::npos);
    EXPECT_THROW(JoinedTask<int>([]() -> int { throw std::runtime_error("taken"); }).Take(), std::runtime_error);
}

// Work begun ahead is done once however often it is begun, and the one who asks first takes it; asked for when nothing
// was begun, it is made on the spot; begun and never taken, it is done before it goes.
TEST(Tasks, WorkMadeAheadIsMadeOnceForTheFirstWhoAsks) {
    static std::atomic<int> made = 0;
    {
        MadeAhead<int> ahead(+[] { return ++made; });
        EXPECT_EQ(ahead.Take(), 1) << "not begun";
        ahead.Begin();
        ahead.Begin();
        EXPECT_EQ(ahead.Take(), 2);
        EXPECT_EQ(made, 2) << "begun twice before it was taken";
        EXPECT_EQ(ahead.Take(), 3) << "taken again without being begun";
        ahead.Begin();
    }
    EXPECT_EQ(made, 4) << "let go untaken before its work was done";
}

TEST(TasksDeathTest, StoppingThePoolEndsWorkBeforeWhatItReadsGoes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto endOfProgram = [] {
        constexpr int Rows = 20'000;
        auto table = std::make_unique<std::vector<int>>(Rows, 1);
        std::atomic<bool> begun = false;
        Task<int> sum = RunTask([&table, &begun] {
            std::atomic<int> total = 0;
            ParallelFor(Rows, [&](int row) {
                begun = true;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                total += (*table)[static_cast<std::size_t>(row)];
            });
            return total.load();
        });
        while (!begun) std::this_thread::yield();
        StopWorkers();
        table.reset();
        bool stopped = false;
        try {
            sum.Get();
        } catch (const WorkStopped&) {
            stopped = true;
        }
        const Job later([] {});
        std::exit(stopped && later.IsDone() ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(endOfProgram(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

// Two of the cores that the process may run on already, so that pinning it to them is always allowed.
cpu_set_t TwoUsableCores() {
    cpu_set_t usable, two;
    CPU_ZERO(&two);
    if (sched_getaffinity(0, sizeof usable, &usable) != 0) return two;
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++core) {
        if (CPU_ISSET(core, &usable)) CPU_SET(core, &two);
    }
    return two;
}

// A process pinned to two of the machine's cores runs its loops on at most three threads: the caller and the two
// workers that the pool keeps at the least. With a worker for each of the machine's cores, they took turns on the two
// there were, and the caller slept on helpers that held their chunks while they waited for a processor.
TEST(TasksDeathTest, ThePoolHasWorkersOnlyForTheCoresItMayRunOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (std::thread::hardware_concurrency() < 6) GTEST_SKIP() << "the machine has too few cores to tell";
    const cpu_set_t cores = TwoUsableCores();
    if (CPU_COUNT(&cores) < 2) GTEST_SKIP() << "the process may run on fewer than two cores";
    const auto pinnedToTwoCores = [&cores] {
        if (sched_setaffinity(0, sizeof cores, &cores) != 0) std::exit(EXIT_FAILURE);
        std::mutex lock;
        std::set<std::thread::id> threads;
        ParallelFor(200, [&](int) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const std::lock_guard held(lock);
            threads.insert(std::this_thread::get_id());
        });
        std::exit(threads.size() <= 3 ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(pinnedToTwoCores(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
}  // namespace OstrelKethra
