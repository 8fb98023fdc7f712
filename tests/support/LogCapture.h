// Collects what is logged while it lives, instead of printing it.
#pragma once

#include <string>
#include <vector>

#include "base/Log.h"

namespace OstrelKethra::Testing {

class LogCapture {
public:
    std::vector<std::string> Lines;

    LogCapture() : _previous(Log::SetSink([this](Log::Level, std::string_view line) { Lines.emplace_back(line); })) {}
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { Log::SetSink(_previous); }

private:
    Log::Sink _previous;
};

}  // namespace OstrelKethra::Testing
