#include "worldview/landscape/GroundMap.h"

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SeaFloor = -3.0f;  // The water hides whatever lies deeper.

bool RisesAboveSeaFloor(const HeightField& field, int x0, int z0, int width, int depth) {
    for (int z = z0; z <= z0 + depth; ++z)
        for (int x = x0; x <= x0 + width; ++x)
            if (field.AtGrid(x, z) > SeaFloor) return true;
    return false;
}

void AddVertex(MeshData& mesh, const GroundCover& cover, int x, int z) {
    const size_t index = HeightField::IndexOf(x, z);
    const PlanVec rise = cover.Field.RiseAcross(x, z);
    mesh.Positions.emplace_back(HeightField::GridToWorld(x), cover.Field.AtGrid(x, z), HeightField::GridToWorld(z));
    mesh.Normals.push_back(Vector3(-rise.X, 2 * HeightField::Spacing, -rise.Z).Normalized());
    mesh.Colors.emplace_back(cover.Forest[index], cover.Sand[index], cover.Rock[index], cover.Dirt[index]);
    mesh.Uv0.emplace_back(cover.Damp[index], cover.Macro[index]);
}

std::vector<int> GridTriangles(int width, int depth) {
    const int row = width + 1;
    std::vector<int> indices;
    indices.reserve(6 * width * depth);
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            const int corner = x + z * row;
            indices.insert(indices.end(),
                           {corner, corner + row, corner + 1, corner + 1, corner + row, corner + row + 1});
        }
    }
    return indices;
}

}  // namespace

MeshPtr GroundMap::Chunk(int x0, int z0, int width, int depth) const {
    if (!RisesAboveSeaFloor(Field, x0, z0, width, depth)) return nullptr;
    MeshData mesh;
    for (int z = z0; z <= z0 + depth; ++z)
        for (int x = x0; x <= x0 + width; ++x) AddVertex(mesh, *this, x, z);
    mesh.SubMeshes.push_back({GridTriangles(width, depth)});
    return Mesh::Create("terrain", std::move(mesh));
}

TexturePtr GroundMap::HeightTexture() const {
    TexturePtr texture = Texture::Create({.Name = "IslandHeights",
                                          .Width = Res,
                                          .Height = Res,
                                          .Format = TextureFormat::RHalf,
                                          .Wrap = TextureWrap::Clamp});
    texture->SetPixels(Field.Heights());
    texture->DropCpuCopy();
    return texture;
}

}  // namespace OstrelKethra::Client
