// What the avatar shows of itself for checks: its state line, where the support hand should be, its feet.
#include <fmt/format.h>

#include "avatar/driver/PlayerAvatar.h"

namespace OstrelKethra::Client {

std::string PlayerAvatar::DebugState() const {
    return fmt::format("upper {} w{:.2f} release {:.2f} stow {:.2f} action {:.2f} base {} manual {}", _upper.Upper,
                       _upper.UpperWeight, _upper.Release, _switch.Stow, _upper.ActionLeft, _base.Base,
                       _throttle.Manual);
}

bool PlayerAvatar::SupportExpected() const {
    const HoldClass hold = Hold();
    if (hold == HoldClass::Unarmed || hold == HoldClass::Bow || !_switch.Spec.Support) return false;
    // While a reload or a rack runs, the hand follows its clip rather than the hold.
    if (_switch.Stow >= 0.02f || _upper.Release >= 0.02f || _upper.Reloading() || RackHoldT() >= 0.0f) return false;
    if (_motion.Swim >= 0.001f || DeadOrDown() || Seated()) return false;
    // Getting up, or standing out of a seat or the water, the arms ease from the clip's pose back onto the item, and
    // the hold lets go of the second hand until they are there.
    if (TakingBack()) return false;
    if (_switch.Now != HeldSwitch::Phase::Idle) return false;
    if (hold == HoldClass::Spear && _motion.Aim > 0.02f) return false;
    return !_upper.ActionRunning();
}

Vector3 PlayerAvatar::FootPosition(int foot) const {
    const Node* bone = foot == 0 ? _rig.FootL.Get() : _rig.FootR.Get();
    return bone ? bone->Position() : GetNode()->Position();
}

}  // namespace OstrelKethra::Client
