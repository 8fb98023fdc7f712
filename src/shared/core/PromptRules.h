// When the use button and the tappable prompt are shown.
#pragma once

#include <cstdint>

#include "base/EnumNames.h"

namespace OstrelKethra::Shared {

// What kind of thing is under the aim.
OSTREL_ENUM(UseTarget, std::uint8_t, None, Usable, Door, Carcass, Vehicle, Water, SeaWater, Stuck, Bush);

namespace PromptRules {

constexpr bool AllowedInBuildMode(UseTarget target) {
    return target == UseTarget::Usable || target == UseTarget::Door;
}

constexpr bool UseButton(UseTarget target, bool aimed, bool inReach) {
    using enum UseTarget;
    return aimed && inReach &&
           (target == Usable || target == Door || target == Water || target == Stuck || target == Bush);
}

constexpr bool PromptTappable(UseTarget target, bool aimed, bool pointerAvailable) {
    return pointerAvailable && UseButton(target, aimed, true);
}

}  // namespace PromptRules
}  // namespace OstrelKethra::Shared
