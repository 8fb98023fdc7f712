/*
 * Searches outward along rays from a centre, step by step, for ground that passes the height,
 * slope and node tests. FindHill turns the wanted slope into limits, walks the rays and keeps the
 * nearest point that Qualifies accepts, so each hit shortens the rays after it. The result carries
 * the gradient there, from which UphillYaw gives a bearing.
 */
#include "runner/stage/HillFinder.h"

#include <cmath>

#include "base/Math.h"
#include "platform/math/Scalar.h"
#include "shared/world/nodes/NodeSpawn.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {
namespace {

constexpr int Directions = 90;
constexpr float Step = 3.0f;  // Also the nearest a spot can be.
constexpr float Reach = 600.0f;
constexpr float Bound = 380.0f;
constexpr float DryHeight = 1.5f;
constexpr float SteepestShare = 1.6f;
constexpr float FlattestAround = 0.8f;  // Of the slope, 6 m up and down it.
constexpr float AroundDistance = 6.0f;
constexpr float NodeClearance = 4.0f;

bool NearNode(const std::map<int, NodeSpawn>& nodes, PlanVec point) {
    for (const auto& [id, node] : nodes) {
        if ((PlanVec{node.X, node.Z} - point).LengthSq() < NodeClearance * NodeClearance) return true;
    }
    return false;
}

struct Limits {
    float Slope, Lowest, Steepest;
};

bool Qualifies(const HeightField& field, const std::map<int, NodeSpawn>& nodes, PlanVec point, const Limits& limits) {
    if (field.Sample(point.X, point.Z) < DryHeight) return false;
    const PlanVec gradient = field.Gradient(point.X, point.Z);
    const float steepness = gradient.Length();
    if (steepness < limits.Slope || steepness > limits.Steepest) return false;
    // The lower slope limit has already turned away flat ground, so for a positive slope this does
    // not divide by zero.
    const PlanVec uphill = gradient / steepness * AroundDistance;
    for (const PlanVec around : {point + uphill, point - uphill}) {
        if (field.Gradient(around.X, around.Z).Length() < limits.Lowest) return false;
    }
    return !NearNode(nodes, point);
}

}  // namespace

// X goes first because yaw counts from +z towards +x: a gradient of (1, 0) gives 90 degrees.
float Hill::UphillYaw() const {
    return Atan2Deg(Gradient.X, Gradient.Z);
}

std::optional<Hill> FindHill(const HeightField& field, const std::map<int, NodeSpawn>& nodes, Vector3 centre,
                             float slope) {
    // A slope of 0.5 accepts 0.5 to 0.8 at the point and asks for at least 0.4 on both sides of
    // it.
    const Limits limits{slope, FlattestAround * slope, SteepestShare * slope};
    const PlanVec from{centre.X, centre.Z};
    std::optional<Hill> best;
    float nearest = MaxFloat;
    // A hit at the first step cannot be beaten, so it ends the search.
    for (int index = 0; index < Directions && nearest > Step; ++index) {
        const float angle = static_cast<float>(index) * TwoPi / static_cast<float>(Directions);
        const PlanVec direction{std::sin(angle), std::cos(angle)};
        // Later directions only look nearer than the best so far, so the first of equals stays.
        for (float distance = Step; distance < Reach && distance < nearest; distance += Step) {
            const PlanVec point = from + direction * distance;
            // Ends the whole ray, so one that leaves the bound is not followed further.
            if (std::abs(point.X) > Bound || std::abs(point.Z) > Bound) break;
            if (!Qualifies(field, nodes, point, limits)) continue;
            nearest = distance;
            best = Hill{{point.X, 0.0f, point.Z}, field.Gradient(point.X, point.Z), distance};
            break;
        }
    }
    return best;
}

}  // namespace OstrelKethra::Client
