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

}  // namespace
}  // namespace OstrelKethra
