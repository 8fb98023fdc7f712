// The fuel tank: one more slot after the truck's bed in its storage container, which takes nothing but fuel.
#pragma once

#include "shared/core/ItemStack.h"
#include "shared/vehicles/TruckSim.h"

namespace OstrelKethra::Shared {

class Inventory;

namespace VehicleFuel {

inline constexpr ItemId Fuel = TruckSim::Fuel;

bool HasTank(VehicleKind kind);
int TankSlots(VehicleKind kind);
int ContainerSlots(VehicleKind kind);
// -1 for a kind without a tank.
int TankSlot(VehicleKind kind);
bool IsTankSlot(VehicleKind kind, int slot);
bool Accepts(VehicleKind kind, int slot, ItemId item);

// `storage` may be null.
int InTank(const Inventory* storage, VehicleKind kind);
bool TakeOne(Inventory& storage, VehicleKind kind);
// Adds a stack, fuel to the tank first and nothing else to it at all. Returns how many did not fit.
int AddRouted(Inventory& storage, VehicleKind kind, const ItemStack& stack);
// Fills the tank from the fuel lying in the bed. Returns how many were moved.
int MigrateTrunkFuel(Inventory& storage, VehicleKind kind);

// `burningSeconds` is what is left of the item being burnt.
float Seconds(int items, float burningSeconds);
float Gauge(int items, float burningSeconds);

}  // namespace VehicleFuel
}  // namespace OstrelKethra::Shared
