/*
 * Builds the steps of each kind of stairs from straight flights. `Flight` climbs forwards;
 * `Mirror` and `Sideways` turn a finished flight, and `Join` links two flights with a landing. The
 * order of the steps is kept throughout, so they run from lowest to highest.
 */
#include "shared/world/building/StairShape.h"

#include <vector>

#include "shared/world/building/RoofShape.h"

namespace OstrelKethra::Shared::Build {
namespace {

using Steps = std::vector<StairBox>;

constexpr float Rise = WallHeight / StairSteps;
constexpr float LandingHeight = WallHeight * 0.5f;
constexpr float TurnReach = 1.4f;  // How far turning stairs reach from the centre of the cell.
constexpr float WellHalf = 0.05f;  // Half the gap between the two flights of a U.

Steps Flight(int count, FacingRect area, float baseHeight) {
    const float depth = (area.F1 - area.F0) / static_cast<float>(count);
    Steps steps;
    for (int index = 0; index < count; ++index) {
        const auto below = static_cast<float>(index);
        // The first top is already one `Rise` above the base, so the last one is level with the
        // end of the climb.
        steps.push_back({area.R0, area.R1, area.F0 + depth * below, area.F0 + depth * (below + 1.0f),
                         (below + 1.0f) * Rise + baseHeight});
    }
    return steps;
}

Steps Join(Steps lower, StairBox landing, const Steps& upper) {
    lower.push_back(landing);
    lower.insert(lower.end(), upper.begin(), upper.end());
    return lower;
}

Steps Mirror(Steps steps) {
    // The ends change places as well as signs, so that F0 stays the smaller. The flight now climbs
    // backwards.
    for (StairBox& step : steps) step = {step.R0, step.R1, -step.F1, -step.F0, step.Top};
    return steps;
}

Steps Sideways(Steps steps) {
    // Swapping the axes makes a flight that climbed forwards climb to the right.
    for (StairBox& step : steps) step = {step.F0, step.F1, step.R0, step.R1, step.Top};
    return steps;
}

}  // namespace

std::span<const StairBox> StairShape(StructureKind kind) {
    constexpr FacingRect WholeCell{-StairHalfWidth, StairHalfWidth, -HalfCell, HalfCell};
    // Built once, on the first call, and never changed, so the returned spans stay valid while the
    // program runs.
    static const Steps straight = Flight(StairSteps, WholeCell, 0.0f);
    static const Steps halfStorey = Flight(StairSteps / 2, WholeCell, 0.0f);
    // Three steps lead to 3/8 of a storey, the landing is the fourth at 4/8, and four more go from
    // 5/8 to the full height. The upper flight returns on the left. The L below counts the same
    // way.
    static const Steps uTurn = Join(Flight(3, {WellHalf, TurnReach, -HalfCell, 0.0f}, 0.0f),
                                    {-TurnReach, TurnReach, 0.0f, TurnReach, LandingHeight},
                                    Mirror(Flight(4, {-TurnReach, -WellHalf, 0.0f, HalfCell}, LandingHeight)));
    static const Steps lTurn =
        Join(Flight(3, {-TurnReach, 0.0f, -HalfCell, 0.0f}, 0.0f), {-TurnReach, 0.0f, 0.0f, TurnReach, LandingHeight},
             Sideways(Flight(4, {0.0f, TurnReach, 0.0f, HalfCell}, LandingHeight)));
    switch (kind) {
        case StructureKind::StairsShort: return halfStorey;
        case StructureKind::StairsU: return uTurn;
        case StructureKind::StairsL: return lTurn;
        // Any other kind gets the straight flight too.
        default: return straight;
    }
}

}  // namespace OstrelKethra::Shared::Build
