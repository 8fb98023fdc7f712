/*
 * Converts world positions to squares of the lettered map grid, packs headings into 16 bits, and
 * keeps marks in a map keyed by owner. A mark is stored only after its point passes the range
 * check. Readers get copies, and a viewer's list is built afresh from the team passed in.
 */
#include "shared/social/MapMarks.h"

#include "base/Math.h"
#include "shared/core/GameConfig.h"
#include "shared/defenders/TurretRules.h"
#include "shared/social/GroupSet.h"

namespace OstrelKethra::Shared {

using GameConfig::WorldHalfSize;

namespace MapGrid {
namespace {

static_assert(Cells * Cell == 2.0f * WorldHalfSize);

constexpr int Letters = 26;

// The clamp gives the far edge a cell: 800 metres divides to 8, which becomes 7, the last index.
int CellAt(float metresFromEdge) {
    return Clamp(FloorToInt(metresFromEdge / Cell), 0, Cells - 1);
}

}  // namespace

int Column(float x) {
    return CellAt(x + WorldHalfSize);
}
// Rows count down from the highest z, so the subtraction is the reverse of the one for columns.
int Row(float z) {
    return CellAt(WorldHalfSize - z);
}

std::string ColumnName(int column) {
    if (column < Letters) return {static_cast<char>('A' + column)};
    // Column 26 becomes "AA" and 27 "AB"; the scheme holds up to 51, "AZ".
    return {'A', static_cast<char>('A' + column - Letters)};
}

std::string RowName(int row) {
    return std::to_string(row + 1);
}
std::string Label(int column, int row) {
    return ColumnName(column) + RowName(row);
}
std::string Label(float x, float z) {
    return Label(Column(x), Row(z));
}

}  // namespace MapGrid

bool MapRules::ValidPoint(float x, float z) {
    constexpr float Limit = WorldHalfSize - Margin;
    // A NaN coordinate fails these comparisons and is refused too.
    return std::abs(x) <= Limit && std::abs(z) <= Limit;
}

std::uint16_t MapRules::PackYaw(float yaw) {
    // A quarter turn, 90 degrees, gives 16383.75 and is stored as 16384.
    return static_cast<std::uint16_t>(RoundToInt(TurretRules::Wrap(yaw) / 360.0f * 65535.0f));
}

float MapRules::UnpackYaw(std::uint16_t packed) {
    return static_cast<float>(packed) / 65535.0f * 360.0f;
}

std::optional<MapMark> MapMarkBook::TryGet(int owner) const {
    const auto found = _marks.find(owner);
    return found == _marks.end() ? std::nullopt : std::optional(found->second);
}

bool MapMarkBook::Set(int owner, float x, float z) {
    if (!MapRules::ValidPoint(x, z)) return false;
    _marks[owner] = {owner, x, z};
    return true;
}

void MapMarkBook::VisibleTo(int viewer, const GroupInfo* team, std::vector<MapMark>& into) const {
    const auto addMarkOf = [&](int owner) {
        if (const std::optional<MapMark> mark = TryGet(owner)) into.push_back(*mark);
    };
    into.clear();
    addMarkOf(viewer);
    // A viewer who is not in the given team sees only their own mark.
    if (!team || !team->Has(viewer)) return;
    for (const int member : team->Members) {
        if (member != viewer) addMarkOf(member);
    }
}

}  // namespace OstrelKethra::Shared
