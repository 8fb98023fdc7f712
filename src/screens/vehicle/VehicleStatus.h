// What a seated player is shown: the vehicle's speed and state, and with a keyboard the keys.
#pragma once

#include "screens/widgets/Ui.h"

namespace OstrelKethra::Shared {
class GameClient;
struct ClientVehicle;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

void DrawVehicleStatus(const Ui& ui, const GameClient& client, const ClientVehicle& vehicle);

// One centred line. The width and the height are in units.
void DrawVehicleLine(const Ui& ui, std::string_view text, float top, Vector2 size, const GuiStyle& style);

}  // namespace OstrelKethra::Client
