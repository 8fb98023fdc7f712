/*
 * Works through the labels from low X to high and lifts each until its box clears those already
 * placed, which then stay put. The sort moves only indices, and rises are stored by input
 * position, so the result matches the caller's order.
 */
#include "worldview/monuments/LabelStagger.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace OstrelKethra::Client {
namespace {

constexpr float RowDepth = 0.5f;      // Metres along z within which two labels share a row.
constexpr float GapPerHeight = 0.1f;  // Room kept between neighbours, for each metre of the taller label's height.

// Being apart on one axis, sideways or upright, is enough. Two labels 0.3 m tall with half widths
// of 0.6 m need 1.23 m between their feet, gap included, to stay at one height.
bool Collide(const LabelSpan& a, float aRise, const LabelSpan& b, float bRise) {
    if (std::abs(a.Z - b.Z) >= RowDepth) return false;
    const float gap = GapPerHeight * std::max(a.Top - a.Bottom, b.Top - b.Bottom);
    const bool apartSideways = std::abs(a.X - b.X) >= a.HalfWidth + b.HalfWidth + gap;
    const bool apartUpright = a.Bottom + aRise >= b.Top + bRise + gap || b.Bottom + bRise >= a.Top + aRise + gap;
    return !apartSideways && !apartUpright;
}

}  // namespace

std::vector<float> StaggerLabels(std::span<const LabelSpan> labels) {
    std::vector<float> rises(labels.size(), 0.0f);
    std::vector<std::size_t> order(labels.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return labels[a].X < labels[b].X; });
    for (std::size_t placed = 0; placed < order.size(); ++placed) {
        const LabelSpan& label = labels[order[placed]];
        float& rise = rises[order[placed]];
        const float step = (label.Top - label.Bottom) * (1.0f + GapPerHeight);
        // Each rise starts the scan again from the first label, since the new height may run into
        // one that was clear before.
        for (bool moved = true; moved;) {
            moved = false;
            for (std::size_t before = 0; before < placed && !moved; ++before) {
                const std::size_t other = order[before];
                if (Collide(label, rise, labels[other], rises[other])) {
                    rise += step;
                    moved = true;
                }
            }
        }
    }
    return rises;
}

}  // namespace OstrelKethra::Client
