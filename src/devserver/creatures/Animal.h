// One animal: its body, and what is on its mind.
#pragma once

#include <array>

#include "devserver/realm/Trail.h"
#include "shared/combat/animals/Animals.h"
#include "shared/world/collision/Solid.h"

namespace OstrelKethra::DevServer {

struct Animal {
    int Id = 0;
    AnimalKind Kind = AnimalKind::Boar;
    bool Male = true;
    bool Display = false;  // An exhibit: it stands still and takes no notice.
    bool Returns = true;   // Comes back after its death.
    Vec3 Home;
    float Range = 0.0f;  // Of its wandering, around `Home`.

    Vec3 Position;
    float Yaw = 0.0f;
    float Hp = 0.0f;
    Trail Path;
    std::array<SolidPtr, 2> Solids;
    bool SolidsIn = false;

    AnimalState State = AnimalState::Idle;
    double StateSince = 0.0, StateUntil = 0.0;
    Vec3 Goal;
    int Target = 0;       // The player it watches, flees or hunts.
    bool Struck = false;  // The present attack has landed or missed.
    double HurtUntil = 0.0, KnockedUntil = 0.0, LimpsUntil = 0.0;

    float WorkDone = 0.0f;  // On the corpse.
    bool Gone = false;

    const AnimalDef& Def() const { return Animals::Get(Kind); }
    bool Dead() const { return State == AnimalState::Dead; }
    Vec3 Middle() const { return Position + Vec3::Up * (Def().Height * 0.55f); }

    void Enter(AnimalState state, double now, float seconds) {
        State = state;
        StateSince = now;
        StateUntil = now + seconds;
    }
};

}  // namespace OstrelKethra::DevServer
