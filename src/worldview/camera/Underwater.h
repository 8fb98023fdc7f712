// The murk that replaces the sky's fog while the camera is below the water.
#pragma once

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class HeightField;
}

namespace OstrelKethra::Client {

// Call it each frame once the sky has set the fog. Returns whether the camera is under water.
bool ApplyUnderwater(Camera& camera, const HeightField& field);

}  // namespace OstrelKethra::Client
