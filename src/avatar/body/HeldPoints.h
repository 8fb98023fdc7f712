// A held model's sample points in its own space, with their groups, made once for each model and shared by every body
// that holds it. Never changed once made, so that bodies posed at once may read it together.
#pragma once

#include <vector>

#include "avatar/body/PointGroups.h"

namespace OstrelKethra::Client {

struct HeldPoints {
    explicit HeldPoints(std::vector<Vector3> points) : Points(std::move(points)), Groups(Points) {}

    std::vector<Vector3> Points;
    PointGroups Groups;
};

}  // namespace OstrelKethra::Client
