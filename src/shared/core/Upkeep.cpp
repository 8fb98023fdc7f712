/*
 * Turns a list of building pieces into a daily bill, sets that bill against the stock of a
 * cupboard, and gives the speed of rot. The rate comes from the number of paying pieces in the
 * whole base, so one more piece changes what the others cost too. Amounts travel as arrays in the
 * order of `Resources`, so an index means the same resource in the exact sums, the bill and the
 * stock. No state is kept between calls.
 */
#include "shared/core/Upkeep.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "base/Math.h"
#include "shared/core/Inventory.h"
#include "shared/world/building/Structure.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Shared::Upkeep {
namespace {

// Works like an income tax: `Rate` applies just to the pieces above the previous bracket's `UpTo`,
// not to the whole base.
struct Bracket {
    int UpTo;  // Pieces.
    float Rate;
};

// Must stay in rising order of `UpTo`. The open last bracket keeps a base of more than 125 pieces
// from having untaxed ones.
constexpr Bracket Brackets[] = {{15, 0.1f}, {50, 0.15f}, {125, 0.2f}, {std::numeric_limits<int>::max(), 0.333f}};
constexpr float CostSlack = 0.0001f;  // Keeps rounding noise from adding a whole unit.
constexpr std::int64_t CompactHoursOnly = 10;
constexpr double MaxMinutes = 1e15;  // The time comes from the wire, and must fit an integer.

float GradeDecayHours(BuildGrade grade) {
    switch (grade) {
        case BuildGrade::Wood: return 6.0f;
        case BuildGrade::Stone: return 10.0f;
        case BuildGrade::Metal: return 16.0f;
        case BuildGrade::Steel: return 24.0f;
        default: return 2.0f;
    }
}

// Doors and inserts have no grade, and rot like the material they are made of.
BuildGrade DecayGrade(StructureKind kind, BuildGrade grade) {
    using enum StructureKind;
    // The kinds named here are settled before the `InOpening` test, which would make them metal if
    // it covers them.
    if (kind == Door || kind == DoubleDoor || kind == Shutters) return BuildGrade::Wood;
    if (kind == ArmoredDoor || kind == GarageDoor) return BuildGrade::Steel;
    return StructureDefs::InOpening(kind) ? BuildGrade::Metal : grade;
}

}  // namespace

int ResourceIndex(ItemId item) {
    const auto found = std::ranges::find(Resources, item);
    return found != Resources.end() ? static_cast<int>(found - Resources.begin()) : -1;
}

bool Counts(StructureKind kind) {
    return StructureDefs::IsGraded(kind) || StructureDefs::InOpening(kind);
}

ItemId Needs(StructureKind kind, BuildGrade grade) {
    // The highest index wins: a cost of wood and metal fragments gives the metal. A cost without
    // upkeep resources leaves -1, hence `None`.
    int last = -1;
    for (const ItemCost& line : StructureDefs::BaseCost(kind, grade)) last = Max(last, ResourceIndex(line.Item));
    return last >= 0 ? Resources[last] : ItemId::None;
}

float TaxRate(int pieces) {
    if (pieces < 1) return 0.0f;
    double sum = 0.0;
    int taxed = 0;
    // For 20 pieces: 15 × 0.1 + 5 × 0.15 = 2.25, and 2.25 / 20 = 0.1125. Once `taxed` reaches
    // `pieces`, the later brackets add zero.
    for (const Bracket& bracket : Brackets) {
        const int top = Min(pieces, bracket.UpTo);
        sum += (top - taxed) * static_cast<double>(bracket.Rate);
        taxed = top;
    }
    return static_cast<float>(sum / pieces);
}

void AddBaseCost(StructureKind kind, BuildGrade grade, ExactAmounts& into, float scale) {
    for (const ItemCost& line : StructureDefs::BaseCost(kind, grade)) {
        // Other items have index -1, which would write outside the array.
        if (Accepts(line.Item)) into[ResourceIndex(line.Item)] += static_cast<float>(line.Count) * scale;
    }
}

Amounts DailyCost(std::span<const Structure* const> pieces) {
    // The rate needs the full count, so the pieces are walked twice. None of the pointers may be
    // null.
    const float rate = TaxRate(static_cast<int>(std::ranges::count_if(pieces, Counts, &Structure::Kind)));
    ExactAmounts exact{};
    for (const Structure* piece : pieces) {
        if (Counts(piece->Kind)) AddBaseCost(piece->Kind, piece->Grade, exact, rate);
    }
    Amounts daily{};
    // Rounded up once for each resource, after summing; rounding each piece would make a large
    // base pay far more.
    std::ranges::transform(exact, daily.begin(), [](float amount) { return CeilToInt(amount - CostSlack); });
    return daily;
}

Amounts Stored(const Inventory* cupboard) {
    Amounts stored{};
    if (cupboard == nullptr) return stored;
    std::ranges::transform(Resources, stored.begin(), [=](ItemId item) { return cupboard->CountOf(item); });
    return stored;
}

double ProtectedSeconds(const Amounts& daily, const Amounts& stored) {
    constexpr double Endless = std::numeric_limits<double>::max();
    double seconds = Endless;
    for (std::size_t index = 0; index < Resources.size(); ++index) {
        // Stock 100 at 50 a day lasts 172800 seconds. Resources that are not due are skipped,
        // which also avoids a division by zero.
        if (daily[index] > 0) seconds = Min(seconds, static_cast<double>(stored[index]) / daily[index] * DaySeconds);
    }
    return seconds < Endless ? seconds : -1.0;
}

float DecayHours(StructureKind kind, BuildGrade grade) {
    return GradeDecayHours(DecayGrade(kind, grade));
}

float DecayDamage(StructureKind kind, BuildGrade grade, float seconds) {
    // Wood takes 6 hours, so 60 seconds cost 60 / 21600, or 1/360, of the full hit points.
    return StructureDefs::MaxHp(kind, grade) * seconds / (DecayHours(kind, grade) * 3600.0f);
}

std::string FormatTime(double seconds, bool compact) {
    if (seconds < 0.0) return "∞";
    // Zero and NaN both become 0 minutes, and infinity is capped before the cast.
    const auto minutes = static_cast<std::int64_t>(seconds > 0.0 ? Min(seconds / 60.0, MaxMinutes) : 0.0);
    const std::int64_t hours = minutes / 60;
    // A remainder under a minute shows as 1, so that 0 means truly nothing left.
    if (hours < 1) return fmt::format("{}м", Max<std::int64_t>(minutes, seconds > 0.0 ? 1 : 0));
    // 90000 seconds are 25 hours: "25ч" when compact, else "1д 1ч". Below 10 hours the compact
    // form still shows minutes.
    if (compact && hours >= CompactHoursOnly) return fmt::format("{}ч", hours);
    if (hours >= 24) return fmt::format("{}д {}ч", hours / 24, hours % 24);
    return fmt::format("{}ч {}м", hours, minutes % 60);
}

}  // namespace OstrelKethra::Shared::Upkeep
