/*
 * Sorts skin points into cubes of space and lays them out cube by cube in one array, so that a
 * patch is no more than a start and a count.
 */
#include "hands/rig/PatchedSkin.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "base/Math.h"

namespace OstrelKethra::Client {

const std::shared_ptr<const PatchedSkin>& PatchedSkin::None() {
    static const auto none = std::make_shared<const PatchedSkin>();
    return none;
}

PatchedSkin PatchedSkin::Group(const std::vector<SkinPoint>& points, std::span<const Vector3> positions, float cell) {
    std::map<std::tuple<int, int, int>, std::vector<std::size_t>> cubes;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Rounding down keeps the cubes equal across zero: with a cell of 0.008, an X of -0.001
        // falls in cube -1 and 0.001 in cube 0.
        const Vector3 at = positions[i] / cell;
        cubes[{FloorToInt(at.X), FloorToInt(at.Y), FloorToInt(at.Z)}].push_back(i);
    }

    PatchedSkin grouped;
    for (auto& [cube, members] : cubes) {
        Vector3 middle;
        for (const std::size_t i : members) middle += positions[i];
        middle /= static_cast<float>(members.size());
        const auto nearest = std::ranges::min_element(
            members, {}, [&](std::size_t i) { return Vector3::DistanceSq(positions[i], middle); });
        // The leader goes first, as a patch is known by the point at First.
        std::iter_swap(members.begin(), nearest);

        grouped.Patches.push_back(
            {static_cast<std::uint32_t>(grouped.Points.size()), static_cast<std::uint32_t>(members.size())});
        for (const std::size_t i : members) grouped.Points.push_back(points[i]);
    }
    return grouped;
}

}  // namespace OstrelKethra::Client
