// What a seated player is shown: the vehicle's speed and state, and with a keyboard the keys.
#pragma once

#include "screens/widgets/Ui.h"

namespace OstrelKethra::Shared {
class GameClient;
struct ClientVehicle;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

// `vitals` is the panel of health, food and water, which the key help keeps clear of.
void DrawVehicleStatus(const Ui& ui, const GameClient& client, const ClientVehicle& vehicle, const Rect& vitals);

// The key help's line: centred under the status box, and narrowed where it would reach the vitals panel in the
// corner, so that its font shrinks rather than the two overlap.
Rect KeyHelpBox(const Ui& ui, const Rect& vitals);
GuiStyle KeyHelpStyle(const Ui& ui);

// One centred line. The width and the height are in units.
void DrawVehicleLine(const Ui& ui, std::string_view text, float top, Vector2 size, const GuiStyle& style);

}  // namespace OstrelKethra::Client
