#include "runner/checks/LogTally.h"

#include <cstdio>
#include <string>

namespace OstrelKethra::Client {
namespace {

constexpr std::string_view LevelNames[] = {"info", "warning", "error"};

}  // namespace

LogTally::LogTally() {
    // The sink is called with the log's lock held, so it writes on by itself rather than through the log.
    _before = Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) ++_warnings;
        if (level == Log::Level::Error) ++_errors;
        if (_before) return _before(level, line);
        std::fputs(fmt::format("[{}] {}\n", LevelNames[static_cast<int>(level)], line).c_str(), stderr);
    });
}

LogTally::~LogTally() {
    Log::SetSink(std::move(_before));
}

}  // namespace OstrelKethra::Client
