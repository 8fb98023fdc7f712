// The effects of a gun going off.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/combat/GunLooks.h"

namespace OstrelKethra::Client {

class FxEmitter;

namespace GunEffects {

struct Shot {
    Vector3 Muzzle;
    Vector3 Forward;    // A unit vector.
    float Size = 0.0f;  // Of the gun's flash.
    bool FirstPerson = false;
    float Aim = 0.0f;  // 1 down the sights.
    MuzzleClass Class = MuzzleClass::None;
    float Heat = 0.0f;  // Of the own barrel, in recent shots: it thickens the smoke.
};

void MuzzleFlash(FxEmitter& fx, const Shot& shot);
void BackBlast(FxEmitter& fx, Vector3 at, Vector3 back, float scale, bool firstPerson);
void Tracer(FxEmitter& fx, Vector3 from, Vector3 to, float speed, float brightness);

}  // namespace GunEffects
}  // namespace OstrelKethra::Client
