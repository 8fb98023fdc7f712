// The names of the sound clip groups.
#pragma once

#include <string>
#include <string_view>

#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared::SoundBank {

// The suffix shared by all of a gun's clip groups. Anything unknown sounds like the assault rifle.
std::string_view GunKey(ItemId gun);
// Chambering a round.
std::string Rack(std::string_view gunKey);

}  // namespace OstrelKethra::Shared::SoundBank
