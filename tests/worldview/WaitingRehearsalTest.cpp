// While the world view's building waits for the worker pool, the driver is readied for what is built so far: that
// stands the camera and the land as the first frame will, and must touch only what the steps before the wait built.
// The building surfaces are baked once a process, so after another test's world they are no longer waited for; a
// picture packed behind the held workers keeps the building waiting for the pool in whatever order the tests run.
#include <gtest/gtest.h>

#include <chrono>
#include <semaphore>
#include <thread>
#include <utility>
#include <vector>

#include "base/Tasks.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Texture.h"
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

    // Its blocks are made on the pool, so they wait behind the holders too.
    static TexturePtr PictureBehindHolders() {
        constexpr int Side = 64;
        return Texture::CreateForDrawing(
            {.Name = "held back", .Width = Side, .Height = Side, .Compression = TextureCompression::Opaque},
            std::vector<Color32>(Side * Side, Color32{90, 120, 60, 255}));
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
    const TexturePtr packing = PictureBehindHolders();
    EXPECT_GE(BuildCountingWaits(), WaitsHeld);
    for (const Job& holder : holders) holder.Wait();
    EXPECT_FALSE(View->RehearseWhileWaiting(MonotonicSeconds() + 0.02)) << "built, and still said to wait";
    Run(FrameSeconds);
}

}  // namespace
}  // namespace OstrelKethra::Client
