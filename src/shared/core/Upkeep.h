// What a base costs its tool cupboard each day, and how fast it rots once the cupboard is empty.
#pragma once

#include <array>
#include <span>
#include <string>

#include "shared/core/ItemId.h"
#include "shared/world/building/BuildGrade.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {

class Inventory;
struct Structure;

namespace Upkeep {

inline constexpr int Slots = 12;
inline constexpr float PeriodSeconds = 60.0f;
inline constexpr double DaySeconds = 86400.0;
inline constexpr float GraceSeconds = 600.0f;
inline constexpr float DecayNoticeRange = 6.0f;

inline constexpr std::array Resources = {ItemId::Wood, ItemId::Stone, ItemId::MetalFragments, ItemId::Steel};

// One number for each of `Resources`.
using Amounts = std::array<int, Resources.size()>;
using ExactAmounts = std::array<float, Resources.size()>;

// -1 for an item that is no upkeep resource.
int ResourceIndex(ItemId item);
inline bool Accepts(ItemId item) {
    return ResourceIndex(item) >= 0;
}
// Whether the kind pays upkeep at all.
bool Counts(StructureKind kind);
// The resource whose lack makes the piece decay.
ItemId Needs(StructureKind kind, BuildGrade grade);

// The share of its building cost that a base pays a day. It rises with the number of pieces.
float TaxRate(int pieces);
void AddBaseCost(StructureKind kind, BuildGrade grade, ExactAmounts& into, float scale);
Amounts DailyCost(std::span<const Structure* const> pieces);
Amounts Stored(const Inventory* cupboard);
// Until the first resource runs out; -1 when nothing is due.
double ProtectedSeconds(const Amounts& daily, const Amounts& stored);

// From full hit points to none.
float DecayHours(StructureKind kind, BuildGrade grade);
float DecayDamage(StructureKind kind, BuildGrade grade, float seconds);

std::string FormatTime(double seconds, bool compact);

}  // namespace Upkeep
}  // namespace OstrelKethra::Shared
