// The effects that the server announces. The numbers travel on the wire.
#pragma once

#include <cstdint>

#include "base/EnumNames.h"

namespace OstrelKethra::Shared {

OSTREL_ENUM(FxKind, std::uint8_t, Swing, Shot, HitNode, HitStructure, HitPlayer, Explosion, Heal, Upgrade, AnimalAttack,
            HitAnimal, Harvest, Tracer, BulletWood, BulletStone, BulletMetal, BulletDirt, BulletBody, BulletHead,
            Reload, Drink, BowShot, ArrowStick, Eat, Loot, PickUp, Build, Interact, TurretAlert, HeavyExplosion);

}  // namespace OstrelKethra::Shared
