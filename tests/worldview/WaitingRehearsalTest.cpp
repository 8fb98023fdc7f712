// While the world view's building waits for the worker pool, the driver is readied for what is built so far: that
// stands the camera and the land as the first frame will, and must touch only what the steps before the wait built.
#include <gtest/gtest.h>

#include <chrono>
#include <semaphore>
#include <thread>
#include <utility>
#include <vector>

#include "base/Tasks.h"
#include "platform/render/RenderStats.h"
#include "worldview/WorldViewFixture.h"

namespace OstrelKethra::Client {
namespace {

class WaitingRehearsalTest : public WorldViewFixture {
protected:
    void SetUp() override {
        RegisterContent();
        Server.Welcome(Greeting);
        View = Node::Create("World")->AddComponent<WorldView>();
    }

    // Builds a step at a time, as in a window, readying what is built whenever the building waits.
    int BuildCountingWaits() {
        int waits = 0;
        while (!View->Build(Server.Client)) {
            waits += View->RehearseWhileWaiting(MonotonicSeconds() + 0.02);
            if (waits == WaitsHeld) LetGo();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        LetGo();
        return waits;
    }

    void LetGo() {
        if (!std::exchange(_letGo, true)) letGo.release(Holders);
    }

    // More than there are workers, so that the building surfaces' bakes wait behind them.
    const int Holders = static_cast<int>(std::thread::hardware_concurrency()) + 2;
    static constexpr int WaitsHeld = 5;
    std::counting_semaphore<> letGo{0};

private:
    bool _letGo = false;
};

TEST_F(WaitingRehearsalTest, WhatIsBuiltIsReadiedWhileTheBuildingWaitsForTheBakes) {
    std::vector<Job> holders;
    for (int i = 0; i < Holders; ++i) holders.emplace_back([this] { letGo.acquire(); });
    EXPECT_GE(BuildCountingWaits(), WaitsHeld);
    for (const Job& holder : holders) holder.Wait();
    EXPECT_FALSE(View->RehearseWhileWaiting(MonotonicSeconds() + 0.02)) << "built, and still said to wait";
    Run(FrameSeconds);
}

}  // namespace
}  // namespace OstrelKethra::Client
