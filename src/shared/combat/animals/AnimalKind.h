// The species of animal, and what one can be busy with. The numbers travel on the wire.
#pragma once

#include <cstdint>

#include "base/EnumNames.h"

namespace OstrelKethra::Shared {

OSTREL_ENUM(AnimalKind, std::uint8_t, Boar, Deer, Wolf, Bear);
OSTREL_ENUM(AnimalState, std::uint8_t, Idle, Graze, Wander, Alert, Flee, Chase, Attack, Return, Dead);

}  // namespace OstrelKethra::Shared
