// Whether a loop that runs every frame should wake the worker pool's helpers. Where every core is taken, a helper that
// has begun a chunk can lose its processor in the middle of it, and the caller then waits for it longer than the whole
// loop takes alone; such waits come in runs of frames, and by the clock they are the frames that hitch. So once helpers
// have kept the caller waiting in several recent runs, the caller runs the loop alone for a while, and for twice as
// long each time that helpers disappoint again soon after.
#pragma once

#include <chrono>
#include <cstdint>

namespace OstrelKethra {

class HelperRecord {
public:
    using Duration = std::chrono::steady_clock::duration;

    // Runs that are watched for late helpers; the window is one bit a run.
    static constexpr int RecentRuns = 64;
    // Late runs within the window that send the loop alone: where the machine has cores to spare, about one run in a
    // hundred waits, and under load one in ten or more.
    static constexpr int LateRunsToGoAlone = 5;
    // A wait shorter than this is the helpers finishing their last chunks, not one that lost its processor.
    static constexpr Duration LeastLateWait = std::chrono::microseconds(250);
    static constexpr int FirstAloneRuns = 512;
    static constexpr int MostAloneRuns = 8192;

    // Whether this run should wake helpers. Counts the run against a spell alone.
    bool WantsHelpers();
    // What the caller spent on its own chunks, and then waiting for the helpers' chunks.
    void Record(Duration own, Duration waited);

    bool Alone() const { return _aloneLeft > 0; }

private:
    void GoAlone();

    std::uint64_t _lateRuns = 0;  // The last run in the lowest bit.
    int _watched = 0;             // Runs with helpers since the last spell alone.
    int _aloneLeft = 0;
    int _nextSpell = FirstAloneRuns;
};

}  // namespace OstrelKethra
