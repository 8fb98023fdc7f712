/*
 * Turns four float weights into 16-bit steps in two passes: each is rounded alone, then the
 * largest absorbs the rounding error.
 */
#include "platform/render/gl/WeightSteps.h"

#include <algorithm>

#include "base/Math.h"

namespace OstrelKethra::Platform {

WeightSteps ToWeightSteps(const std::array<float, 4>& weights) {
    std::array<int, 4> steps{};
    float sum = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const float weight = Clamp01(weights[i]);
        steps[i] = RoundToInt(weight * static_cast<float>(WholeWeight));
        sum += weight;
    }
    // Weights of 0.5, 0.5, 0 and 0 round to 32768 twice, one step too many; the total is 65535, so
    // the first becomes 32767.
    const int total = Min(WholeWeight, RoundToInt(sum * static_cast<float>(WholeWeight)));
    int stepSum = 0;
    for (const int step : steps) stepSum += step;
    const auto largest = std::ranges::max_element(steps);
    *largest = Clamp(*largest + total - stepSum, 0, WholeWeight);

    WeightSteps packed{};
    std::ranges::transform(steps, packed.begin(), [](int step) { return static_cast<std::uint16_t>(step); });
    return packed;
}

}  // namespace OstrelKethra::Platform
