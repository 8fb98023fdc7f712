// The groups of the bank that are meant to sound alike, with the reason; every other two groups name different
// events and must be told apart. The guns of one family load the same way, so they share their reload sounds.
#pragma once

#include <array>
#include <string_view>

namespace OstrelKethra::Client::Sounds {

// Two groups closer than this are heard as one sound: about twice the spread of one group's own variations.
inline constexpr float MinimumApart = 6.0f;

struct GunFamily {
    std::string_view Name;
    std::array<std::string_view, 4> Keys;  // Empty past the last.
    std::string_view HowItLoads;
};

inline constexpr std::array<GunFamily, 6> GunFamilies = {{
    {"pistols", {"pistol", "hpistol"}, "a small box magazine in the grip, and a slide"},
    {"rifles", {"ar", "smg", "rifle", "guard"}, "a long box magazine and a charging handle or bolt"},
    {"machine gun", {"mg"}, "a belt under a feed cover"},
    {"break-open guns", {"pipe", "flare"}, "one shell in a barrel that tips open, and a hammer"},
    {"launcher", {"rocket"}, "a rocket slid into a tube"},
    {"bows", {"bow", "xbow"}, "an arrow or bolt from the quiver, nocked and drawn"},
}};

// Why two groups share a sound; empty when they must be told apart.
std::string_view ShareReason(std::string_view a, std::string_view b);

}  // namespace OstrelKethra::Client::Sounds
