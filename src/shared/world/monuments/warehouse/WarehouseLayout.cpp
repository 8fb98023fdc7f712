/*
 * Builds the warehouse for one placement, which is stored first because each part reads it from
 * the layout to turn the warehouse's own coordinates into the world's.
 */
#include "shared/world/monuments/warehouse/WarehouseLayout.h"

#include "shared/world/monuments/warehouse/WarehouseKit.h"

namespace OstrelKethra::Shared::WarehouseLayout {
namespace {

constexpr float ApproachRoad = 70.0f;

}  // namespace

MonumentLayout Build(const MonumentPlacement& placement) {
    MonumentLayout layout;
    layout.Place = placement;
    layout.Name = "Склад";
    layout.X0 = placement.X - HalfX;
    layout.X1 = placement.X + HalfX;
    layout.Z0 = placement.Z - HalfZ;
    layout.Z1 = placement.Z + HalfZ;
    layout.ApproachX = placement.X;
    // 38 + 70 = 108 south of the placement, on the gate's side.
    layout.ApproachZ = layout.Z0 - ApproachRoad;

    Kit kit(layout);
    AddPerimeter(kit);
    AddHall(kit);
    AddYard(kit);
    AddWallLamps(kit);
    AddWatchTower(kit);
    AddGuardRoutes(layout);
    AddLootSpots(layout);
    return layout;
}

}  // namespace OstrelKethra::Shared::WarehouseLayout
