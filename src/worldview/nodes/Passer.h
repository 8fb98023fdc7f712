// Another player's body, which may brush through a bush.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct Passer {
    Vector3 Position;
    float Speed = 0;
};

}  // namespace OstrelKethra::Client
