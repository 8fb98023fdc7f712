// The parts that the warehouse is put together from. Each appends to a layout, moving the warehouse's own
// coordinates to the placement. The order of the boxes decides ties in collision, so it must be the server's.
#pragma once

#include "shared/world/monuments/warehouse/WarehouseLayout.h"

namespace OstrelKethra::Shared::WarehouseLayout {

inline constexpr float DeckH = FloorH + CatwalkH;

// Directions, as MonFeature::Dir counts them.
inline constexpr int North = 0, East = 1, South = 2, West = 3;
inline constexpr int AlongZ = 0, AlongX = 1;
inline constexpr int Shut = -1;  // In place of the direction of a container's open end.

// The flags of a MonBox.
enum BoxFlags : unsigned {
    Plain = 0,
    Walkable = 1,
    Visual = 2,
    Hidden = 4,
    SeeThrough = 8,
    LowStep = 16,
    Clutter = Walkable | Hidden | LowStep,  // Drawn by its feature, and low enough to jump onto.
};

// The fields of a MonFeature that say how it looks.
struct Look {
    int Dir = 0;
    int Seed = 0;
    int Count = 0;
    MonMat Mat = MonMat::Steel;
    float A = 0.0f;
};

class Kit {
public:
    explicit Kit(MonumentLayout& layout) : _layout(layout) {}

    void Box(const Aabb& bounds, MonMat mat, unsigned flags = Plain);
    void Feature(MonFeatureKind kind, const Aabb& bounds, const Look& look = {});
    // A box and the feature that draws it.
    void Fixture(MonFeatureKind kind, const Aabb& bounds, MonMat mat, unsigned flags, const Look& look = {});

    // Both run along an axis, from the lower coordinate to the higher.
    void Fence(PlanVec from, PlanVec to, int seed);
    void Rail(PlanVec from, PlanVec to, float y);
    void Stairs(const PlanRect& area, float y0, float y1, int risingTo);
    void Container(PlanVec centre, float y, int lie, MonMat colour, int openEnd, int seed);
    void Barrier(PlanVec centre, int lie);
    // Parked vehicles are only dressing.
    void Car(PlanVec centre, int lie, MonMat paint, int seed);
    void Truck(PlanVec centre, int lie, MonMat paint, int seed);
    void WallLamp(float x, float y, float z, int facing, bool lit);

private:
    Aabb ToWorld(const Aabb& bounds) const { return bounds.Moved(_layout.Place.X, _layout.Place.Y, _layout.Place.Z); }
    void OpenContainer(const Aabb& shell, int lie, MonMat colour, int openEnd);

    MonumentLayout& _layout;
};

// WarehouseHall.cpp
void AddHall(Kit& kit);
void AddWallLamps(Kit& kit);
// WarehouseYard.cpp
void AddPerimeter(Kit& kit);
void AddYard(Kit& kit);
void AddWatchTower(Kit& kit);
// WarehouseRoutes.cpp
void AddGuardRoutes(MonumentLayout& layout);
void AddLootSpots(MonumentLayout& layout);

}  // namespace OstrelKethra::Shared::WarehouseLayout
