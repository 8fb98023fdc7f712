// The collision side of the scenery: a dome or a ridge fitted to each solid prop's model box.
#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "shared/world/ruins/Ruin.h"
#include "shared/world/scenery/Scenery.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared::Scenery {
namespace {

constexpr float ShortestRidge = 0.035f;  // Anything rounder is a plain dome.
constexpr float MonumentClearance = 16.0f;

// Carries the model's box into the world by the prop's yaw and scale. Roll is not taken into
// account.
SolidPtr FitSolid(const SceneryProp& prop) {
    const ModelBox box = BoxOf(prop.Kind, prop.Model);
    const float angle = (prop.Yaw * Pi) / 180.0f;
    const PlanVec modelX{std::cos(angle), -std::sin(angle)};
    const PlanVec modelZ{std::sin(angle), std::cos(angle)};
    // The box's centre can lie off the model's origin, so its offset is turned and scaled before
    // it is added.
    const PlanVec centre = PlanVec{prop.X, prop.Z} + (modelX * box.CX + modelZ * box.CZ) * prop.Scale;
    const float y0 = prop.Y + (box.CY - box.EY) * prop.Scale;
    const float y1 = (box.EY + box.EY) * prop.Scale + y0;

    const float longer = Max(box.EX, box.EZ);
    const float shorter = Min(box.EX, box.EZ);
    // What the length has over the width; with the ridge's radius added it makes the full half
    // extent. The first boulder at scale 1 has 0.9153 - 0.6404 = 0.2749. Scale matters: the fifth
    // has 0.0809 at scale 1, a ridge, but 0.032 at 0.4, a dome.
    const float halfLength = (longer - shorter) * prop.Scale;
    if (halfLength < ShortestRidge)
        return Solid::Rock(SolidKind::Prop, 0, centre.X, centre.Z, longer * prop.Scale, y0, y1);
    const PlanVec axis = box.EX < box.EZ ? modelZ : modelX;
    return Solid::Ridge(SolidKind::Prop, 0, centre.X, centre.Z, axis.X, axis.Z, halfLength, shorter * prop.Scale, y0,
                        y1);
}

}  // namespace

std::span<const ModelBox> ModelsOf(SceneryKind kind) {
    switch (kind) {
        case SceneryKind::Fern: return Ferns;
        case SceneryKind::Sapling: return Saplings;
        case SceneryKind::Stump: return {&Stump, 1};
        case SceneryKind::Boulder: return Boulders;
        // Both trunk kinds share these models. A new kind without a case would land here too.
        default: return DeadTrunks;
    }
}

ModelBox BoxOf(SceneryKind kind, int model) {
    const std::span<const ModelBox> models = ModelsOf(kind);
    return models[static_cast<size_t>(std::clamp(model, 0, static_cast<int>(models.size()) - 1))];
}

std::vector<SolidPtr> Solids(const SceneryProp& prop) {
    if (!prop.Solid()) return {};
    SolidPtr solid = FitSolid(prop);
    solid->Tag = static_cast<uint8_t>(prop.Kind == SceneryKind::Boulder ? PropMat::Rock : PropMat::Log);
    return {std::move(solid)};
}

// With no solids this is Aabb::Empty(), so check the list before using the result as a place.
Aabb Bounds(std::span<const SolidPtr> solids) {
    Aabb bounds = Aabb::Empty();
    for (const SolidPtr& solid : solids) {
        bounds.Include(solid->X0, solid->Y0, solid->Z0);
        bounds.Include(solid->X1, solid->Y1, solid->Z1);
    }
    return bounds;
}

void AddSolids(HeightField& field, CollisionWorld& world) {
    for (SceneryProp& prop : field.Scenery()) {
        for (const SolidPtr& solid : Solids(prop)) {
            world.Add(solid);
            // Kept with the prop, because RemoveUnder must hand the world these same solids.
            prop.Added.push_back(solid);
        }
    }
}

int RemoveUnder(HeightField& field, CollisionWorld* world, const MonumentLayout& monument) {
    // The test also takes the solids out of the world, which works because erase_if calls it
    // exactly once for each prop. It goes by the prop's position, not its extent.
    return static_cast<int>(std::erase_if(field.Scenery(), [&](const SceneryProp& prop) {
        if (!monument.Contains(prop.X, prop.Z, MonumentClearance)) return false;
        if (world) {
            for (const SolidPtr& solid : prop.Added) world->Remove(solid);
        }
        return true;
    }));
}

}  // namespace OstrelKethra::Shared::Scenery
