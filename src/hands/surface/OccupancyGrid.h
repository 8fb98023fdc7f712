// Tells the inside of an item from the outside, by flooding a voxel copy of it from without. Unlike a test of the
// nearest face, this is not fooled by parts that overlap.
#pragma once

#include <cstdint>
#include <vector>

#include "hands/surface/TriangleGrid.h"

namespace OstrelKethra::Client {

enum class Voxel : std::int8_t { Unknown = -1, Outside, Inside, Surface };

class OccupancyGrid {
public:
    static constexpr float VoxelSize = 0.005f;

    explicit OccupancyGrid(const TriangleGrid& triangles);

    Vector3 Origin() const { return _origin; }
    // Unknown everywhere for an item too large to have a grid.
    Voxel At(Vector3 point) const;

private:
    GridIndex VoxelOf(Vector3 point) const { return GridIndex::Floor((point - _origin) / VoxelSize); }
    void Rasterise(const GripTriangle& triangle);
    void FloodOutside();

    Vector3 _origin;
    GridIndex _size;
    std::vector<Voxel> _voxels;
};

}  // namespace OstrelKethra::Client
