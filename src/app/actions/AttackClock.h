// When the hands are free for the next attack. Swings, shots and throws all wait on the same clock.
#pragma once

#include "platform/scene/Time.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct AttackClock {
    float NextAttack = 0.0f;

    bool AttackReady() const { return Time::UnscaledNow() >= NextAttack; }
    void WaitToAttack(float seconds) { NextAttack = Time::UnscaledNow() + seconds; }
};

}  // namespace OstrelKethra::Client
