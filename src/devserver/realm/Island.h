// The world model, put together in the same order as a client puts its own, so that prediction meets the same solids.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "devserver/realm/Beaches.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "shared/world/nodes/NodeSpawn.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::DevServer {

using namespace Shared;

class Island {
public:
    explicit Island(int seed);
    Island(const Island&) = delete;
    Island& operator=(const Island&) = delete;

    const MonumentLayout& Warehouse() const { return Monuments.front(); }
    const MonumentLayout& Showcase() const { return Monuments.back(); }
    bool InMonument(float x, float z, float margin) const;

    Vec3 OnTerrain(float x, float z) const { return {x, Field.Sample(x, z), z}; }
    // The terrain or platform that something let go at `point` comes to rest on.
    Vec3 Below(Vec3 point) const { return {point.X, Collision.GroundHeight(point.X, point.Z, point.Y), point.Z}; }
    // The nearest place around `point` with room for a player.
    Vec3 FreeSpotNear(Vec3 point) const;
    // The nearest ground around `point` that `acceptable` takes, searched as `FreeSpotNear` searches.
    std::optional<Vec3> SpotNear(Vec3 point, const std::function<bool(Vec3 ground)>& acceptable) const;

    HeightField Field;
    CollisionWorld Collision{Field};
    StructureTable Structures{Collision};
    std::vector<MonumentLayout> Monuments;
    std::vector<NodeSpawn> Nodes;  // As first scattered. Their solids are the business of `ResourceNodes`.
    Vec3 Spawn;                    // Where newcomers wake.
    Beaches Shore;

private:
    void AddMonuments();
    void AddShowcaseNodes();
    Vec3 FindSpawn() const;
    std::optional<float> SpawnScore(float x, float z) const;
};

}  // namespace OstrelKethra::DevServer
