// Where a charge's model comes from: built of boxes, or imported and turned into the standard pose. Each call makes a
// new one; ChargeArt keeps them.
#pragma once

#include <optional>

#include "effects/charges/ChargeArt.h"

namespace OstrelKethra::Client::ChargeModels {

ChargeArt::Model BuildSatchel(const Material& lit);
ChargeArt::Model BuildBlastCharge(const Material& lit);
// Nothing when the resource is missing or has no mesh.
std::optional<ChargeArt::Model> ImportBlastCharge(const Material& lit);

}  // namespace OstrelKethra::Client::ChargeModels
