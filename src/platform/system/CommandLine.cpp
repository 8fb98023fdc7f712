/*
 * Keeps one process-wide list of arguments, empty until Set replaces it; lookups compare whole
 * arguments, case included.
 */
#include "platform/system/CommandLine.h"

#include <algorithm>

namespace OstrelKethra::Platform::CommandLine {
namespace {

std::vector<std::string> arguments;

}  // namespace

void Set(std::vector<std::string> newArguments) {
    arguments = std::move(newArguments);
}

const std::vector<std::string>& Arguments() {
    return arguments;
}

bool Has(std::string_view name) {
    return std::ranges::find(arguments, name) != arguments.end();
}

std::optional<std::string> ValueOf(std::string_view name) {
    const auto found = std::ranges::find(arguments, name);
    if (found == arguments.end() || found + 1 == arguments.end()) return std::nullopt;
    // Returned whatever it looks like: given "-a" "-b", ValueOf("-a") yields "-b", another switch.
    return *(found + 1);
}

}  // namespace OstrelKethra::Platform::CommandLine
