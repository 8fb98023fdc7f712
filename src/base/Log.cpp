/*
 * Hands each line to the current sink, or to standard error when there is none, under one lock
 * that keeps lines from mixing.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace OstrelKethra::Log {
namespace {

// Indexed by Level, so the order must match.
constexpr std::string_view LevelNames[] = {"info", "warning", "error"};

std::mutex sinkMutex;
Sink currentSink;

}  // namespace

Sink SetSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    // Waits for a line being written, so the old sink is no longer running when this returns.
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        // Called with the lock held: a sink must not log or call SetSink itself.
        currentSink(level, line);
    } else {
        std::fputs(fmt::format("[{}] {}\n", LevelNames[static_cast<int>(level)], line).c_str(), stderr);
    }
}

}  // namespace OstrelKethra::Log
