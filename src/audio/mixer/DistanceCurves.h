// How loud a sound is over its range, as a share of the range: built once and shared by every voice.
#pragma once

#include <memory>

#include "platform/math/Curve.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::DistanceCurves {

// Loud at the source, a tenth left by half the range.
const std::shared_ptr<const Curve>& Near();
// Quiet at the source and loudest at a tenth of the range: the distant layers of explosions.
const std::shared_ptr<const Curve>& Far();
// The gunshot falloff of that range, straight lines through its table; one per whole number of metres.
const std::shared_ptr<const Curve>& Shot(float range);

}  // namespace OstrelKethra::Client::DistanceCurves
