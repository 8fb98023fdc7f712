// The client's effect quality, which decides how many particles a recipe asks for.
#pragma once

#include <cstdint>

namespace OstrelKethra::Shared {

enum class FxTier : std::uint8_t { Low, High };

}  // namespace OstrelKethra::Shared
