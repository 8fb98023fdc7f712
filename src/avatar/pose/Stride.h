// The gait swing of the legs, which the held-item solver sways the item with.
#pragma once

#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

// -1..1: +1 with the left foot a stride (0.55 m for a 1.8 m body) ahead of the right; fades in from 0.8 to 2.8 m/s.
float Stride(const PlayerAvatar& avatar);

}  // namespace OstrelKethra::Client
