// Keeps one failing sub-view from taking the rest of the frame with it.
#pragma once

#include <exception>
#include <set>
#include <string>
#include <string_view>

#include "base/Log.h"

namespace OstrelKethra::Client {

class StepGuard {
public:
    // Only the first failure of each name is logged.
    template <typename Step>
    void Run(std::string_view name, Step&& step) {
        try {
            step();
        } catch (const std::exception& error) {
            ReportOnce(name, error);
        }
    }

private:
    void ReportOnce(std::string_view name, const std::exception& error) {
        if (_reportedFailures.emplace(name).second) Log::Error("World view, {}: {}", name, error.what());
    }

    std::set<std::string> _reportedFailures;
};

}  // namespace OstrelKethra::Client
