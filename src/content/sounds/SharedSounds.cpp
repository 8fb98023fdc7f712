/*
 * Strips the same reload prefix from both group names and compares the families of the gun keys
 * left, so "rlin_ar" and "rlin_smg" get a reason while "rlin_ar" and "rack_ar" do not.
 */
#include "content/sounds/SharedSounds.h"

#include <algorithm>

namespace OstrelKethra::Client::Sounds {
namespace {

constexpr std::array<std::string_view, 3> ReloadSteps = {"rlout_", "rlin_", "rack_"};

const GunFamily* FamilyOf(std::string_view key) {
    for (const GunFamily& family : GunFamilies) {
        if (std::ranges::find(family.Keys, key) != family.Keys.end()) return &family;
    }
    return nullptr;
}

}  // namespace

std::string_view ShareReason(std::string_view a, std::string_view b) {
    for (const std::string_view step : ReloadSteps) {
        if (!a.starts_with(step) || !b.starts_with(step)) continue;
        const GunFamily* family = FamilyOf(a.substr(step.size()));
        // Two unknown keys both give null and would compare equal, hence the null test.
        if (family && family == FamilyOf(b.substr(step.size()))) return family->HowItLoads;
    }
    return {};
}

}  // namespace OstrelKethra::Client::Sounds
