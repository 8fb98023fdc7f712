#include "screens/input/FrameClock.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "base/HelperWait.h"

namespace OstrelKethra::Client {
namespace {

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A thread's scheduler line holds the nanoseconds it ran, then those it waited in the run queue, then its turns.
std::optional<double> ReadySeconds(const std::filesystem::path& thread) {
    std::ifstream file(thread / "schedstat");
    long long ran = 0, waited = 0;
    if (!(file >> ran >> waited)) return std::nullopt;
    return static_cast<double>(waited) * 1e-9;
}

}  // namespace

std::unordered_map<int, double> ThreadsReadySeconds() {
    std::unordered_map<int, double> ready;
    std::error_code error;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task", error)) {
        const std::string name = thread.path().filename().string();
        int id = 0;
        if (std::from_chars(name.data(), name.data() + name.size(), id).ec != std::errc{}) continue;
        if (const std::optional<double> seconds = ReadySeconds(thread.path())) ready[id] = *seconds;
    }
    return ready;
}

// A wait for a processor is counted among a thread's ready time only once the thread runs again. So the wall is read
// first at the start and last at the end: a wait between the two readings then lies within the wall, and its
// ready time within the counts read at the start or after those at the end, so that it makes the frame no shorter.
// Read the other way round at the end, such a wait was taken off a wall that had not seen it, and a frame that
// slept 200 ms read 199.
FrameClock::FrameClock()
    : _start(Clock::now()),
      _processorAtStart(ProcessorSeconds()),
      _helperWaitAtStart(HelperWaitSeconds()),
      _thread(static_cast<int>(gettid())),
      _readyAtStart(ThreadsReadySeconds()) {}

// The other threads' ready time is the frame's only while it waits on them, and only as long as it waits: beside a
// frame that sleeps, the workers may still run what earlier frames left them, and summed over threads that stand
// ready side by side, their time may come to more than the wall's. A thread begun since the start stood ready only
// within the frame; one ended since is no longer counted, which can only make the frame look longer.
double FrameClock::Seconds() const {
    const double helperWait = HelperWaitSeconds() - _helperWaitAtStart;
    const std::unordered_map<int, double> readyNow = ThreadsReadySeconds();
    const double wall = std::chrono::duration<double>(Clock::now() - _start).count();
    double ownReady = 0.0, othersReady = 0.0;
    for (const auto& [thread, seconds] : readyNow) {
        const auto before = _readyAtStart.find(thread);
        const double ready = seconds - (before == _readyAtStart.end() ? 0.0 : before->second);
        (thread == _thread ? ownReady : othersReady) += ready;
    }
    return std::max(wall - ownReady - std::min(othersReady, helperWait), ProcessorSeconds() - _processorAtStart);
}

}  // namespace OstrelKethra::Client
