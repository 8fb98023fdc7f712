// The firearm in hand: its trigger, its cadence, reloading, and how it gets in the way of sprinting.
#pragma once

#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {
struct WeaponStats;
}

namespace OstrelKethra::Client {

class Notices;
class PlayState;
struct AttackClock;

class GunActions {
public:
    // `fresh` for a new pull of the trigger, as against one that is still held.
    void FireGun(bool fresh);
    void ReloadGun();

    // A pull made while sprinting waits until the gun is up.
    bool PullPending() const { return _pendingPull; }
    bool GunStopsSprint() const;

protected:
    GunActions(PlayState& play, Notices& notices, AttackClock& clock) : _play(play), _notices(notices), _clock(clock) {}

    void AutoReloadGun();
    void ApplyRecoil(float dt);
    void NoteSprint(bool sprinting);

private:
    void Shoot(const WeaponStats& gun);
    void PullOnEmpty(bool pull);
    void HintNoAmmo();

    ItemId AmmoItem() const;
    int SpareRounds() const;
    int LoadedRounds() const;
    bool Reloading() const;

    PlayState& _play;
    Notices& _notices;
    AttackClock& _clock;
    bool _pendingPull = false;
    float _autoReloadAt = 0.0f;
    float _lastSprintSent = -10.0f;
    float _fireHoldsSprintUntil = 0.0f;
};

}  // namespace OstrelKethra::Client
