#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <vector>

#include "base/Event.h"
#include "base/Tasks.h"

namespace OstrelKethra {
namespace {

TEST(Event, SurvivesChangesFromInsideACallback) {
    std::string heard;
    Subscription first, second, late;
    Event<char> event;
    first = event.Subscribe([&](char) {
        first.Reset();
        second.Reset();
        late = event.Subscribe([&](char letter) { heard += letter; });
        heard += '1';
    });
    second = event.Subscribe([&](char) { heard += '2'; });
    event.Raise('a');
    event.Raise('b');
    EXPECT_EQ(heard, "1b");
}

TEST(Tasks, NestWithoutDeadlock) {
    std::atomic<int> sum = 0;
    ParallelFor(40, [&](int) { ParallelFor(25, [&](int i) { sum += RunTask([i] { return i; }).Get(); }); });
    EXPECT_EQ(sum, 40 * 300);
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

}  // namespace
}  // namespace OstrelKethra
