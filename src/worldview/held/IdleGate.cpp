/*
 * Compares this frame's input with the values kept from the last step and hands the verdict to
 * IdleFidget, with a test that asks the gun or the arms whether a fidget fits.
 */
#include "worldview/held/IdleGate.h"

#include "base/Math.h"
#include "firstperson/ViewModel.h"
#include "firstperson/gun/WeaponView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float LookStill = 0.05f;   // Degrees a frame.
constexpr float HurtStill = 0.01f;   // Health lost in a frame.
constexpr float StandStill = 0.12f;  // m/s.
constexpr float AimStill = 0.01f;

float AngleBetween(float from, float to) {
    // Takes the short way round: from 359 to 1 gives fmod(182, 360) - 180 = 2, not 358.
    const float difference = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return std::fabs(difference);
}

}  // namespace

bool IdleGate::Allowed(bool scripted) {
    return !scripted || !IdleFidget::Force.empty();
}

bool IdleGate::Busy(const IdleInput& input) const {
    const bool looked = AngleBetween(_yaw, input.Yaw) > LookStill || AngleBetween(_pitch, input.Pitch) > LookStill;
    const bool switched = input.Held != _item;
    // Health starts at -1, so the first step sees no loss; healing gives a negative difference and
    // does not count.
    const bool hurt = !switched && _hp >= 0.0f && _hp - input.Hp > HurtStill;
    return looked || switched || hurt || input.Speed > StandStill || input.Aiming || input.AimBlend > AimStill ||
           input.Swinging || input.Drawing || input.Recoiling || input.BowDraw > 0.0f || input.ThrowRaise > 0.0f ||
           input.Crouched != _crouched || input.HandsBusy || input.InputHeld;
}

bool IdleGate::Fits(const IdleFidget::Fidget& fidget) const {
    return _gun.Active() ? _gun.IdleFits(fidget) : _arms.IdleFits(fidget);
}

void IdleGate::Step(float dt, const IdleInput& input) {
    const bool busy = Busy(input);
    // Stored only after Busy has compared them, or no change would ever show.
    _yaw = input.Yaw;
    _pitch = input.Pitch;
    _hp = input.Hp;
    _item = input.Held;
    _crouched = input.Crouched;
    // Built once and bound to this object, so the gate must stay where it is once stepped.
    if (!_fits) _fits = [this](const IdleFidget::Fidget& fidget) { return Fits(fidget); };
    IdleFidget::Step(dt, input.Held, busy, input.Allowed, _fits);
}

}  // namespace OstrelKethra::Client
