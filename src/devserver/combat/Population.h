// Players, animals and guards, as weapons see them: bodies that a ray can meet and a blow can hurt.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shared/combat/hits/HitCapsule.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::DevServer {

using namespace Shared;

enum class Harm { Bullet, Melee, Blast, Nature };

struct Blow {
    float Damage = 0.0f;  // Before armour, and with the weapon's bonus for the head.
    Harm Kind = Harm::Nature;
    AnimalHitPart Part = AnimalHitPart::Body;
    int Attacker = 0;   // A player's id, or 0.
    std::string Cause;  // For the death screen, when no player is to blame.
};

// Who aims, and the server times at which they saw each population. 0 is the present.
struct Viewpoint {
    int Player = 0;
    double Players = 0.0, Animals = 0.0, Guards = 0.0;
    bool SkipGuards = false;
};

struct Victim {
    int Id = 0;
    BodyHit Hit;
};

class Population {
public:
    virtual std::optional<Victim> Raycast(HitRay ray, const Viewpoint& view) const = 0;
    // `damageAt` gives the damage to a body whose middle is at that point.
    virtual void HurtAround(const std::function<float(Vec3)>& damageAt, Blow blow) = 0;
    virtual void Hurt(int id, const Blow& blow) = 0;

protected:
    ~Population() = default;
};

}  // namespace OstrelKethra::DevServer
