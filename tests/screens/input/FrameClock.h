// Times a frame by what this process did, not by how long the machine made it wait: the wall time less the time that
// the frame's thread stood ready to run without a processor, and less that of the other threads where the frame waited
// on them, and never less than the processor time it took. On a machine busy with other work at a higher priority a
// frame that costs a second may take minutes by the wall; one that never ends still grows without bound, by the
// processor time it takes if it computes, or by the wall time if it waits.
#pragma once

#include <chrono>
#include <unordered_map>

namespace OstrelKethra::Client {

// Made and read on the thread that runs the frame.
class FrameClock {
public:
    FrameClock();
    double Seconds() const;

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start;
    double _processorAtStart;
    double _helperWaitAtStart;
    int _thread;
    std::unordered_map<int, double> _readyAtStart;  // By thread: seconds it had stood ready to run since it began.
};

// Seconds that each thread of this process has stood ready to run without a processor since it began; empty where the
// system does not count them.
std::unordered_map<int, double> ThreadsReadySeconds();

}  // namespace OstrelKethra::Client
