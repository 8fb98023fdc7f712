// A hillside near the player of a wanted steepness, so that scripts can shoot uphill, downhill and across a slope.
#pragma once

#include <map>
#include <optional>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/world/Plan.h"

namespace OstrelKethra::Shared {
class HeightField;
struct NodeSpawn;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

struct Hill {
    Vector3 Point;     // On the ground plan, y 0.
    PlanVec Gradient;  // Rise per metre at the point, pointing uphill.
    float Distance = 0.0f;
    float UphillYaw() const;
};

// The nearest dry spot, away from every resource node, whose gradient length lies between `slope` and 1.6 times it,
// and whose ground 6 m up and 6 m down the slope is no flatter than 0.8 times it. Among spots as near, the first
// of 90 directions clockwise from +z wins. Nothing within 600 m, or inside the island's edge, gives none.
std::optional<Hill> FindHill(const HeightField& field, const std::map<int, NodeSpawn>& nodes, Vector3 centre,
                             float slope);

}  // namespace OstrelKethra::Client
