// What a seated player is shown: the vehicle's speed and state, and with a keyboard the keys.
#pragma once

#include "screens/widgets/Ui.h"

namespace OstrelKethra::Shared {
class GameClient;
struct ClientVehicle;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

// `vitals` is the panel of health, food and water, which the key help keeps clear of. In the seat view the bottom of
// the screen is the vehicle's own dash, so there the status box stands at the top.
void DrawVehicleStatus(const Ui& ui, const GameClient& client, const ClientVehicle& vehicle, const Rect& vitals,
                       bool seatView);

// The status box is centred on the screen, and moves left on screens too narrow for it beside the vitals panel in the
// corner. The key help's line is centred under it, and narrowed where it would reach that panel, so that its font
// shrinks rather than the two overlap.
Rect StatusBox(const Ui& ui, const Rect& vitals);
Rect SeatViewStatusBox(const Ui& ui, const Rect& vitals);
Rect KeyHelpBox(const Ui& ui, const Rect& vitals);
GuiStyle KeyHelpStyle(const Ui& ui);

// The key help as it is drawn: one line in the key help's box, or, where one line would shrink below a legible size,
// two lines split between two keys, in a box twice as tall that reaches up to the status box. `Second` is empty for
// one line; both are parts of the text given.
struct KeyHelpLines {
    std::string_view First, Second;
    int FontSize = 0;
    Rect Box;
};
KeyHelpLines FitKeyHelp(const Ui& ui, const Rect& vitals, std::string_view help);

// One centred line. The width and the height are in units.
void DrawVehicleLine(const Ui& ui, std::string_view text, float top, Vector2 size, const GuiStyle& style);

}  // namespace OstrelKethra::Client
