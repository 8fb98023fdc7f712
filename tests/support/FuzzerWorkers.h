// The fuzzers run side by side, one process each. A fuzzer that keeps a game or a server makes its art and its islands
// on the worker pool, which would otherwise take every core from the others.
#pragma once

#include "base/Tasks.h"

namespace OstrelKethra::Testing {

inline constexpr int FuzzerWorkers = 2;

// Before anything is queued.
inline void KeepFuzzerWorkersFew() {
    LimitWorkers(FuzzerWorkers);
}

}  // namespace OstrelKethra::Testing
