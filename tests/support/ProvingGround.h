// One vehicle on terrain of a given shape, for the tests of the simulation.
#pragma once

#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleSim.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared {

struct ProvingGround {
    static constexpr float Level = 10.0f;
    static constexpr float Tick = 0.05f;
    static constexpr int Id = 1;

    explicit ProvingGround(
        VehicleKind kind, const TerrainFunction& shape = [](float, float) { return Level; })
        : Kind(kind),
          Field(shape),
          State(VehicleState::At(0, Field.Sample(0, 0) + VehicleDefs::Get(kind).RideHeight, 0, 0)) {}

    // Returns the hit points lost.
    float Run(float seconds, const VehicleInput& input = {}, bool driven = true) {
        float damage = 0.0f;
        for (int tick = 0; tick < RoundToInt(seconds / Tick); ++tick)
            damage += VehicleSim::Step(State, Kind, input, driven, Tick, World, Id, Met);
        return damage;
    }

    void AddWallAt(float z) { World.Add(Solid::Box(SolidKind::Structure, 7, -20, 20, 0, 30, z, z + 2)); }
    float Height() const { return State.Pos.Y - Level; }

    VehicleKind Kind;
    HeightField Field;
    CollisionWorld World{Field};
    VehicleState State;
    VehicleSim::Contact Met;  // In the last tick.
};

}  // namespace OstrelKethra::Shared
