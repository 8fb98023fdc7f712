// The avatar's switches by the names that scripts give them, so that a pose can be compared with a step on and off.
#pragma once

#include <string_view>

#include "settings/Namespaces.h"

namespace OstrelKethra::Client::AvatarSwitches {

// Null for a name that is not an avatar switch.
bool* Find(std::string_view name);

}  // namespace OstrelKethra::Client::AvatarSwitches
