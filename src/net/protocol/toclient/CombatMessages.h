// What a server sends about effects, and about things that fly, stick or explode.
#pragma once

#include "net/protocol/toclient/BodyMessages.h"
#include "shared/combat/ChargeInfo.h"
#include "shared/combat/FxKind.h"
#include "shared/combat/ProjectileInfo.h"
#include "shared/combat/StuckInfo.h"
#include "shared/core/InteractInfo.h"

namespace OstrelKethra::Shared::ToClient {

struct Fx {
    static constexpr S2C Type = S2C::Fx;
    FxKind Kind = FxKind::Swing;
    Vec3 Pos{};
    int Source = 0;  // Who caused it; 0 for nobody.

    // The use that the source acts out. It travels only when there is a motion.
    InteractMotion Motion = InteractMotion::None;
    InteractHand Hand = InteractHand::Right;
    int Target = 0;

    void Transfer(Wire& wire);
};

struct Projectile {
    static constexpr S2C Type = S2C::Projectile;
    ProjectileInfo Info{};

    void Transfer(Wire& wire);
};

struct ProjectileEnd {
    static constexpr S2C Type = S2C::ProjectileEnd;
    int Id = 0;
    Vec3 Pos{};

    void Transfer(Wire& wire) { wire(Id, Pos); }
};

struct StuckAdd {
    static constexpr S2C Type = S2C::StuckAdd;
    StuckInfo Info{};

    void Transfer(Wire& wire);
};

using StuckRemove = IdMessage<S2C::StuckRemove>;

struct ChargeAdd {
    static constexpr S2C Type = S2C::ChargeAdd;
    ChargeInfo Info{};

    void Transfer(Wire& wire);
};

struct ChargeRemove {
    static constexpr S2C Type = S2C::ChargeRemove;
    int Id = 0;
    bool Blast = false;

    void Transfer(Wire& wire);
};

}  // namespace OstrelKethra::Shared::ToClient
