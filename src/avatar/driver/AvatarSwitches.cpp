/*
 * Finds a named switch in a fixed table and returns a pointer to the flag itself, not its value.
 * The flags are static members of several avatar classes, so a write through the pointer changes
 * every avatar at once.
 */
#include "avatar/driver/AvatarSwitches.h"

#include <array>

#include "avatar/driver/PlayerAvatar.h"

namespace OstrelKethra::Client::AvatarSwitches {
namespace {

struct Named {
    std::string_view Name;
    bool* Value;
};

// The count is part of the type: an added switch needs it raised, and a count above the entries
// would leave trailing ones with a null pointer.
const std::array<Named, 18> Switches{{
    {"WristFix", &PlayerAvatar::WristFix},
    {"LegAlign", &LegAlignment::LegAlign},
    {"FootPitchFix", &LegAlignment::FootPitchFix},
    {"AnkleTwistFix", &LegAlignment::AnkleTwistFix},
    {"CrossFix", &LegAlignment::CrossFix},
    {"KneeFix", &LegAlignment::KneeFix},
    {"FeetIK", &FeetOnGround::FeetIK},
    {"SwimSurface", &PlayerAvatar::SwimSurface},
    {"SwimAtLine", &PlayerAvatar::SwimAtLine},
    {"Flex", &AvatarSpine::Flex},
    {"AimHead", &AvatarSpine::AimHead},
    {"SteadyGun", &AvatarSpine::SteadyGun},
    {"ExactEvalCheck", &PlayerAvatar::ExactEvalCheck},
    {"HipsToMove", &FeetYaw::HipsToMove},
    {"Stance", &FeetYaw::Stance},
    {"ArmedClips", &BaseLayer::ArmedClips},
    {"ReloadClips", &UpperLayer::ReloadClips},
    {"DrinkClip", &UpperLayer::DrinkClip},
}};

}  // namespace

bool* Find(std::string_view name) {
    for (const Named& entry : Switches) {
        if (entry.Name == name) return entry.Value;
    }
    return nullptr;
}

}  // namespace OstrelKethra::Client::AvatarSwitches
