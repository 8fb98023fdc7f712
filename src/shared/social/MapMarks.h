// The map's lettered grid, and the one mark that each player may set for the team to see.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/EnumNames.h"

namespace OstrelKethra::Shared {

struct GroupInfo;

OSTREL_ENUM(MapMarkOp, std::uint8_t, Set, Clear);

struct MapMark {
    int Owner = 0;
    float X = 0.0f, Z = 0.0f;

    bool operator==(const MapMark&) const = default;
};

// Cell A1 is the corner at the lowest x and the highest z.
namespace MapGrid {

inline constexpr float Cell = 100.0f;
inline constexpr int Cells = 8;  // Per side.

int Column(float x);
int Row(float z);
std::string ColumnName(int column);
std::string RowName(int row);
std::string Label(int column, int row);
std::string Label(float x, float z);

}  // namespace MapGrid

namespace MapRules {

inline constexpr float MarkBurst = 5.0f;
inline constexpr float MarkRefillSeconds = 1.0f;
inline constexpr float Margin = 2.0f;  // Metres kept clear of the world's edge.

bool ValidPoint(float x, float z);

// Teammates' headings are rounded, where a body's yaw is truncated.
std::uint16_t PackYaw(float yaw);
float UnpackYaw(std::uint16_t packed);

}  // namespace MapRules

class MapMarkBook {
public:
    int Count() const { return static_cast<int>(_marks.size()); }
    std::optional<MapMark> TryGet(int owner) const;

    // False when the point is not valid.
    bool Set(int owner, float x, float z);

    // False when there was no mark.
    bool Clear(int owner) { return _marks.erase(owner) > 0; }

    // Replaces `into` with the viewer's own mark, then those of the team (which may be null) in joining order.
    void VisibleTo(int viewer, const GroupInfo* team, std::vector<MapMark>& into) const;

private:
    std::map<int, MapMark> _marks;
};

}  // namespace OstrelKethra::Shared
