// One node of the tech tree.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {

enum class TechKind : std::uint8_t { Root, Recipe, Piece };

struct TechNode {
    int Id = 0;
    TechKind Kind = TechKind::Root;
    int Tier = 0;                               // The page it is on, 1..3.
    int Recipe = -1;                            // What a recipe node teaches.
    StructureKind Piece = StructureKind::None;  // What a piece node allows to be built.
    int Parent = -1;                            // Must be open first; -1 for none.
    int Cost = 0;                               // In scrap.
    std::string_view Title{};                   // Of a root.
    float X = 0.0f;                             // Column on its page.
    float Y = 0.0f;                             // Row on its page.
    std::vector<int> Children{};                // On the same page.

    bool AlwaysOpen() const { return Kind == TechKind::Root && Parent < 0 && Cost == 0; }
    std::string_view Name() const;
};

namespace TechTree {
inline constexpr int IdCount = 71;  // The largest node id plus one. Ids have gaps.
}

}  // namespace OstrelKethra::Shared
