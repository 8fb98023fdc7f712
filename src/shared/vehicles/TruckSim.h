// The truck: its geometry, which follows from the wreck it is restored from, and its fuel and repair rules.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "shared/core/ItemCost.h"
#include "shared/vehicles/CarTuning.h"
#include "shared/vehicles/VehicleDef.h"

namespace OstrelKethra::Shared::TruckSim {

inline constexpr float Mass = 1800.0f;
inline constexpr float RideHeight = 0.95f;
inline constexpr float MaxSpeed = 13.5199986f;

inline constexpr ItemId Fuel = ItemId::LowGradeFuel;
inline constexpr float FuelSecondsPerItem = 10.0f;
inline constexpr float IdleBurn = 0.1f;  // A share of the burn at full throttle.

inline constexpr std::uint8_t StatusBroken = 1;
inline constexpr std::uint8_t StatusNoFuel = 2;

// What a broken truck needs brought to it.
inline constexpr std::array<ItemCost, 5> Repair{{{ItemId::WheelSet, 1},
                                                 {ItemId::EnginePart, 2},
                                                 {ItemId::CarBattery, 1},
                                                 {ItemId::Scrap, 40},
                                                 {ItemId::MetalFragments, 150}}};

const CarTuning& Tuning();
const VehicleDef& Def();

// Where, along the wreck model, the truck's origin is: halfway between the axles.
float AxleZ();
// A wheel's mount in vehicle space: front left, front right, rear left, rear right.
Vec3 Wheel(int index);
float Front();
float Back();
// Where the model's own origin sits in vehicle space.
Vec3 ModelOffset();

// The seconds of fuel used in `dt`.
float Burn(float throttle, float dt);
bool EngineRuns(std::uint8_t status);
// `brought` holds a count for each entry of `Repair`; what it lacks counts as 0.
int Missing(int index, std::span<const int> brought);
bool Repaired(std::span<const int> brought);

}  // namespace OstrelKethra::Shared::TruckSim
