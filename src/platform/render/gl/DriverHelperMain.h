// What a process of the client's own executable does when started as one of the driver's helpers (see DriverHelpers):
// it reads its share of the draws from the file it is handed, makes them in hidden contexts of its own, telling its
// parent of each, and ends.
#pragma once

#include <optional>
#include <string_view>

namespace OstrelKethra::Platform::DriverHelpers {

// A helper is started with this switch, followed by its parent's process number, its share and how many shares there
// are; its draws are on HelperProcesses::SharedDescriptor.
inline constexpr std::string_view HelperSwitch = "--ready-driver-code";

// Returns the helper's exit status, or none where the arguments are not a helper's.
std::optional<int> ServeIfAsked(int argumentCount, char** arguments);

}  // namespace OstrelKethra::Platform::DriverHelpers
