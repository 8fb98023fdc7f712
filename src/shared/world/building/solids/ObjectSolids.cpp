// The solids of everything that is not part of a building: deployables, world loot and wrecks.
#include "shared/loot/Loot.h"
#include "shared/world/building/solids/SolidFamilies.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Shared::Build {
namespace {

constexpr float ClimbableHeight = 1.2f;  // Lower loot can be stood on.
constexpr float PickupMargin = 0.04f;    // Makes small pickups easier to aim at.

// A box that stands centred on the object's position.
SolidPtr Body(const Structure& object, float halfWidth, float halfDepth, float height) {
    return FacingBox(object, {-halfWidth, halfWidth, -halfDepth, halfDepth}, {0.0f, height});
}

// Only the top is marked as a platform. The legs end at its underside, and the panel and the vice
// start at its surface, so the parts touch without overlapping.
SolidList WorkbenchSolids(const Structure& bench) {
    constexpr float Underside = 0.82f;
    constexpr float Surface = 0.916f;
    constexpr float LegHalf = 0.05f;
    SolidList solids = {LowPlatform(FacingBox(bench, {-0.8f, 0.8f, -0.45f, 0.45f}, {Underside, Surface}))};
    // The legs reach 0.77 sideways and 0.42 forward, which keeps them just inside the top's 0.8 by
    // 0.45.
    for (const float forward : {-0.37f, 0.37f}) {
        for (const float right : {-0.72f, 0.72f}) {
            solids.push_back(FacingBox(bench, {right - LegHalf, right + LegHalf, forward - LegHalf, forward + LegHalf},
                                       {0.0f, Underside}));
        }
    }
    const SolidPtr backPanel = FacingBox(bench, {-0.79f, 0.79f, -0.45f, -0.295f}, {Surface, 1.85f});
    // Juts out past the front edge of the top, from 0.45 to 0.72.
    const SolidPtr vice = FacingBox(bench, {-0.65f, -0.39f, 0.26f, 0.72f}, {Surface, 1.06f});
    solids.insert(solids.end(), {backPanel, vice});
    return solids;
}

// A round body takes its diameter from the width and ignores the depth. A height of exactly 1.2 no
// longer counts as climbable.
SolidPtr LootBody(const Structure& loot, LootSize size) {
    const bool round =
        Loot::IsBarrel(loot.Kind) || loot.Kind == StructureKind::ScrapDrum || loot.Kind == StructureKind::TireStack;
    const SolidPtr body = round ? Solid::Cylinder(SolidKind::Structure, loot.Id, loot.X, loot.Z, size.Width * 0.5f,
                                                  loot.Y, loot.Y + size.Height)
                                : Body(loot, size.Width * 0.5f, size.Depth * 0.5f, size.Height);
    return size.Height < ClimbableHeight ? LowPlatform(body) : body;
}

SolidList LootSolids(const Structure& loot) {
    const LootSize size = Loot::Size(loot.Kind);
    const float front = size.Depth * 0.5f;
    switch (loot.Kind) {
        case StructureKind::Recycler:
            // The second box sticks out 0.18 from the front face and moves with the depth of the
            // body.
            return {LootBody(loot, size), FacingBox(loot, {-0.1f, 0.6f, front, front + 0.18f}, {0.45f, 0.8f})};
        case StructureKind::FoodCrate:
            // The small box rests on the crate's lid, so its heights start at the crate's own.
            return {LootBody(loot, size),
                    FacingBox(loot, {0.06f, 0.39f, -0.21f, 0.05f}, {size.Height, size.Height + 0.19f})};
        case StructureKind::ScrapSheets:
            // The width is written out here because the pile is not centred: it reaches 0.81 to
            // one side and 0.7 to the other. Only depth and height come from the size.
            return {LowPlatform(FacingBox(loot, {-0.81f, 0.7f, -front, front}, {0.0f, size.Height}))};
        // Made a low platform directly, without the height test in `LootBody`.
        case StructureKind::Smelter: return {LowPlatform(Body(loot, size.Width * 0.5f, front, size.Height))};
        case StructureKind::Strongbox:
        case StructureKind::BlueFuelCan:
            // The margin is added to both halves, so the box grows by 0.08 in width and depth but
            // by 0.04 in height, as its foot stays on the ground.
            return {Body(loot, size.Width * 0.5f + PickupMargin, front + PickupMargin, size.Height + PickupMargin)};
        default: return {LootBody(loot, size)};
    }
}

// The box's X becomes right and its Z forward, with Y counted from the wreck's own height, so the
// shape turns with the wreck.
SolidPtr CarFrameBox(const Structure& wreck, const Aabb& box) {
    return FacingBox(wreck, {box.X0, box.X1, box.Z0, box.Z1}, {box.Y0, box.Y1});
}

SolidList WreckBodySolids(const Structure& wreck) {
    SolidList solids;
    for (const WreckBox& box : Wrecks::Shape(wreck.Variant).Boxes) {
        // Both tests must hold. A box from 0.0 to 0.8 is a low step, but one from 0.5 to 0.8 hangs
        // clear of the ground and is only a platform.
        const bool lowAndGrounded = box.Y1 <= 1.0f && box.Y0 <= 0.01f;
        solids.push_back(lowAndGrounded ? LowPlatform(CarFrameBox(wreck, box)) : Platform(CarFrameBox(wreck, box)));
    }
    return solids;
}

// A part is only there to be aimed at. Its `Level` tells which of a wreck's stashes it is.
SolidPtr WreckPartSolid(const Structure& part) {
    const auto layout = Wrecks::Layout(part.Variant, part.Kind, part.Level, part.Open);
    // A part without a layout still gets a cube of 0.1, so there is something to aim at.
    return Passable(layout ? CarFrameBox(part, layout->Extents) : Body(part, 0.05f, 0.05f, 0.1f));
}

}  // namespace

// Sizes passed to `Body` are half width, half depth and full height. A kind that no case or family
// claims gets a block 1 by 1 and 0.4 high, so the list is not left empty.
SolidList ObjectSolids(const Structure& object) {
    switch (object.Kind) {
        case StructureKind::Box: return {LowPlatform(Body(object, 0.45f, 0.25f, 0.45f))};
        case StructureKind::LargeBox: return {LowPlatform(Body(object, 0.75f, 0.5f, 0.6f))};
        case StructureKind::Cupboard: return {Body(object, 0.375f, 0.25f, 1.85f)};
        case StructureKind::Furnace: return {Body(object, 0.5f, 0.31f, 1.45f)};
        case StructureKind::Turret: return {Body(object, 0.3f, 0.3f, 0.8f)};
        case StructureKind::Grave: return {Body(object, 0.33f, 0.19f, 0.82f)};
        case StructureKind::ItemSack: return {Passable(Body(object, 0.25f, 0.25f, 0.35f))};
        case StructureKind::Workbench1:
        case StructureKind::Workbench2:
        case StructureKind::Workbench3: return WorkbenchSolids(object);
        case StructureKind::WreckCar: return WreckBodySolids(object);
        default: break;
    }
    // The wreck's body has already returned from the switch, so any other wreck kind is handled as
    // a part.
    if (Wrecks::IsWreck(object.Kind)) return {WreckPartSolid(object)};
    if (Loot::IsWorldLoot(object.Kind)) return LootSolids(object);
    return {Body(object, 0.5f, 0.5f, 0.4f)};
}

}  // namespace OstrelKethra::Shared::Build
