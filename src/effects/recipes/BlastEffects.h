// The effects of explosives, from the burning fuse to the scorch. They are the same on every tier.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class FxEmitter;

namespace BlastEffects {

void Explosion(FxEmitter& fx, Vector3 at, float scale);
// An explosion shaped by the surface that the charge sat on. A zero normal counts as up.
void ChargeBlast(FxEmitter& fx, Vector3 at, Vector3 normal, float scale);
void Scorch(FxEmitter& fx, Vector3 at, Vector3 unitNormal, float size);
void FuseSparks(FxEmitter& fx, Vector3 at, Vector3 up);
void ChargeGlint(FxEmitter& fx, Vector3 at, float size);

}  // namespace BlastEffects
}  // namespace OstrelKethra::Client
