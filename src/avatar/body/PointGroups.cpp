/*
 * Sorts a list of points into cubic cells and puts a box-centred bounding sphere round each
 * occupied cell and round the whole list. The constructor numbers the groups and sizes their
 * spheres, then GatherMembers turns the per-point group numbers into one flat list of points, cut
 * up by start offsets.
 */
#include "avatar/body/PointGroups.h"

#include <array>
#include <cmath>

#include "avatar/body/PointSphere.h"

namespace OstrelKethra::Client {
namespace {

std::array<int, 3> CellOf(Vector3 point) {
    // Floor keeps the cells even across zero: -0.05 falls in cell -1, where a plain cast would put
    // it in cell 0 with 0.05.
    const auto cell = [](float v) { return static_cast<int>(std::floor(v / PointGroups::Cell)); };
    return {cell(point.X), cell(point.Y), cell(point.Z)};
}

}  // namespace

PointGroups::PointGroups(std::span<const Vector3> points) {
    std::vector<std::array<int, 3>> cells;
    std::vector<Vector3> low;
    std::vector<Vector3> high;
    _groupOf.assign(points.size(), 0);
    // Groups are numbered in the order their first points appear.
    for (std::size_t j = 0; j < points.size(); ++j) {
        const std::array<int, 3> cell = CellOf(points[j]);
        std::size_t group = 0;
        while (group < cells.size() && cells[group] != cell) ++group;
        if (group == cells.size()) {
            cells.push_back(cell);
            low.push_back(points[j]);
            high.push_back(points[j]);
        }
        low[group] = Vector3::Min(low[group], points[j]);
        high[group] = Vector3::Max(high[group], points[j]);
        _groupOf[j] = static_cast<int>(group);
    }
    Bound(points);
    _centres.resize(cells.size());
    _radii.assign(cells.size(), 0.0f);
    for (std::size_t group = 0; group < cells.size(); ++group) _centres[group] = (low[group] + high[group]) * 0.5f;
    // A second pass, since a centre is known only once its group's box is complete.
    for (std::size_t j = 0; j < points.size(); ++j) {
        const auto group = static_cast<std::size_t>(_groupOf[j]);
        _radii[group] = Max(_radii[group], Vector3::Distance(points[j], _centres[group]));
    }
    GatherMembers();
}

void PointGroups::GatherMembers() {
    _firstMember.assign(_centres.size() + 1, 0);
    // Counts go one place up, so that the running sum leaves starts: groups 0, 1, 0 count as 0, 2,
    // 1, sum to 0, 2, 3 and list points 0, 2, 1.
    for (const int group : _groupOf) ++_firstMember[static_cast<std::size_t>(group) + 1];
    for (std::size_t group = 0; group < _centres.size(); ++group) _firstMember[group + 1] += _firstMember[group];
    _members.resize(_groupOf.size());
    std::vector<int> next(_firstMember.begin(), _firstMember.end() - 1);  // Each group's next free place.
    for (std::size_t j = 0; j < _groupOf.size(); ++j)
        _members[static_cast<std::size_t>(next[static_cast<std::size_t>(_groupOf[j])]++)] = static_cast<int>(j);
}

void PointGroups::Bound(std::span<const Vector3> points) {
    const PointSphere sphere = SphereAround(points);
    _boundCentre = sphere.Centre;
    _boundRadius = sphere.Radius;
}

}  // namespace OstrelKethra::Client
