// A frame's own time: whatever keeps a frame from ending shows in it, while the time that other work on the same
// processor takes does not, from the frame's thread or from a worker that it waits on.
#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "base/Tasks.h"
#include "platform/render/RenderStats.h"
#include "screens/input/FrameClock.h"

namespace OstrelKethra::Client {
namespace {

using Platform::ThreadProcessorSeconds;

void Compute(double seconds) {
    const double end = ThreadProcessorSeconds() + seconds;
    while (ThreadProcessorSeconds() < end) {
    }
}

// Keeps the thread that makes it on the given processors until it goes.
class PinnedThread {
public:
    explicit PinnedThread(const cpu_set_t& processors) {
        pthread_getaffinity_np(pthread_self(), sizeof(_before), &_before);
        pthread_setaffinity_np(pthread_self(), sizeof(processors), &processors);
    }
    ~PinnedThread() { pthread_setaffinity_np(pthread_self(), sizeof(_before), &_before); }
    PinnedThread(const PinnedThread&) = delete;
    PinnedThread& operator=(const PinnedThread&) = delete;

private:
    cpu_set_t _before{};
};

cpu_set_t ThisProcessor() {
    cpu_set_t one{};
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    return one;
}

// This thread and a busy process of the same priority on the one processor that this thread was on.
class SharedProcessor {
public:
    SharedProcessor() : _one(ThisProcessor()), _pinned(_one), _other(fork()) {
        if (_other == 0) {
            volatile unsigned turns = 0;
            for (;;) turns = turns + 1;
        }
    }
    ~SharedProcessor() {
        kill(_other, SIGKILL);
        waitpid(_other, nullptr, 0);
    }

    // Computes for so many seconds of processor on the shared processor, from whichever thread calls it.
    void ComputeHere(double seconds) const {
        const PinnedThread here(_one);
        Compute(seconds);
    }

private:
    cpu_set_t _one;
    PinnedThread _pinned;
    pid_t _other;
};

double WallSeconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

TEST(FrameClockTest, AFrameThatWaitsOrComputesTakesAtLeastThatLong) {
    const FrameClock waiting;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_GE(waiting.Seconds(), 0.2);

    const FrameClock computing;
    Compute(0.2);
    EXPECT_GE(computing.Seconds(), 0.2);
}

TEST(FrameClockTest, TheTimeAnotherProcessTakesOfTheProcessorIsNotTheFrames) {
    if (ThreadsReadySeconds().empty()) GTEST_SKIP() << "the system does not count the time threads stand ready";
    const SharedProcessor shared;
    const auto start = std::chrono::steady_clock::now();
    const FrameClock clock;
    Compute(0.2);
    const double own = clock.Seconds(), wall = WallSeconds(start);
    EXPECT_GE(own, 0.2);
    EXPECT_LT(own, 0.8 * wall) << "by the wall " << wall << " s";
}

// Other threads of the process may stand ready beside a frame that sleeps, as the workers do with what earlier frames
// left them: that is no wait of the frame's.
TEST(FrameClockTest, TheThreadsBesideAFrameThatSleepsTakeNoneOfItsTime) {
    if (ThreadsReadySeconds().empty()) GTEST_SKIP() << "the system does not count the time threads stand ready";
    const SharedProcessor shared;
    std::thread beside([] { Compute(0.4); });
    const FrameClock sleeping;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const double seconds = sleeping.Seconds();
    beside.join();
    EXPECT_GE(seconds, 0.2);
}

TEST(FrameClockTest, AFrameIsNotChargedForAWorkerThatItWaitsOnWaitingForAProcessor) {
    if (ThreadsReadySeconds().empty()) GTEST_SKIP() << "the system does not count the time threads stand ready";
    const SharedProcessor shared;
    const auto start = std::chrono::steady_clock::now();
    const FrameClock clock;
    Job work([&] { shared.ComputeHere(0.2); });
    while (!work.IsBegun()) std::this_thread::yield();  // Waited for before a worker took it, it would run here.
    work.Wait();
    const double own = clock.Seconds(), wall = WallSeconds(start);
    EXPECT_GE(own, 0.2);
    EXPECT_LT(own, 0.8 * wall) << "by the wall " << wall << " s";
}

}  // namespace
}  // namespace OstrelKethra::Client
