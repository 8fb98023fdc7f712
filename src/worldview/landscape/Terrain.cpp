#include "worldview/landscape/Terrain.h"

#include "meshes/Models.h"
#include "meshes/art/ArtLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace OstrelKethra::Client {

namespace {

// The ground's shape is read from the height field, never from these meshes.
Renderer* AddChunk(const char* name, Node* parent, MeshPtr mesh, const MaterialPtr& material) {
    mesh->DropCpuCopy();
    return MeshRenderer::Create(name, parent, std::move(mesh), material);
}

}  // namespace

TerrainLevels BuildTerrain(Node* parent, const GroundMap& ground, const ArtLibrary* art, const MaterialPtr& fallback,
                           bool coarseFar) {
    const bool textured = art && art->Terrain;
    if (textured) art->Terrain->SetFloat("_SeaLevel", 0.0f);
    const MaterialPtr& material = textured ? art->Terrain : fallback;

    TerrainLevels levels;
    constexpr int Cells = GroundMap::Res - 1;
    for (int z0 = 0; z0 < Cells; z0 += TerrainChunkCells) {
        for (int x0 = 0; x0 < Cells; x0 += TerrainChunkCells) {
            const int width = Min(TerrainChunkCells, Cells - x0), depth = Min(TerrainChunkCells, Cells - z0);
            MeshPtr chunk = ground.Chunk(x0, z0, width, depth);
            if (!chunk) continue;
            TerrainLevels::Chunk shown{.Full = AddChunk("Terrain", parent, std::move(chunk), material)};
            if (!coarseFar) continue;
            shown.Area = Rect(HeightField::GridToWorld(x0), HeightField::GridToWorld(z0), width * HeightField::Spacing,
                              depth * HeightField::Spacing);
            for (std::size_t level = 0; level < TerrainLevels::Steps.size(); ++level) {
                MeshPtr coarse = ground.CoarseChunk(x0, z0, width, depth, TerrainLevels::Steps[level]);
                shown.Coarse[level] = AddChunk("Terrain (far)", parent, std::move(coarse), material);
                shown.Coarse[level]->SetEnabled(false);  // Until the levels are first chosen.
            }
            levels.Add(shown);
        }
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
