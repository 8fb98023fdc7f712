// Instanced clumps of grass round the camera. A cell's clumps follow from its coordinates alone, so cells are built
// when they come into range and forgotten at will. A forgotten cell keeps its room, room for a full cell, for the next
// one to come into range: the grass never holds more than at its fullest, and once the camera has roamed, walking on
// allocates nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/math/Matrix4.h"
#include "platform/math/Rect.h"
#include "worldview/landscape/GroundMap.h"

namespace OstrelKethra::Client {

class GrassField {
public:
    bool Enabled = true;

    GrassField(const GroundMap& ground, MaterialPtr material, bool highQuality);

    // The rectangles (x, z, width, depth) in which nothing grows. Only cells whose rectangles change are built again.
    void SetBlocked(std::span<const Rect> rectangles);
    void Render(Vector3 eye);
    // While held, every field reaches only as far as the low tier's: on a software renderer the drawing thread shades
    // each clump's vertices, and in a window's first world frame the ring beyond is three quarters of the grass's.
    static void HoldNear(bool held);

    static MeshPtr BuildClump();
    std::vector<Matrix4> BuildCell(int cellX, int cellZ) const;
    int CachedCells() const { return static_cast<int>(_cells.size()); }

private:
    struct Cell {
        Vector3 Center;                                // On the ground.
        std::shared_ptr<std::vector<Matrix4>> Clumps;  // Shared with the frame's draw, which may outlive it.
    };
    using Cells = std::unordered_map<std::uint64_t, Cell>;
    using RectsByCell = std::unordered_map<std::uint64_t, std::vector<Rect>>;

    static std::span<const Rect> RectsIn(const RectsByCell& index, std::uint64_t key);
    void FillCell(int cellX, int cellZ, std::vector<Matrix4>& clumps) const;
    float Radius() const;  // What this frame draws out to.
    void DrawCell(int cellX, int cellZ, Vector3 eye, float radius);
    void DrawWithin(const Cell& cell, Vector3 eye, float reach);
    Cell& CellAt(int cellX, int cellZ, Vector3 center);
    std::optional<Cells::node_type> TakeSpare();
    // Forgets the cells that `forget` picks out of (key, cell) pairs.
    template <typename Pick>
    void Forget(Pick forget);
    void Evict(Vector3 eye);

    const GroundMap& _ground;
    MaterialPtr _material;
    MeshPtr _mesh = BuildClump();
    float _radius;
    int _perCell;
    Cells _cells;
    std::vector<Cells::node_type> _spares;  // Forgotten cells, with their room.
    RectsByCell _blocked;
    std::vector<Matrix4> _withinReach;  // A cell's clumps that the fade leaves any size, for this frame's draw.
};

}  // namespace OstrelKethra::Client
