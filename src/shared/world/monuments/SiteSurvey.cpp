/*
 * Scores candidate sites one at a time and keeps only the cheapest so far. Consider may be called
 * in any number before Best is read; a candidate with one low sample leaves the result untouched.
 */
#include "shared/world/monuments/SiteSurvey.h"

#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared {
namespace {

constexpr float LowestGround = 2.0f;
constexpr float FallbackHeight = 4.0f;

}  // namespace

SiteSurvey::SiteSurvey(const HeightField& field, MonumentKind kind, const Grid& grid, float costPerMetre)
    : _field(field), _grid(grid), _costPerMetre(costPerMetre), _best{kind, 0.0f, FallbackHeight, 0.0f} {}

void SiteSurvey::Consider(float x, float z) {
    // Inverted at first, so that the first sample sets both ends.
    HeightRange relief{MaxFloat, -MaxFloat};
    float sum = 0.0f;
    for (int column = 0; column < _grid.Columns; ++column) {
        for (int row = 0; row < _grid.Rows; ++row) {
            const PlanVec offset =
                _grid.First + PlanVec{static_cast<float>(column), static_cast<float>(row)} * _grid.Spacing;
            const float height = _field.Sample(x + offset.X, z + offset.Z);
            if (height < LowestGround) return;
            relief = {Min(relief.Min, height), Max(relief.Max, height)};
            sum += height;
        }
    }

    // With a weight of 0.004, a site 100 m out with 2 m of relief costs 0.4 + 2 = 2.4.
    const float cost = PlanVec{x, z}.Length() * _costPerMetre + (relief.Max - relief.Min);
    if (!(cost < _bestCost)) return;
    const float meanHeight = sum / static_cast<float>(_grid.Columns * _grid.Rows);
    // The height is rounded to tenths: a mean of 7.26 gives 7.3.
    _best = {_best.Kind, x, RoundHalfEven(meanHeight * 10.0f) / 10.0f, z};
    _bestCost = cost;
}

}  // namespace OstrelKethra::Shared
