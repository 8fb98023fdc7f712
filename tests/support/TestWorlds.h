// Worlds for the engine-free tests and benchmarks: bare terrain, and a whole island.
#pragma once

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
