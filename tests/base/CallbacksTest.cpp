#include <gtest/gtest.h>

#include <atomic>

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

// One job run forty times: its third run fails, and only that run's waiter hears of it.
TEST(Tasks, AReusableJobRunsAgainAndForgetsAnOldFailure) {
    auto runs = std::make_shared<std::atomic<int>>(0);
    Job job = Job::Reusable([runs] {
        if (++*runs == 3) throw std::runtime_error("third");
    });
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

}  // namespace
}  // namespace OstrelKethra
