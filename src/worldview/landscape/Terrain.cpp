#include "worldview/landscape/Terrain.h"

#include <optional>
#include <utility>

#include "meshes/Models.h"
#include "meshes/art/ArtLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/UploadsLater.h"
#include "shared/core/GameConfig.h"
#include "worldview/landscape/TerrainMaterials.h"

namespace OstrelKethra::Client {

namespace {

// The ground's shape is read from the height field, never from these meshes. Those of the ground far off may not be
// drawn for long.
Renderer* AddChunk(const char* name, Node* parent, MeshShape& shape, const MaterialPtr& material) {
    MeshPtr mesh = Mesh::Create("terrain", std::move(shape.Data), shape.Box);
    mesh->DropCpuCopy();
    UploadsLater::Instance().Add(mesh);
    return MeshRenderer::Create(name, parent, std::move(mesh), material);
}

}  // namespace

TerrainLevels BuildTerrain(Node* parent, std::vector<TerrainBlock> blocks, const ArtLibrary* art,
                           const MaterialPtr& fallback) {
    // With art, each chunk takes the terrain's material for the layers that it shows.
    std::optional<TerrainMaterials> textured;
    if (art && art->Terrain) {
        art->Terrain->SetFloat("_SeaLevel", GameConfig::SeaLevel);
        textured.emplace(art->Terrain);
    }
    const auto materialFor = [&](const MeshShape& shape) -> const MaterialPtr& {
        return textured ? textured->For(shape.Data) : fallback;
    };

    TerrainLevels levels;
    for (TerrainBlock& block : blocks) {
        TerrainLevels::Chunk shown{.Full = AddChunk("Terrain", parent, block.Full, materialFor(block.Full))};
        if (block.Coarse.empty()) continue;
        shown.Area = Rect(HeightField::GridToWorld(block.X0), HeightField::GridToWorld(block.Z0),
                          block.Width * HeightField::Spacing, block.Depth * HeightField::Spacing);
        for (std::size_t level = 0; level < TerrainLevels::Steps.size(); ++level) {
            MeshShape& coarse = block.Coarse[level];
            shown.Coarse[level] = AddChunk("Terrain (far)", parent, coarse, materialFor(coarse));
            shown.Coarse[level]->SetEnabled(false);  // Until the levels are first chosen.
        }
        levels.Add(shown);
    }
    return levels;
}

void BuildSea(Node* parent, const GroundMap& ground, const ArtLibrary* art, const MaterialPtr& water) {
    MeshRenderer::Create("Sea", parent, Models::SeaQuad(), water)->SetShadows(false, false);
    if (!art) return;
    // Half a cell outside the grid, so that each texel's centre lands on its grid point.
    constexpr float Corner = HeightField::GridToWorld(0) - HeightField::Spacing / 2;
    water->SetTexture("_HeightTex", ground.HeightTexture());
    water->SetVector("_HeightRect", {Corner, Corner, 1.0f / (HeightField::Spacing * GroundMap::Res), 0.0f});
}

}  // namespace OstrelKethra::Client
