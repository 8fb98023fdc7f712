// The muzzle of a weapon as it is drawn now, in world space.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct DrawnMuzzle {
    Vector3 Point;
    Vector3 Forward;
    float Flash = 0.0f;  // The size of its flash.
};

}  // namespace OstrelKethra::Client
