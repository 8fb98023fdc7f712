/*
 * Follows one knee's angle across frames, summing its change and counting its reversals, and picks
 * quantiles from collected values by nearest rank.
 */
#include "runner/checks/LegStats.h"

#include <algorithm>
#include <cmath>

#include "runner/checks/RigLimits.h"

namespace OstrelKethra::Client {
namespace {

constexpr float TurnHysteresis = 2.0f;  // Degrees the knee must swing back before it counts as a reversal.

}  // namespace

void LegStats::AddKneeSwing(float signedAngle, float dt) {
    const float a = signedAngle;
    if (!std::isnan(a) && !std::isnan(Prev)) {
        ++DeltaN;
        Delta += std::abs(a - Prev) * RigLimits::FrameSeconds / dt;
        // PrevD is the current direction and Ext the furthest angle reached in it. Rising through
        // 10, 14, 13, 11 reverses only at 11, which is 3° below 14; the dip to 13 stays within the
        // hysteresis.
        if (PrevD >= 0.0f) {
            if (a > Ext) {
                Ext = a;
            } else if (Ext - a > TurnHysteresis) {
                PrevD = -1.0f;
                ++Turns;
                Ext = a;
            }
        } else if (a < Ext) {
            Ext = a;
        } else if (a - Ext > TurnHysteresis) {
            PrevD = 1.0f;
            ++Turns;
            Ext = a;
        }
    }
    Prev = a;
}

float LegStats::P(const std::vector<float>& values, float q) {
    if (values.empty()) return 0.0f;
    std::vector<float> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const int last = static_cast<int>(sorted.size()) - 1;
    // For 21 values and q = 0.95 the index is 19, the second largest.
    const int index = static_cast<int>(std::nearbyint(static_cast<float>(last) * q));
    return sorted[std::clamp(index, 0, last)];
}

}  // namespace OstrelKethra::Client
