// A held model's sample points in its own space, with their groups, made once for each model and shared by every body
// that holds it. Never changed once made, so that bodies posed at once may read it together.
#pragma once

#include <memory>
#include <vector>

#include "avatar/body/PointGroups.h"

namespace OstrelKethra::Client {

struct HeldPoints {
    explicit HeldPoints(std::vector<Vector3> points) : Points(std::move(points)), Groups(Points) {}

    std::vector<Vector3> Points;
    PointGroups Groups;
};

// A share of a model's points: they live for as long as someone holds one, whatever the cache forgets meanwhile.
using SharedHeldPoints = std::shared_ptr<const HeldPoints>;

}  // namespace OstrelKethra::Client
