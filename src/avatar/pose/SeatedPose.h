// A seated body fitted to its seat: hips reclined to the back, feet on the footrest marks, hands on the grips or on
// the thighs, and the trunk and head swaying with the vehicle.
#pragma once

#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

// Nothing for a seat without a fit: the seated clip stands as animated.
void SitPose(PlayerAvatar& avatar);

}  // namespace OstrelKethra::Client
