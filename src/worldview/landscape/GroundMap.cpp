#include "worldview/landscape/GroundMap.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Client {
namespace {

struct GridPoint {
    int X, Z;
};

bool RisesAboveSeaFloor(const HeightField& field, int x0, int z0, int width, int depth) {
    for (int z = z0; z <= z0 + depth; ++z)
        for (int x = x0; x <= x0 + width; ++x)
            if (field.AtGrid(x, z) > GroundMap::SeaFloor) return true;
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

// The grid lines of a coarse block along one axis: every `step`-th from `first`, and the far edge.
std::vector<int> CoarseLines(int first, int cells, int step) {
    std::vector<int> lines;
    for (int offset = 0; offset < cells; offset += step) lines.push_back(first + offset);
    lines.push_back(first + cells);
    return lines;
}

// Gives each grid point of a block one vertex, made when a triangle first needs it.
class BlockVertices {
public:
    BlockVertices(const GroundCover& cover, int x0, int z0, int width, int depth)
        : _cover(cover), _x0(x0), _z0(z0), _row(width + 1), _indices((width + 1) * (depth + 1), -1) {}

    int At(GridPoint point) {
        int& index = _indices[point.X - _x0 + (point.Z - _z0) * _row];
        if (index < 0) {
            index = static_cast<int>(Mesh.Positions.size());
            AddVertex(Mesh, _cover, point.X, point.Z);
        }
        return index;
    }

    MeshData Mesh;

private:
    const GroundCover& _cover;
    const int _x0, _z0, _row;
    std::vector<int> _indices;
};

struct CellSpan {
    int X0, Z0, X1, Z1;
};

// The outline of one coarse cell, turning the same way as the full mesh's triangles, and starting from a corner whose
// two sides are plain. A side on the block's outline holds every grid point along it.
std::vector<GridPoint> CellOutline(CellSpan cell, CellSpan block) {
    const GridPoint corners[] = {{cell.X0, cell.Z0}, {cell.X0, cell.Z1}, {cell.X1, cell.Z1}, {cell.X1, cell.Z0}};
    // Side k runs from corner k to corner k + 1: the low x side, the high z, the high x and the low z.
    const bool outer[] = {cell.X0 == block.X0, cell.Z1 == block.Z1, cell.X1 == block.X1, cell.Z0 == block.Z0};
    int apex = 0;  // The block is at least two cells wide each way, so one corner has two plain sides.
    while (outer[apex] || outer[(apex + 3) % 4]) ++apex;
    std::vector<GridPoint> outline;
    for (int turn = 0; turn < 4; ++turn) {
        const int side = (apex + turn) % 4;
        const GridPoint from = corners[side], to = corners[(side + 1) % 4];
        const int steps = outer[side] ? std::max(std::abs(to.X - from.X), std::abs(to.Z - from.Z)) : 1;
        for (int step = 0; step < steps; ++step) {
            outline.push_back({from.X + (to.X - from.X) * step / steps, from.Z + (to.Z - from.Z) * step / steps});
        }
    }
    return outline;
}

}  // namespace

namespace {

MeshPtr MeshOf(std::optional<MeshData> data) {
    return data ? Mesh::Create("terrain", std::move(*data)) : nullptr;
}

}  // namespace

MeshPtr GroundMap::Chunk(int x0, int z0, int width, int depth) const {
    return MeshOf(ChunkData(x0, z0, width, depth));
}

MeshPtr GroundMap::CoarseChunk(int x0, int z0, int width, int depth, int step) const {
    return MeshOf(CoarseChunkData(x0, z0, width, depth, step));
}

std::optional<MeshData> GroundMap::CoarseChunkData(int x0, int z0, int width, int depth, int step) const {
    if (width < 2 * step || depth < 2 * step) return ChunkData(x0, z0, width, depth);
    if (!RisesAboveSeaFloor(Field, x0, z0, width, depth)) return std::nullopt;
    const CellSpan block{x0, z0, x0 + width, z0 + depth};
    const std::vector<int> columns = CoarseLines(x0, width, step), rows = CoarseLines(z0, depth, step);
    BlockVertices vertices(*this, x0, z0, width, depth);
    std::vector<int> indices;
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
            const std::vector<GridPoint> outline =
                CellOutline({columns[column], rows[row], columns[column + 1], rows[row + 1]}, block);
            // A fan from the plain corner: the cell is convex, and no point of the fan lies on that corner's sides.
            for (std::size_t corner = 1; corner + 1 < outline.size(); ++corner) {
                indices.insert(indices.end(), {vertices.At(outline[0]), vertices.At(outline[corner]),
                                               vertices.At(outline[corner + 1])});
            }
        }
    }
    vertices.Mesh.SubMeshes.push_back({std::move(indices)});
    return std::move(vertices.Mesh);
}

std::optional<MeshData> GroundMap::ChunkData(int x0, int z0, int width, int depth) const {
    if (!RisesAboveSeaFloor(Field, x0, z0, width, depth)) return std::nullopt;
    MeshData mesh;
    for (int z = z0; z <= z0 + depth; ++z)
        for (int x = x0; x <= x0 + width; ++x) AddVertex(mesh, *this, x, z);
    mesh.SubMeshes.push_back({GridTrianglesOf(width, depth)});
    return mesh;
}

SharedArray<int> GroundMap::GridTrianglesOf(int width, int depth) const {
    auto [grid, made] = _gridTriangles.try_emplace({width, depth});
    if (made) grid->second = GridTriangles(width, depth);
    return grid->second.ShareOf();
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
