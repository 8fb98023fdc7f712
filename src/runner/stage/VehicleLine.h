// The state of the vehicle the player sits in, as one line of a report.
#pragma once

#include <string>

#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class GameClient;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

// On foot it says how many vehicles the client knows of.
std::string VehicleLine(const GameClient& client);

}  // namespace OstrelKethra::Client
