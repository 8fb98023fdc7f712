// Counts the warnings and errors that the program logs while one lives, and passes every line on as before.
#pragma once

#include <atomic>

#include "base/Log.h"

namespace OstrelKethra::Client {

class LogTally {
public:
    LogTally();
    ~LogTally();
    LogTally(const LogTally&) = delete;
    LogTally& operator=(const LogTally&) = delete;

    int Warnings() const { return _warnings.load(); }
    int Errors() const { return _errors.load(); }

private:
    Log::Sink _before;
    std::atomic<int> _warnings = 0, _errors = 0;
};

}  // namespace OstrelKethra::Client
