// The pieces a player can choose to build, in the order and the groups of the build picker.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared::BuildMenu {

struct Category {
    std::string_view Name;
    std::string_view Short;  // For narrow layouts.
    std::vector<StructureKind> Kinds;
};

std::span<const Category> Categories();
// The kinds of all categories, one after the other.
std::span<const StructureKind> All();

// -1 for a kind that is not in the menu.
int CategoryOf(StructureKind kind);
// The kind `step` places further on, wrapping round. From outside the menu it is the first entry.
StructureKind Step(StructureKind kind, int step);

}  // namespace OstrelKethra::Shared::BuildMenu
