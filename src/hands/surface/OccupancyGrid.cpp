/*
 * Lays voxels over the box round the triangles, marks those the triangles pass through, then
 * floods from one corner, so that what the flood cannot reach keeps the Inside it began with. The
 * constructor does this in a fixed order, and At reads the result afterwards. An item over the
 * voxel limit leaves the voxel list empty, which At answers with Unknown.
 */
#include "hands/surface/OccupancyGrid.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Margin = 0.01f;  // Leaves a layer of empty voxels all round the item.
constexpr std::size_t MostVoxels = 6'000'000;
constexpr float RasterStep = 0.0025f;
constexpr int MostRasterSteps = 400;

// Steps through faces alone, so that the flood cannot slip diagonally between two surface voxels
// that share just an edge or a corner.
constexpr GridIndex Neighbours[] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};

// Steps are at most half a voxel long up to an edge of 1 m, where the limit of 400 sets in. The
// lower limit of 1 keeps Rasterise from dividing by zero on an edge without length.
int StepsAlong(Vector3 edge) {
    return Clamp(CeilToInt(edge.Length() / RasterStep), 1, MostRasterSteps);
}

}  // namespace

OccupancyGrid::OccupancyGrid(const TriangleGrid& triangles)
    : _origin(triangles.Extent().Min() - Vector3::Uniform(Margin)),
      _size(GridIndex::Ceil((triangles.Extent().Size() + Vector3::Uniform(2.0f * Margin)) / VoxelSize) +
            GridIndex{1, 1, 1}) {
    if (_size.Volume() > MostVoxels) return;
    _voxels.assign(_size.Volume(), Voxel::Inside);
    // Must come before the flood, which passes through Inside voxels and is stopped by Surface
    // ones.
    for (const GripTriangle& triangle : triangles.All()) Rasterise(triangle);
    FloodOutside();
}

Voxel OccupancyGrid::At(Vector3 point) const {
    if (_voxels.empty()) return Voxel::Unknown;
    const GridIndex voxel = VoxelOf(point);
    return _size.Contains(voxel) ? _voxels[_size.SlotOf(voxel)] : Voxel::Outside;
}

void OccupancyGrid::Rasterise(const GripTriangle& triangle) {
    const Vector3 firstEdge = triangle.B - triangle.A;
    const Vector3 secondEdge = triangle.C - triangle.A;
    const int rows = StepsAlong(firstEdge);
    const int columns = StepsAlong(secondEdge);
    for (int row = 0; row <= rows; ++row) {
        const Vector3 rowStart = triangle.A + firstEdge * (static_cast<float>(row) / static_cast<float>(rows));
        // The same as row / rows + column / columns <= 1 in whole numbers, which keeps the samples
        // within the triangle, its far edge included. With 4 rows and 2 columns, row 2 gives 4 + 4
        // * column <= 8, so columns 0 and 1.
        for (int column = 0; row * columns + column * rows <= rows * columns; ++column) {
            const GridIndex voxel =
                VoxelOf(rowStart + secondEdge * (static_cast<float>(column) / static_cast<float>(columns)));
            if (_size.Contains(voxel)) _voxels[_size.SlotOf(voxel)] = Voxel::Surface;
        }
    }
}

// The margin joins all the grid's faces, so one corner reaches everything that the item does not enclose.
void OccupancyGrid::FloodOutside() {
    std::vector<GridIndex> open{{}};
    _voxels.front() = Voxel::Outside;
    while (!open.empty()) {
        const GridIndex from = open.back();
        open.pop_back();
        for (const GridIndex step : Neighbours) {
            const GridIndex next = from + step;
            if (!_size.Contains(next) || _voxels[_size.SlotOf(next)] != Voxel::Inside) continue;
            // Marked before it is pushed, so no voxel is put on the list twice.
            _voxels[_size.SlotOf(next)] = Voxel::Outside;
            open.push_back(next);
        }
    }
}

}  // namespace OstrelKethra::Client
