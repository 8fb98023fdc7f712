// The yard: the fence and gate, the watch tower, and everything that stands outdoors.
#include <span>

#include "shared/world/monuments/warehouse/WarehouseKit.h"

namespace OstrelKethra::Shared::WarehouseLayout {
namespace {

using enum MonMat;
using Kind = MonFeatureKind;

// Goods left along the fence. Their features are drawn in the material of their boxes.
struct Goods {
    Kind Feature;
    Aabb Bounds;
    MonMat Mat;
    int Dir;
    int Seed;
    int Count = 0;
};

// AddYard puts the forklift between this list and OtherGoods, so joining the two would reorder the
// boxes.
constexpr Goods NorthFenceGoods[] = {
    {Kind::PalletStack, {-24.6f, -23.4f, 0, 1.3f, 35.6f, 36.6f}, Wood, North, 41},
    {Kind::PalletStack, {-23, -21.8f, 0, 0.7f, 35.6f, 36.6f}, Wood, East, 42},
    {Kind::Barrels, {8.4f, 9.6f, 0, 0.9f, 35.4f, 36.6f}, Steel, North, 43, 3},
    {Kind::Spool, {12, 13.3f, 0, 1.2f, 35.3f, 36.6f}, Wood, East, 44},
};

constexpr Goods OtherGoods[] = {
    {Kind::Barrels, {43.6f, 44.8f, 0, 0.9f, -16, -14.8f}, Steel, North, 46, 4},
    {Kind::Barrels, {43.8f, 44.6f, 0, 0.9f, -13.6f, -12.8f}, Steel, North, 47, 1},
    {Kind::Spool, {42.6f, 43.9f, 0, 1.2f, 30, 31.3f}, Wood, North, 48},
    {Kind::Spool, {42.8f, 44.1f, 0, 1.2f, 32, 33.3f}, Wood, East, 49},
    {Kind::BoxPile, {43.4f, 44.6f, 0, 1.7f, 4, 5}, Wood, North, 50},
    {Kind::PalletStack, {43.4f, 44.6f, 0, 1, -26, -25}, Wood, North, 51},
    {Kind::Barrels, {-44.6f, -43.4f, 0, 0.9f, 12, 13.2f}, Steel, North, 52, 3},
    {Kind::Tires, {-44.6f, -43.4f, 0, 1, 28, 29.2f}, Rubber, North, 53},
    {Kind::Spool, {-44.4f, -43.1f, 0, 1.2f, -20, -18.7f}, Wood, East, 54},
    {Kind::PalletStack, {-44.6f, -43.4f, 0, 1.5f, -9, -8}, Wood, East, 55},
    {Kind::PalletStack, {-30.6f, -29.4f, 0, 1.1f, -36.6f, -35.6f}, Wood, North, 56},
    {Kind::Barrels, {-27.6f, -26.4f, 0, 0.9f, -36.7f, -35.5f}, Steel, North, 57, 2},
    {Kind::PalletStack, {29.4f, 30.6f, 0, 1.6f, -36.6f, -35.6f}, Wood, East, 58},
    {Kind::Tires, {32.4f, 33.6f, 0, 1, -36.7f, -35.5f}, Rubber, North, 59},
    {Kind::Barrels, {12, 13.2f, FloorH, FloorH + 0.9f, 22, 23.2f}, Steel, North, 60, 2},  // Indoors.
};

void AddGoods(Kit& kit, std::span<const Goods> list) {
    for (const Goods& goods : list)
        kit.Fixture(goods.Feature, goods.Bounds, goods.Mat, Clutter, {goods.Dir, goods.Seed, goods.Count, goods.Mat});
}

// The three open containers have loot inside, and two of them guard points as well, all set by
// hand in WarehouseRoutes.cpp; moving one of these means moving what it holds.
void AddContainers(Kit& kit) {
    // The height at which an upper container starts. The one at {31, -12.6} sits 1 further east
    // than the one below it; the other pair shares a centre.
    constexpr float Stacked = 2.59f;
    kit.Container({-37, -20}, 0, AlongZ, ContainerRed, Shut, 1);
    kit.Container({-37, -20}, Stacked, AlongZ, ContainerBlue, Shut, 2);
    kit.Container({-37, -11}, 0, AlongZ, ContainerGreen, North, 3);
    kit.Container({30, -18}, 0, AlongX, ContainerBlue, West, 4);
    kit.Container({30, -12.6f}, 0, AlongX, ContainerGrey, Shut, 5);
    kit.Container({31, -12.6f}, Stacked, AlongX, ContainerRed, Shut, 6);
    kit.Container({-14, 31.2f}, 0, AlongX, ContainerGreen, Shut, 7);
    kit.Container({24, 20}, 0, AlongZ, ContainerGrey, Shut, 8);
    kit.Container({33, 20}, 0, AlongZ, ContainerRed, South, 9);
    kit.Container({-38, 22}, 0, AlongZ, ContainerBlue, Shut, 10);
}

// A chicane behind the gate, more barriers about the yard, and the gate guard's nest.
void AddDefences(Kit& kit) {
    // The first two stand on either side of x 0 and 5 apart in z, so the way in from the gate
    // bends between them, past the guards' chicane point.
    for (const PlanVec centre : {PlanVec{-3, -26}, {4, -21}, {-6, -16}, {14, -6}, {-16, -18}})
        kit.Barrier(centre, AlongX);
    kit.Barrier({26, -24}, AlongZ);
    // Adding this one to the loop above would put it before the barrier at {26, -24} and so change
    // the order of the boxes.
    kit.Barrier({-12, -6}, AlongX);

    // Two boxes make an L, closed to the south and west: 3.2 wide along the south, then 2 more up
    // the west side from z -30.6. One feature spans both, as the boxes themselves are hidden.
    kit.Box({-9.4f, -6.2f, 0, 1.1f, -31.4f, -30.6f}, Sandbag, Clutter);
    kit.Box({-9.4f, -8.6f, 0, 1.1f, -30.6f, -28.6f}, Sandbag, Clutter);
    kit.Feature(Kind::Sandbags, {-9.4f, -6.2f, 0, 1.1f, -31.4f, -28.6f}, {.Dir = South, .Seed = 1});
}

void AddClutter(Kit& kit) {
    kit.Fixture(Kind::Spool, {8, 9.3f, 0, 1.2f, -10, -8.7f}, Wood, Clutter, {.Seed = 2});
    // The box is 0.1 smaller on each side than the feature that draws the barrels, so the two are
    // added separately; Fixture would give both the same bounds.
    kit.Box({-33.5f, -32.3f, 0, 0.9f, -4, -2.8f}, Steel, Clutter);
    kit.Feature(Kind::Barrels, {-33.6f, -32.2f, 0, 0.9f, -4.1f, -2.7f}, {.Seed = 5, .Count = 3});
    kit.Fixture(Kind::Tires, {18, 19.2f, 0, 1, 3, 4.4f}, Rubber, Clutter, {.Seed = 4});
    kit.Fixture(Kind::PalletStack, {19, 20.2f, 0, 1.4f, -1, 0.2f}, Wood, Clutter, {.Seed = 21});
    kit.Fixture(Kind::PalletStack, {-18.6f, -17.4f, 0, 1, -20, -19}, Wood, Clutter, {.Dir = East, .Seed = 22});
    kit.Fixture(Kind::BoxPile, {35.4f, 36.6f, 0, 1.7f, 30, 31}, Wood, Clutter, {.Seed = 23});

    kit.Car({35, -5}, AlongX, ContainerBlue, 31);
    kit.Car({18, 14}, AlongZ, ContainerRed, 32);
    kit.Truck({-33.2f, -27.5f}, AlongZ, Paint, 33);
}

void AddLampPosts(Kit& kit) {
    struct Post {
        float X, Z;
        int Dir;
    };
    // Each lamp faces away from a fence it stands near, into the yard.
    constexpr Post Posts[] = {{-20, -30, North},   {20, -30, North},   {-44, 0, East},        {43.5f, 0, West},
                              {-20, 36.5f, South}, {24, 36.5f, South}, {43.5f, -35.5f, West}, {-44, 35.5f, East}};
    constexpr float HalfPole = 0.12f;
    // The seed comes from the place: {-20, -30} gives -50, so moving a post can also change its
    // seed.
    for (const auto& [x, z, dir] : Posts)
        kit.Fixture(Kind::Lamp, {x - HalfPole, x + HalfPole, 0, 8, z - HalfPole, z + HalfPole}, Steel, Hidden,
                    {.Dir = dir, .Seed = ToInt(x + z)});
}

}  // namespace

// The fence has a gate in the south, pushed open, and a breach in the east.
void AddPerimeter(Kit& kit) {
    kit.Box({-HalfX, HalfX, -0.2f, -0.03f, -HalfZ, HalfZ}, Asphalt, Visual);
    // The south side stops at x -5 and 5 for the gate, and the east side has a gap of 3, from z 8
    // to 11, for the breach. The guards' eastBreach point is level with the middle of that gap, at
    // z 9.5.
    kit.Fence({-HalfX, -HalfZ}, {-5, -HalfZ}, 1);
    kit.Fence({5, -HalfZ}, {HalfX, -HalfZ}, 2);
    kit.Fence({-HalfX, HalfZ}, {HalfX, HalfZ}, 3);
    kit.Fence({-HalfX, -HalfZ}, {-HalfX, HalfZ}, 4);
    kit.Fence({HalfX, -HalfZ}, {HalfX, 8}, 5);
    kit.Fence({HalfX, 11}, {HalfX, HalfZ}, 6);
    // Only a feature, without a box, so the debris does not block the breach.
    kit.Feature(Kind::Debris, {44.5f, 48.5f, 0, 0.4f, 8, 11}, {.Seed = 7});

    // The open leaf stands just inside the fence line and east of the opening, so its box leaves
    // the way in free.
    kit.Fixture(Kind::Gate, {5.3f, 14.5f, 0, 2.6f, -37.75f, -37.65f}, Steel, Hidden | SeeThrough);
    kit.Box({-5.4f, -4.9f, 0, 3.2f, -38.25f, -37.75f}, Concrete);
    kit.Box({4.9f, 5.4f, 0, 3.2f, -38.25f, -37.75f}, Concrete);
}

void AddYard(Kit& kit) {
    AddContainers(kit);
    AddDefences(kit);
    AddClutter(kit);
    AddLampPosts(kit);
    kit.Fixture(Kind::Rack, {-38, -27, 0, 4.2f, 35, 37.2f}, Steel, Hidden, {.Seed = 7});
    AddGoods(kit, NorthFenceGoods);
    kit.Fixture(Kind::Forklift, {43, 44.6f, 0, 2.1f, 24, 26.6f}, Paint, Hidden,
                {.Dir = South, .Seed = 45, .Mat = Paint});
    AddGoods(kit, OtherGoods);
}

void AddWatchTower(Kit& kit) {
    constexpr PlanRect Deck{10.5f, 13.5f, -27.5f, -24.5f};
    constexpr float Underside = 5.8f;
    constexpr float ParapetTop = 7.05f;
    constexpr float RoofTop = 8.55f;
    constexpr float Leg = 0.2f;
    constexpr float StairsZ = -25.5f;

    kit.Box({Deck.X0, Deck.X1, Underside, TowerTop, Deck.Z0, Deck.Z1}, Grate, Walkable);
    // The far legs start at z -24.7 and x 13.3 so that, 0.2 thick, they end flush with the deck's
    // edges at -24.5 and 13.5.
    for (const float z : {Deck.Z0, -24.7f}) {
        for (const float x : {Deck.X0, 13.3f}) kit.Box({x, x + Leg, 0, Underside, z, z + Leg}, Steel);
    }
    kit.Stairs({Deck.X1, 20.7f, StairsZ, Deck.Z1}, 0, TowerTop, West);

    kit.Box({Deck.X0, Deck.X1, TowerTop, ParapetTop, Deck.Z0, -27.45f}, Paint);
    kit.Box({Deck.X0, Deck.X1, TowerTop, ParapetTop, -24.55f, Deck.Z1}, Paint);
    kit.Box({Deck.X0, 10.55f, TowerTop, ParapetTop, Deck.Z0, Deck.Z1}, Paint);
    // The east side stops at z -25.5, where the stairs begin, and so leaves a way 1 wide onto the
    // deck; a full-length parapet would shut off the stairs.
    kit.Box({13.45f, Deck.X1, TowerTop, ParapetTop, Deck.Z0, StairsZ}, Paint);
    // Reaches 0.3 past the deck on all sides, with its underside 2.4 above the deck.
    kit.Box({10.2f, 13.8f, 8.4f, RoofTop, -27.8f, -24.2f}, Roof, Walkable | Hidden);
    kit.Feature(Kind::Tower, {Deck.X0, Deck.X1, 0, RoofTop, Deck.Z0, Deck.Z1}, {.Dir = West});
}

}  // namespace OstrelKethra::Shared::WarehouseLayout
