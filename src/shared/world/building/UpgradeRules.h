// To which grade a placed piece may be raised: always the next one, never skipping any.
#pragma once

#include <vector>

#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Shared::UpgradeRules {

constexpr BuildGrade Next(BuildGrade grade) {
    return static_cast<BuildGrade>(static_cast<int>(grade) + 1);
}

constexpr bool Allowed(StructureKind kind, BuildGrade current, BuildGrade target) {
    return StructureDefs::CanUpgrade(kind) && current < StructureDefs::TopGrade && target == Next(current);
}

inline std::vector<BuildGrade> Targets(StructureKind kind, BuildGrade current) {
    if (!Allowed(kind, current, Next(current))) return {};
    return {Next(current)};
}

inline CostList Cost(StructureKind kind, BuildGrade target) {
    return StructureDefs::UpgradeCost(kind, target);
}

}  // namespace OstrelKethra::Shared::UpgradeRules
