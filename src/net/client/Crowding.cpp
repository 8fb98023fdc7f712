#include "net/client/Crowding.h"

#include <algorithm>

#include "net/client/ClientLimits.h"
#include "shared/world/collision/SolidGrid.h"

namespace OstrelKethra::Shared {
namespace {

std::int64_t CellKey(float x, float z) {
    constexpr std::int64_t RowLength = std::int64_t{1} << 32;
    return static_cast<std::int64_t>(SolidGrid::CellOf(x)) * RowLength + SolidGrid::CellOf(z);
}

}  // namespace

void Crowding::Place(int id, float x, float z) {
    _spots.push_back({id, _spots.size(), true, CellKey(x, z)});
}

void Crowding::Require(std::size_t bound, std::string_view what) {
    // Fewer than the bound in all cannot crowd any cell: the common case costs nothing more.
    if (_spots.size() <= bound) return;
    if (Fullest() > bound) throw ClientLimits::OverLimit(what);
}

std::size_t Crowding::Fullest() {
    // Sorting by the order of placing as well keeps sorting stable without the buffer that a stable sort takes.
    const auto byId = [](const Spot& a, const Spot& b) { return a.Id != b.Id ? a.Id < b.Id : a.Order < b.Order; };
    const auto sameId = [](const Spot& a, const Spot& b) { return a.Id == b.Id; };
    const auto byCell = [](const Spot& a, const Spot& b) { return a.Cell < b.Cell; };

    // The last spot of each id is the one that counts.
    std::sort(_spots.begin(), _spots.end(), byId);
    _spots.erase(_spots.begin(), std::unique(_spots.rbegin(), _spots.rend(), sameId).base());
    std::erase_if(_spots, [](const Spot& spot) { return !spot.Stands; });

    std::sort(_spots.begin(), _spots.end(), byCell);
    std::size_t fullest = 0;
    for (auto run = _spots.begin(); run != _spots.end();) {
        const auto end = std::upper_bound(run, _spots.end(), *run, byCell);
        fullest = std::max(fullest, static_cast<std::size_t>(end - run));
        run = end;
    }
    return fullest;
}

}  // namespace OstrelKethra::Shared
