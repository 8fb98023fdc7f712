/*
 * Derives the dressing of a loot spot from its position and a salt, with no stored state and no
 * random stream. Around hashes the point anew for each question, so one answer does not depend on
 * whether another was asked. The point's own kind and facing affect only the pallet.
 */
#include "shared/loot/LootDecor.h"

#include "base/Math.h"
#include "shared/loot/Loot.h"

namespace OstrelKethra::Shared::LootDecor {
namespace {

// Each question asked of a position has a hash of its own.
enum class Question : std::uint32_t { HasProp = 1, Angle, Distance, Kind, Facing };

float Hash01(const LootPoint& point, int salt, Question question) {
    // Rounding hides tiny differences between floats, except at a rounding edge: 12.34 m becomes
    // 123. A negative value wraps to a well-defined unsigned one.
    const auto decimetres = [](float metres) { return static_cast<std::uint32_t>(RoundToInt(metres * 10.0f)); };
    std::uint32_t hash = static_cast<std::uint32_t>(question) * 0x27D4EB2Fu ^
                         static_cast<std::uint32_t>(salt) * 0xC2B2AE3Du ^ decimetres(point.X) * 0x9E3779B1u ^
                         decimetres(point.Z) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    hash ^= hash >> 15;
    // Keeps 24 bits, which a float holds exactly, so the result can be 0 but never 1.
    return static_cast<float>(hash & 0xFFFFFFu) / 16777216.0f;
}

StructureKind PropKind(float choice) {
    if (choice < 0.4f) return StructureKind::ScrapDrum;
    if (choice < 0.65f) return StructureKind::CrateStack;
    return choice < 0.85f ? StructureKind::TireStack : StructureKind::ScrapSheets;
}

}  // namespace

bool OnPallet(StructureKind kind) {
    return Loot::IsBarrel(kind) || Loot::IsCrate(kind);
}

std::vector<Piece> Around(const LootPoint& point, int salt) {
    const auto ask = [&](Question question) { return Hash01(point, salt, question); };
    std::vector<Piece> pieces;
    if (OnPallet(point.Kind)) pieces.push_back({StructureKind::Pallet, point.X, point.Z, point.Facing});
    if (ask(Question::HasProp) >= PropChance) return pieces;

    const float angle = ask(Question::Angle) * (2.0f * Pi);
    const float distance = PropMinDistance + ask(Question::Distance) * (PropMaxDistance - PropMinDistance);
    // Angle 0 points along +Z. The facing is cut to a whole number from 0 to 3, as the hash stays
    // below 1.
    pieces.push_back({PropKind(ask(Question::Kind)), point.X + std::sin(angle) * distance,
                      point.Z + std::cos(angle) * distance, static_cast<std::uint8_t>(ask(Question::Facing) * 4.0f)});
    return pieces;
}

}  // namespace OstrelKethra::Shared::LootDecor
