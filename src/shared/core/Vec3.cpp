/*
 * Writes a vector as text, passing each component through `FormatLocal` with a two-decimal
 * pattern.
 */
#include "shared/core/Vec3.h"

#include <fmt/format.h>

#include "base/Numbers.h"

namespace OstrelKethra::Shared {

std::string Vec3::ToString() const {
    return fmt::format("({}, {}, {})", FormatLocal(X, "0.00"), FormatLocal(Y, "0.00"), FormatLocal(Z, "0.00"));
}

}  // namespace OstrelKethra::Shared
