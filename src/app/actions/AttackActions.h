// The attack button: it fires, draws, throws, builds, repairs, swings or eats, by what is in hand.
#pragma once

#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class AimTargets;
class GunActions;
class Notices;
class PlayState;
class RangedActions;
struct AttackClock;

class AttackActions {
public:
    static constexpr float FistRange = 2.0f;
    static constexpr float ReachHintDistance = 7.0f;  // A swing at anything nearer than this can be "too far".

    // Once in every frame in which the button is held.
    void Attack();

protected:
    AttackActions(const PlayState& play, Notices& notices, const AimTargets& aim, AttackClock& clock, GunActions& gun,
                  RangedActions& ranged)
        : _play(play), _notices(notices), _aim(aim), _clock(clock), _gun(gun), _ranged(ranged) {}

    bool AttackedThisFrame() const;

private:
    void BuildOrRepair();
    void UseHotbarItem();
    bool CheckFuel(ItemId item);
    void PlayUseOf(ItemId item);
    void Swing(ItemId item, float range);

    const PlayState& _play;
    Notices& _notices;
    const AimTargets& _aim;
    AttackClock& _clock;
    GunActions& _gun;
    RangedActions& _ranged;
    int _lastAttackFrame = -10;
};

}  // namespace OstrelKethra::Client
