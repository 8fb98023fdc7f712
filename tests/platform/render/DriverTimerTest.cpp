// The time a thread spends in the graphics driver counts among its waits on helpers, and so does its wait on a worker
// there, as when a picture uploaded in a draw is halved on the pool: once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/HelperWait.h"
#include "base/Tasks.h"
#include "platform/render/RenderStats.h"

namespace OstrelKethra::Platform {
namespace {

TEST(DriverTimerTest, AWorkerWaitedOnWithinADriverCallCountsOnceAmongTheThreadsWaits) {
    if (WorkerCount() == 0) GTEST_SKIP() << "no worker to wait on";
    const double before = HelperWaitSeconds();
    const auto start = std::chrono::steady_clock::now();
    {
        const DriverTimer driver;
        Job halving([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
        while (!halving.IsBegun()) std::this_thread::yield();  // Waited for before a worker took it, it would run here.
        halving.Wait();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double counted = HelperWaitSeconds() - before;
    EXPECT_GE(counted, 0.05);
    EXPECT_LE(counted, wall);
}

}  // namespace
}  // namespace OstrelKethra::Platform
