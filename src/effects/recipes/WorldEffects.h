// The effects of supply drops and of vehicle crashes.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class FxEmitter;

namespace WorldEffects {

void FlareBurn(FxEmitter& fx, Vector3 at, Vector3 velocity, float dt, float flicker);
void SignalSmoke(FxEmitter& fx, Vector3 top, float dt, float strength, Vector3 wind);
void CrateDust(FxEmitter& fx, Vector3 at, float width);
void CrashSparks(FxEmitter& fx, Vector3 at, Vector3 normal, Vector3 along, float strength, bool mayLight);

}  // namespace WorldEffects
}  // namespace OstrelKethra::Client
