#include "worldview/landscape/Terrain.h"

#include "meshes/Models.h"
#include "meshes/art/ArtLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace OstrelKethra::Client {

void BuildTerrain(Node* parent, const GroundMap& ground, const ArtLibrary* art, const MaterialPtr& fallback) {
    const bool textured = art && art->Terrain;
    if (textured) art->Terrain->SetFloat("_SeaLevel", 0.0f);

    constexpr int Cells = GroundMap::Res - 1;
    for (int z0 = 0; z0 < Cells; z0 += TerrainChunkCells) {
        for (int x0 = 0; x0 < Cells; x0 += TerrainChunkCells) {
            MeshPtr chunk =
                ground.Chunk(x0, z0, Min(TerrainChunkCells, Cells - x0), Min(TerrainChunkCells, Cells - z0));
            if (!chunk) continue;
            chunk->DropCpuCopy();  // The ground's shape is read from the height field, never from these meshes.
            MeshRenderer::Create("Terrain", parent, std::move(chunk), textured ? art->Terrain : fallback);
        }
    }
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
