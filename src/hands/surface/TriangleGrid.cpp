/*
 * Lists each triangle in the cells its box touches, then finds the nearest one to a point by
 * testing those listed in the cells round the point. The lists lie packed in one array, which the
 * constructor fills in two passes, one to count and one to place. Queries change nothing
 * afterwards: Nearest gathers the candidates and ClosestPoint measures them.
 */
#include "hands/surface/TriangleGrid.h"

#include <numeric>

namespace OstrelKethra::Client {
namespace {

// Nearest compares with this slack so that rounding does not decide between triangles that share
// the nearest edge or corner.
constexpr float TieSq = 1e-10f;  // Squared distances this close count as equal.
constexpr float TouchingSq = 1e-12f;

}  // namespace

// Finds which corner, edge or face the point is nearest to, from how far it lies along two edges as seen from each
// corner.
Vector3 GripTriangle::ClosestPoint(Vector3 point) const {
    const Vector3 ab = B - A;
    const Vector3 ac = C - A;
    const auto alongEdges = [&](Vector3 corner) {
        return std::pair(Vector3::Dot(ab, point - corner), Vector3::Dot(ac, point - corner));
    };

    const auto [abFromA, acFromA] = alongEdges(A);
    // The point lies behind A along both edges, so no other part of the triangle is nearer. B and
    // C are tested likewise below.
    if (abFromA <= 0.0f && acFromA <= 0.0f) return A;
    const auto [abFromB, acFromB] = alongEdges(B);
    if (abFromB >= 0.0f && acFromB <= abFromB) return B;
    // The weights are unscaled shares of the corners in the point's projection, and one at or
    // below zero puts the point beyond the opposite edge. With A (0,0,0), B (1,0,0), C (0,1,0) and
    // the point (0.25,0.25,1), C and B get 0.25 each and A 0.5, so the face case gives
    // (0.25,0.25,0).
    const float weightC = abFromA * acFromB - abFromB * acFromA;
    if (weightC <= 0.0f && abFromA >= 0.0f && abFromB <= 0.0f) return A + ab * (abFromA / (abFromA - abFromB));

    const auto [abFromC, acFromC] = alongEdges(C);
    if (acFromC >= 0.0f && abFromC <= acFromC) return C;
    const float weightB = abFromC * acFromA - abFromA * acFromC;
    if (weightB <= 0.0f && acFromA >= 0.0f && acFromC <= 0.0f) return A + ac * (acFromA / (acFromA - acFromC));

    const float weightA = abFromB * acFromC - abFromC * acFromB;
    const float pastB = acFromB - abFromB;
    const float beforeC = abFromC - acFromC;
    if (weightA <= 0.0f && pastB >= 0.0f && beforeC >= 0.0f) return B + (C - B) * (pastB / (pastB + beforeC));

    return A + (ab * weightB + ac * weightC) / (weightA + weightB + weightC);
}

// Calls visit(cell slot, triangle) for each cell that a triangle's box touches.
template <typename Visitor>
void TriangleGrid::ForEachListing(Visitor&& visit) const {
    for (int i = 0; i < Count(); ++i) {
        const auto& [a, b, c] = _triangles[i];
        ForEachGridCell(CellOf(Vector3::Min(a, Vector3::Min(b, c))), CellOf(Vector3::Max(a, Vector3::Max(b, c))),
                        [&](GridIndex cell) { visit(_size.SlotOf(cell), i); });
    }
}

TriangleGrid::TriangleGrid(std::vector<GripTriangle> triangles) : _triangles(std::move(triangles)) {
    Vector3 low = _triangles.front().A;
    Vector3 high = low;
    for (const GripTriangle& triangle : _triangles) {
        _normals.push_back(triangle.AreaNormal() / triangle.AreaNormal().Length());
        for (const Vector3 corner : {triangle.A, triangle.B, triangle.C}) {
            low = Vector3::Min(low, corner);
            high = Vector3::Max(high, corner);
        }
    }
    _extent = Bounds::FromMinMax(low, high);
    _origin = low - Vector3::Uniform(Cell);
    _size = GridIndex::Ceil((high - low + Vector3::Uniform(2.0f * Cell)) / Cell);

    _cellStart.assign(_size.Volume() + 1, 0);
    // Counts go one slot late so that the running sum turns them into starts. Three cells with 2,
    // 0 and 3 triangles hold 0, 2, 0, 3, which becomes 0, 2, 2, 5: the middle run is empty and the
    // last is 2 to 5.
    ForEachListing([&](std::size_t slot, int) { ++_cellStart[slot + 1]; });
    std::partial_sum(_cellStart.begin(), _cellStart.end(), _cellStart.begin());

    _cellTriangles.resize(_cellStart.back());
    // A copy, because placing moves each start forward while `_cellStart` has to stay as it is for
    // Nearest.
    std::vector<int> nextFree = _cellStart;
    ForEachListing([&](std::size_t slot, int triangle) { _cellTriangles[nextFree[slot]++] = triangle; });
}

bool TriangleGrid::IsOutOfRange(Vector3 point, float range) const {
    const Vector3 farCorner = _origin + _size.AsVector() * Cell;
    // The largest overshoot on a single axis, negative inside the grid. It never exceeds the true
    // distance, so true is certain, but false promises no hit: 3 cm past on two axes is about 4.2
    // cm away, yet passes a range of 4 cm.
    return Vector3::Max(_origin - point, point - farCorner).MaxComponent() > range;
}

// Of triangles that are equally near, the one that faces the point most squarely wins. That keeps the side right at
// edges and corners.
std::optional<TriangleGrid::Hit> TriangleGrid::Nearest(Vector3 point, float range) const {
    std::optional<Hit> nearest;
    float bestSq = Square(range);
    float bestFacing = 0.0f;

    const auto consider = [&](int triangle) {
        const Vector3 normal = _normals[triangle];
        // The plane is never farther than the triangle in it, so this cheap test spares the full
        // one. The doubled slack leaves room for rounding.
        if (Square(Vector3::Dot(point - _triangles[triangle].A, normal)) > bestSq + 2.0f * TieSq) return;
        const Vector3 closest = _triangles[triangle].ClosestPoint(point);
        const float distanceSq = Vector3::DistanceSq(point, closest);
        if (distanceSq > bestSq + TieSq) return;
        // The cosine between the face normal and the direction to the point, whichever side it is
        // on. At a touching point that direction is lost in rounding, so it counts as fully
        // facing.
        const float facing =
            distanceSq > TouchingSq ? std::abs(Vector3::Dot(point - closest, normal)) / std::sqrt(distanceSq) : 1.0f;
        if (!(distanceSq < bestSq - TieSq || facing > bestFacing)) return;
        // A tie may be slightly farther, and taking the minimum keeps a row of ties from drifting
        // outwards.
        bestSq = Min(bestSq, distanceSq);
        bestFacing = facing;
        nearest = {closest, normal};
    };

    const Vector3 reach = Vector3::Uniform(range);
    ForEachGridCell(CellOf(point - reach), CellOf(point + reach), [&](GridIndex cell) {
        const std::size_t slot = _size.SlotOf(cell);
        // A triangle listed in several cells is tried again in each, which changes nothing, since
        // an equal facing does not win.
        for (int i = _cellStart[slot]; i < _cellStart[slot + 1]; ++i) consider(_cellTriangles[i]);
    });
    if (nearest) nearest->Distance = std::sqrt(bestSq);
    return nearest;
}

GridIndex TriangleGrid::CellOf(Vector3 point) const {
    const GridIndex cell = GridIndex::Floor((point - _origin) / Cell);
    // Clamping lets a search from outside the grid begin at its border cells, and keeps the slots
    // valid.
    return {Clamp(cell.X, 0, _size.X - 1), Clamp(cell.Y, 0, _size.Y - 1), Clamp(cell.Z, 0, _size.Z - 1)};
}

}  // namespace OstrelKethra::Client
