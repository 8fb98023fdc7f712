// The truck's storage: the bed's slots, and the fuel tank with its gauge, how long it runs and a button to fill it.
#pragma once

#include <string>

#include "screens/items/BesideSlots.h"
#include "screens/items/SlotCells.h"

namespace OstrelKethra::Shared {
struct ClientVehicle;
class GameClient;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class VehicleTankWindow : public HudPart {
public:
    VehicleTankWindow(const HudContext& context, SlotCells& cells) : HudPart(context), _cells(cells) {}

    // The vehicle, when the container is the storage of a known vehicle with a tank.
    static const ClientVehicle* IsVehicleTankWindow(const GameClient& client, int container);

    // Returns the y below the closing note. The tank stands under the bed while both fit above `bottom`; in a panel
    // too short for that and wide enough (the inventory stacked across a window near square) it stands beside it.
    float Draw(const ClientVehicle& vehicle, const Inventory& inventory, int container, float x, float y, float w,
               float bottom, float side, float gap);

private:
    ControlsPlace TankPlace(int trunkSlots, float y, float w, float bottom, float side, float gap) const;
    float TrunkHeight(int trunkSlots, float w, float side, float gap) const;
    float TankHeight(float side) const;
    float DrawTrunk(const Inventory& inventory, int container, int tank, float x, float y, float w, float side,
                    float gap);
    float DrawTank(const ClientVehicle& vehicle, const Inventory& inventory, int container, int tank, float x, float y,
                   float w, float side);
    void DrawGauge(const ClientVehicle& vehicle, int fuel, float x, float y, float w, float side) const;

    SlotCells& _cells;
};

// How long the fuel lasts at full throttle, or the warning that the tank is empty.
std::string RunningTimeText(float seconds);

}  // namespace OstrelKethra::Client
