// The arm poses of the use gestures, posed after the held item's arms by the pose pass.
#pragma once

#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

// Nothing without a gesture, either arm chain or a head.
void GesturePose(PlayerAvatar& avatar);

}  // namespace OstrelKethra::Client
