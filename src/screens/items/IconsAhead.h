// The icons that the first screens a player opens will show: what he carries, the recipes tab by tab, and the
// build picker's cards. Asked for on entering a world, they are rendered while nothing else waits to be drawn.
#pragma once

#include <string>
#include <vector>

#include "settings/Namespaces.h"
#include "shared/core/Inventory.h"

namespace OstrelKethra::Client::IconsAhead {

std::vector<std::string> Keys(const Inventory& pack);

}  // namespace OstrelKethra::Client::IconsAhead
