// Floats in sixteen bits, as graphics drivers read them: a sign, five bits of exponent and ten of fraction, about
// three decimal digits over a range of 6e-8 to 65504.
#pragma once

#include <cstdint>

namespace OstrelKethra::Platform {

// The nearest half, ties to the even one; beyond the range, infinity of the same sign. NaN stays NaN.
std::uint16_t HalfOf(float value);

}  // namespace OstrelKethra::Platform
