// Worlds for the engine-free tests and benchmarks: bare terrain, and a whole island.
#pragma once

#include <cmath>
#include <vector>

#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/monuments/Monuments.h"
#include "shared/world/ruins/Ruins.h"
#include "shared/world/scenery/Scenery.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared {

inline constexpr int32_t ReferenceSeed = 12345;

// Bare terrain of a given shape with an empty collision world over it.
struct BareWorld {
    explicit BareWorld(const TerrainFunction& shape) : Field(shape) {}
    explicit BareWorld(float height = 0.0f) : BareWorld([height](float, float) { return height; }) {}

    SolidPtr Add(SolidPtr solid) {
        World.Add(solid);
        return solid;
    }

    SolidPtr AddBox(const Aabb& box) {
        return Add(Solid::Box(SolidKind::Structure, 1, box.X0, box.X1, box.Y0, box.Y1, box.Z0, box.Z1));
    }

    HeightField Field;
    CollisionWorld World{Field};
};

// The flank of a rock as wide as a hill, its top to the north. A dome steepens as it falls away from its top: `south`
// metres south of the origin the flank lies at height 0 and rises `rise` metres a metre, and over a few metres round
// there its slope hardly changes.
inline SolidPtr RockFlank(float rise, float south = 0.0f) {
    constexpr float Radius = 1500.0f;
    constexpr float Outward = 0.5f;  // Of the radius, from the rock's axis to that point.
    const float upright = std::sqrt(1.0f - Outward * Outward);
    // The flank's slope there is outward x height / radius / upright.
    const float height = rise * upright / Outward * Radius;
    const float base = -height * upright;
    return Solid::Rock(SolidKind::Prop, 1, 0.0f, Outward * Radius - south, Radius, base, base + height);
}

// A generated island with the solids of its ruins and scenery.
struct Island {
    explicit Island(int32_t seed = ReferenceSeed) : Field(seed) {
        Ruins::AddSolids(Field, World);
        Scenery::AddSolids(Field, World);
    }

    void Install(const MonumentPlacement& placement) {
        Layouts.push_back(Monuments::Install(placement, static_cast<int>(Layouts.size()), Field, World));
    }

    HeightField Field;
    CollisionWorld World{Field};
    std::vector<MonumentLayout> Layouts;
};

}  // namespace OstrelKethra::Shared
