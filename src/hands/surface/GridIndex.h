// Whole-number coordinates in a box of cells, and their place in a flat array.
#pragma once

#include <cstddef>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct GridIndex {
    int X = 0;
    int Y = 0;
    int Z = 0;

    static GridIndex Floor(Vector3 v) { return {FloorToInt(v.X), FloorToInt(v.Y), FloorToInt(v.Z)}; }
    static GridIndex Ceil(Vector3 v) { return {CeilToInt(v.X), CeilToInt(v.Y), CeilToInt(v.Z)}; }

    constexpr bool operator==(const GridIndex&) const = default;
    constexpr GridIndex operator+(GridIndex other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vector3 AsVector() const { return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)}; }

    // These take this index as the size of a grid.
    constexpr std::size_t Volume() const { return std::size_t(X) * std::size_t(Y) * std::size_t(Z); }
    constexpr bool Contains(GridIndex cell) const {
        return cell.X >= 0 && cell.Y >= 0 && cell.Z >= 0 && cell.X < X && cell.Y < Y && cell.Z < Z;
    }
    constexpr std::size_t SlotOf(GridIndex cell) const {
        return std::size_t(cell.X) + std::size_t(X) * (std::size_t(cell.Y) + std::size_t(Y) * std::size_t(cell.Z));
    }
};

// Visits every cell from `first` to `last`, both included.
template <typename Visitor>
void ForEachGridCell(GridIndex first, GridIndex last, Visitor&& visit) {
    for (int z = first.Z; z <= last.Z; ++z) {
        for (int y = first.Y; y <= last.Y; ++y) {
            for (int x = first.X; x <= last.X; ++x) visit(GridIndex{x, y, z});
        }
    }
}

}  // namespace OstrelKethra::Client
