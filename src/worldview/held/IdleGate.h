// Decides, each frame, whether the player is idle enough for the hands to play a fidget, and whether they may at all.
#pragma once

#include "firstperson/fidget/IdleFidget.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class ViewModel;
class WeaponView;

// What the frame knows of the player, for the fidgets.
struct IdleInput {
    ItemId Held = ItemId::None;
    float Yaw = 0.0f, Pitch = 0.0f;  // Degrees.
    float Hp = 0.0f;
    bool Crouched = false;
    float Speed = 0.0f;  // Over the ground, m/s.
    bool Aiming = false;
    float AimBlend = 0.0f;
    bool Swinging = false;
    bool Drawing = false;  // A hotbar switch has not finished.
    bool Recoiling = false;
    float BowDraw = 0.0f;
    float ThrowRaise = 0.0f;
    bool HandsBusy = false;  // The gun or the arms say so.
    bool InputHeld = false;  // A key, a finger or the wheel this frame.
    bool Allowed = false;    // Nothing keeps fidgets out: see the world view.
};

class IdleGate {
public:
    IdleGate(WeaponView& gun, ViewModel& arms) : _gun(gun), _arms(arms) {}

    // Under scripted shots fidgets come only when one is forced.
    static bool Allowed(bool scripted);

    void Step(float dt, const IdleInput& input);

    // Whether the input shows the player doing something since the last step.
    bool Busy(const IdleInput& input) const;

private:
    bool Fits(const IdleFidget::Fidget& fidget) const;

    WeaponView& _gun;
    ViewModel& _arms;
    float _yaw = 0.0f, _pitch = 0.0f;
    float _hp = -1.0f;
    ItemId _item = ItemId::Count;
    bool _crouched = false;
    IdleFidget::Fits _fits;
};

}  // namespace OstrelKethra::Client
