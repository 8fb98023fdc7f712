/*
 * Works out a guard's bullet damage, what its armour lets through and the spread of its shots, as
 * plain arithmetic over the header's constants.
 */
#include "shared/defenders/GuardRules.h"

#include "base/Math.h"

namespace OstrelKethra::Shared::GuardRules {

// At 60 m this gives 1 - 30 * 0.4 / 60 = 0.8.
float Falloff(float distance) {
    if (distance <= FalloffStart) return 1.0f;
    if (distance >= FalloffEnd) return MinDamage;
    return 1.0f - (distance - FalloffStart) * (1.0f - MinDamage) / (FalloffEnd - FalloffStart);
}

float BulletDamage(float distance, bool head) {
    return Damage * Falloff(distance) * (head ? HeadMultiplier : 1.0f);
}

// Blast is tested before melee, and head counts only when neither is set.
float Absorb(float amount, bool head, bool melee, bool blast) {
    if (blast) return amount * (1.0f - BlastArmor);
    if (melee) return amount * (1.0f - MeleeArmor);
    return amount * (1.0f - (head ? HeadArmor : BodyArmor));
}

// Squaring makes the spread settle fastest at first: after 1 s of tracking, SpreadFresh adds 6.4 *
// 0.25 = 1.6.
float Spread(float distance, bool targetMoving, float trackedSeconds) {
    const float freshness = Clamp01(1.0f - trackedSeconds / SettleSeconds);
    return SpreadBase + SpreadPerMetre * distance + (targetMoving ? SpreadMoving : 0.0f) +
           SpreadFresh * Square(freshness);
}

}  // namespace OstrelKethra::Shared::GuardRules
