// Everything that is the same for all animals of one species. Speeds are m/s, distances metres, times seconds.
#pragma once

#include <cstdint>
#include <string_view>

#include "shared/combat/animals/AnimalKind.h"

namespace OstrelKethra::Shared {

enum class Temper : std::uint8_t { Skittish, Defensive, Predator };

struct AnimalDef {
    AnimalKind Kind = AnimalKind::Boar;
    std::string_view Name;
    std::string_view Corpse;  // The name of a dead one.
    Shared::Temper Temper = Shared::Temper::Skittish;
    float Hp = 0.0f;

    float WalkSpeed = 0.0f;
    float TrotSpeed = 0.0f;
    float RunSpeed = 0.0f;
    float TiredSpeed = 0.0f;
    float Stamina = 0.0f;
    float TurnRate = 240.0f;

    float Damage = 0.0f;
    float AttackRange = 0.0f;
    float AttackCooldown = 0.0f;
    float AttackWindup = 0.35f;
    float Lunge = 1.0f;

    // How far it sees a player in the open by day, and the factors that shorten that.
    float Sight = 0.0f;
    float NightSight = 0.6f;
    float ForestSight = 0.6f;
    float CrouchSight = 0.55f;
    float GrassSight = 0.6f;
    float StillSight = 0.7f;

    // How far it hears a player sprint, walk and creep.
    float Hearing = 0.0f;
    float HearWalk = 0.0f;
    float HearCrouch = 0.0f;

    float PackCall = 0.0f;
    float View = -0.6f;
    float Personal = 0.0f;
    float GiveUp = 0.0f;
    float MaxChase = 30.0f;
    float Leash = 0.0f;
    float FleeBelow = 0.0f;

    float Length = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    float Radius = 0.0f;

    // What a full harvest of one corpse gives.
    int Meat = 0;
    int Fat = 0;
    int Bone = 0;
    int Hide = 0;
    float CorpseWork = 0.0f;
    float RespawnSeconds = 0.0f;
};

}  // namespace OstrelKethra::Shared
