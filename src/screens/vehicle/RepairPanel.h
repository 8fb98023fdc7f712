// The broken pickup's list of parts, and the button that fits those that the player carries.
#pragma once

#include "screens/widgets/Ui.h"

namespace OstrelKethra::Shared {
class GameClient;
struct ClientVehicle;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client::RepairPanel {

// Whether the player is still in a position to work on it.
bool InReach(const GameClient& client, const ClientVehicle& vehicle);

// In every pass. False when the player closes it.
bool DrawRepair(const Ui& ui, GameClient& client, const ClientVehicle& vehicle);

}  // namespace OstrelKethra::Client::RepairPanel
