/*
 * Routes fuel between a vehicle's bed and its tank and turns item counts into burning time. The
 * tank's index equals the number of bed slots, so bed slots run from 0 up to it. Adding and
 * migrating both go through `Pour`, which alone fills the tank, and whatever indexes the tank asks
 * `HasSlot` first, directly or through `InTank`.
 */
#include "shared/vehicles/VehicleFuel.h"

#include <utility>

#include "base/Math.h"
#include "shared/core/Inventory.h"
#include "shared/core/Items.h"
#include "shared/vehicles/VehicleDefs.h"

namespace OstrelKethra::Shared::VehicleFuel {
namespace {

int Capacity() {
    return Items::Get(Fuel).Stack;
}

// Returns how many of `count` went in.
int Pour(ItemStack& tank, int count) {
    // Anything but fuel in the tank blocks pouring and is left as it is. With a capacity of 20 and
    // 15 inside, a count of 8 pours 5 and leaves 3 to the caller.
    if (!tank.IsEmpty() && tank.Item != Fuel) return 0;
    const int level = tank.IsEmpty() ? 0 : tank.Count;
    const int poured = Min(count, Capacity() - level);
    if (poured < 1) return 0;
    tank = {Fuel, level + poured};
    return poured;
}

}  // namespace

bool HasTank(VehicleKind kind) {
    return kind == VehicleKind::Truck;
}

int TankSlots(VehicleKind kind) {
    return HasTank(kind) ? 1 : 0;
}

int ContainerSlots(VehicleKind kind) {
    return VehicleDefs::SlotsOf(kind) + TankSlots(kind);
}

int TankSlot(VehicleKind kind) {
    return HasTank(kind) ? VehicleDefs::SlotsOf(kind) : -1;
}

bool IsTankSlot(VehicleKind kind, int slot) {
    return slot >= 0 && slot == TankSlot(kind);
}

bool Accepts(VehicleKind kind, int slot, ItemId item) {
    // `None` passes everywhere, so the tank slot can also be emptied.
    return item == ItemId::None || item == Fuel || !IsTankSlot(kind, slot);
}

int InTank(const Inventory* storage, VehicleKind kind) {
    if (!storage || !storage->HasSlot(TankSlot(kind))) return 0;
    const ItemStack& tank = storage->Slots[TankSlot(kind)];
    return tank.Holds(Fuel) ? tank.Count : 0;
}

bool TakeOne(Inventory& storage, VehicleKind kind) {
    if (InTank(&storage, kind) < 1) return false;
    storage.Slots[TankSlot(kind)].Take(1);
    return true;
}

int AddRouted(Inventory& storage, VehicleKind kind, const ItemStack& stack) {
    if (stack.IsEmpty()) return 0;
    if (!storage.HasSlot(TankSlot(kind))) return storage.AddStack(stack);

    ItemStack& tank = storage.Slots[TankSlot(kind)];
    ItemStack rest = stack;
    if (rest.Item == Fuel) rest.Count -= Pour(tank, rest.Count);
    if (rest.IsEmpty()) return 0;

    // While the tank looks full, nothing joins it or lands in it.
    const ItemStack content = std::exchange(tank, {Fuel, Capacity()});
    const int leftover = storage.AddStack(rest);
    // The real content has to return before the function does, or the container would keep a full
    // tank that nobody filled.
    tank = content;
    return leftover;
}

int MigrateTrunkFuel(Inventory& storage, VehicleKind kind) {
    const int tankSlot = TankSlot(kind);
    if (!storage.HasSlot(tankSlot)) return 0;
    int moved = 0;
    for (int slot = 0; slot < tankSlot; ++slot) {
        ItemStack& stack = storage.Slots[slot];
        // `Pour` runs before `Take`, so a bed stack loses exactly what the tank gained, and
        // nothing once it is full.
        if (stack.Holds(Fuel)) moved += stack.Take(Pour(storage.Slots[tankSlot], stack.Count));
    }
    return moved;
}

float Seconds(int items, float burningSeconds) {
    return static_cast<float>(items) * TruckSim::FuelSecondsPerItem + Max(0.0f, burningSeconds);
}

// The extra item in the divisor is the one being burnt, so a full stack plus a fresh item reads
// exactly 1.
float Gauge(int items, float burningSeconds) {
    return Clamp01(Seconds(items, burningSeconds) /
                   (static_cast<float>(Capacity() + 1) * TruckSim::FuelSecondsPerItem));
}

}  // namespace OstrelKethra::Shared::VehicleFuel
