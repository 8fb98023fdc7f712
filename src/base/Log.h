// The program's log, safe on any thread. Lines go to standard error as "[info] ...", "[warning] ..." or "[error] ...".
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace OstrelKethra::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

// Sends lines to `sink` instead, and returns the one it replaces. An empty sink means standard error.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view line);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace OstrelKethra::Log
