// The terrain's material, and a copy of it for the chunks without rock.
#pragma once

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// Whether any vertex of a chunk of terrain gives rock a share: the vertex colour's blue.
bool HasRock(const MeshData& chunk);

// Where no vertex of a chunk gives rock a share, its weight is zero at every pixel between them, and the chunk draws
// the same picture without reading the rock's texture: on a renderer that draws on the processor, each texture read of
// every pixel counts, and most chunks have no rock. Each copy of the material takes a program of its own, so the other
// layers, which most chunks show, are read everywhere.
class TerrainMaterials {
public:
    explicit TerrainMaterials(MaterialPtr full) : _full(std::move(full)) {}

    // The material that draws the chunk: the full one, or one copy for all chunks without rock.
    const MaterialPtr& For(const MeshData& chunk);

private:
    MaterialPtr _full;
    MaterialPtr _rockless;
};

}  // namespace OstrelKethra::Client
