// The fuzzers run side by side, one process each. A fuzzer that keeps a game or a server makes its art and its islands
// on the worker pool, which would otherwise take every core from the others.
#pragma once

#include <cstdlib>

#include "base/Tasks.h"

namespace OstrelKethra::Testing {

inline constexpr int FuzzerWorkers = 2;

// Before anything is queued.
inline void KeepFuzzerWorkersFew() {
    LimitWorkers(FuzzerWorkers);
}

// Once what the pool's work reads has been made. A fuzzer's game is never destroyed, so nothing stops the pool as the
// program ends: the workers would go on with jobs that read tables the exit has already destroyed (the sounds made
// ahead read their recipes). Handlers run in the reverse order of their registering, interleaved with the destructors
// of what was made before them, so this one runs before those tables go.
inline void StopFuzzerWorkersAtExit() {
    std::atexit(StopWorkers);
}

}  // namespace OstrelKethra::Testing
