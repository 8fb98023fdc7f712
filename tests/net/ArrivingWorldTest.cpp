#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <semaphore>
#include <thread>
#include <vector>

#include "base/Tasks.h"
#include "net/client/ArrivingWorld.h"

namespace OstrelKethra::Shared {
namespace {

constexpr double Started = 10.0;
constexpr double AfterThePoolWait = Started + (ArrivingWorld::LongestPoolWait + ArrivingWorld::LongestWorkerWait) / 2.0;

// Waits without taking any work itself; gives up long after any worker could have done it.
template <typename Done>
bool Await(Done done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

// A worker that has begun the world is left to finish it while the frames go on, for a while: taken from it, the frame
// would stand still until the worker is done.
TEST(ArrivingWorld, AWorldThatAWorkerBuildsIsDueOnceBuiltOrAfterTheLongerWait) {
    if (WorkerCount() == 0) GTEST_SKIP() << "no worker pool";
    std::binary_semaphore letGo(0);
    std::atomic<bool> began = false;
    ArrivingWorld world;
    world.Start({}, Started, [&](const ToClient::Welcome&, double) {
        began = true;
        letGo.acquire();
        return std::shared_ptr<WorldModel>();
    });
    ASSERT_TRUE(Await([&] { return began.load(); }));
    EXPECT_FALSE(world.IsDue(AfterThePoolWait)) << "still building on a worker";
    EXPECT_TRUE(world.IsDue(Started + ArrivingWorld::LongestWorkerWait))
        << "a worker that takes too long is waited for";
    letGo.release();
    ASSERT_TRUE(Await([&] { return world.IsDue(Started); })) << "due as soon as it is built";
    EXPECT_NO_THROW(world.Take());
    EXPECT_FALSE(world.IsBuilding());
}

// With every worker held by other loading, the frame stops waiting after the longest wait and builds the world itself.
TEST(ArrivingWorld, AWorldThatNoWorkerHasBegunIsBuiltByTheFrameAfterTheLongestWait) {
    const int workers = WorkerCount();
    if (workers == 0) GTEST_SKIP() << "no worker pool";
    std::counting_semaphore<> letGo(0);
    std::atomic<int> holding = 0;
    std::vector<Job> holders;
    for (int i = 0; i < workers; ++i) holders.emplace_back([&] { ++holding, letGo.acquire(); });
    ASSERT_TRUE(Await([&] { return holding.load() == workers; }));

    std::thread::id builder;
    ArrivingWorld world;
    world.Start({}, Started, [&](const ToClient::Welcome&, double) {
        builder = std::this_thread::get_id();
        return std::shared_ptr<WorldModel>();
    });
    EXPECT_FALSE(world.IsDue(Started + ArrivingWorld::LongestPoolWait / 2.0));
    EXPECT_TRUE(world.IsDue(AfterThePoolWait));
    world.Take();
    EXPECT_EQ(builder, std::this_thread::get_id());
    letGo.release(workers);
    for (const Job& holder : holders) holder.Wait();
}

}  // namespace
}  // namespace OstrelKethra::Shared
