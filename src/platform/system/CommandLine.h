// The program's arguments, for whichever part has a switch of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OstrelKethra::Platform::CommandLine {

// The arguments without the program's own name.
void Set(std::vector<std::string> arguments);
const std::vector<std::string>& Arguments();

bool Has(std::string_view name);

// The argument after the first `name` that has one.
std::optional<std::string> ValueOf(std::string_view name);

}  // namespace OstrelKethra::Platform::CommandLine
