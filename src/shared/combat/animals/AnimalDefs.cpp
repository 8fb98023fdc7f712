/*
 * Holds one constant row of traits per species and looks it up by kind. The kind's numeric value
 * is the row's index, so the rows have to stand in the order of the enumerators; the `Kind`
 * written in a row is not compared with it. A new species therefore needs its row at the matching
 * place as well as a higher `KindCount`, because rows left out at the end would silently hold the
 * defaults of `AnimalDef`, such as zero health.
 */
#include <algorithm>
#include <array>

#include "shared/combat/animals/Animals.h"

namespace OstrelKethra::Shared::Animals {
namespace {

// clang-format off
constexpr std::array<AnimalDef, KindCount> Defs{{
    {.Kind = AnimalKind::Boar, .Name = "Кабан", .Corpse = "Туша кабана", .Temper = Temper::Defensive, .Hp = 150,
     .WalkSpeed = 1.3f, .TrotSpeed = 3, .RunSpeed = 7.6f, .TiredSpeed = 4.2f, .Stamina = 3.5f, .TurnRate = 260,
     .Damage = 14, .AttackRange = 1.3f, .AttackCooldown = 1.2f, .AttackWindup = 0.3f, .Lunge = 1.4f,
     .Sight = 15, .NightSight = 0.6f, .ForestSight = 0.65f, .CrouchSight = 0.55f, .GrassSight = 0.6f, .StillSight = 0.7f,
     .Hearing = 18, .HearWalk = 8, .HearCrouch = 2.5f,
     .PackCall = 0, .View = -0.5f, .Personal = 5, .GiveUp = 24, .MaxChase = 14, .Leash = 45, .FleeBelow = 0.2f,
     .Length = 1.5f, .Width = 0.62f, .Height = 1, .Radius = 0.45f,
     .Meat = 8, .Fat = 6, .Bone = 10, .Hide = 4, .CorpseWork = 120, .RespawnSeconds = 300},

    {.Kind = AnimalKind::Deer, .Name = "Олень", .Corpse = "Туша оленя", .Temper = Temper::Skittish, .Hp = 90,
     .WalkSpeed = 1.4f, .TrotSpeed = 3.5f, .RunSpeed = 9.5f, .TiredSpeed = 6.5f, .Stamina = 12, .TurnRate = 280,
     .Damage = 0, .AttackRange = 0, .AttackCooldown = 1, .AttackWindup = 0.35f, .Lunge = 1,
     .Sight = 28, .NightSight = 0.55f, .ForestSight = 0.6f, .CrouchSight = 0.6f, .GrassSight = 0.65f, .StillSight = 0.8f,
     .Hearing = 28, .HearWalk = 12, .HearCrouch = 3.5f,
     .PackCall = 0, .View = -0.8f, .Personal = 0, .GiveUp = 0, .MaxChase = 30, .Leash = 0, .FleeBelow = 1,
     .Length = 1.7f, .Width = 0.46f, .Height = 1.65f, .Radius = 0.4f,
     .Meat = 10, .Fat = 2, .Bone = 12, .Hide = 5, .CorpseWork = 120, .RespawnSeconds = 240},

    {.Kind = AnimalKind::Wolf, .Name = "Волк", .Corpse = "Туша волка", .Temper = Temper::Predator, .Hp = 110,
     .WalkSpeed = 1.6f, .TrotSpeed = 3.8f, .RunSpeed = 6.6f, .TiredSpeed = 5, .Stamina = 25, .TurnRate = 300,
     .Damage = 12, .AttackRange = 1.3f, .AttackCooldown = 0.9f, .AttackWindup = 0.3f, .Lunge = 1.2f,
     .Sight = 22, .NightSight = 0.75f, .ForestSight = 0.65f, .CrouchSight = 0.5f, .GrassSight = 0.6f, .StillSight = 0.8f,
     .Hearing = 22, .HearWalk = 9, .HearCrouch = 3,
     .PackCall = 30, .View = -0.3f, .Personal = 7, .GiveUp = 38, .MaxChase = 45, .Leash = 120, .FleeBelow = 0.25f,
     .Length = 1.4f, .Width = 0.36f, .Height = 0.95f, .Radius = 0.35f,
     .Meat = 5, .Fat = 2, .Bone = 8, .Hide = 3, .CorpseWork = 90, .RespawnSeconds = 360},

    {.Kind = AnimalKind::Bear, .Name = "Медведь", .Corpse = "Туша медведя", .Temper = Temper::Defensive, .Hp = 400,
     .WalkSpeed = 1.3f, .TrotSpeed = 2.8f, .RunSpeed = 6.4f, .TiredSpeed = 4.8f, .Stamina = 10, .TurnRate = 200,
     .Damage = 35, .AttackRange = 1.7f, .AttackCooldown = 1.6f, .AttackWindup = 0.5f, .Lunge = 0.8f,
     .Sight = 18, .NightSight = 0.65f, .ForestSight = 0.7f, .CrouchSight = 0.55f, .GrassSight = 0.65f, .StillSight = 0.7f,
     .Hearing = 22, .HearWalk = 9, .HearCrouch = 3,
     .PackCall = 0, .View = -0.4f, .Personal = 9, .GiveUp = 30, .MaxChase = 25, .Leash = 70, .FleeBelow = 0.12f,
     .Length = 2.2f, .Width = 0.95f, .Height = 1.35f, .Radius = 0.7f,
     .Meat = 20, .Fat = 15, .Bone = 25, .Hide = 10, .CorpseWork = 260, .RespawnSeconds = 900},
}};
// clang-format on

}  // namespace

// Never fails: a kind past the end is clamped to the last row. With the four species listed, a
// value of 9 becomes index 3 and reads as the bear. The table is constant and lives as long as the
// program, so the reference may be kept.
const AnimalDef& Get(AnimalKind kind) {
    return Defs[std::min(static_cast<std::size_t>(kind), Defs.size() - 1)];
}

// Tells a real kind from one that `Get` would clamp. Ask this first for a number that may be out
// of range, since the row that `Get` returns does not show that it was substituted.
bool IsValid(AnimalKind kind) {
    return static_cast<std::size_t>(kind) < Defs.size();
}

}  // namespace OstrelKethra::Shared::Animals
