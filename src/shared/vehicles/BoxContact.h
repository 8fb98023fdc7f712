// The overlap of two cars' body boxes on the ground plane. All vectors here are horizontal.
#pragma once

#include <array>
#include <optional>

#include "shared/vehicles/VehicleSim.h"

namespace OstrelKethra::Shared::VehicleSim {

struct BoxOverlap {
    Vec3 Normal;         // Where the first box must move to leave the second...
    float Depth = 0.0f;  // ...and how far.
    Vec3 Point;          // In the middle of the overlap.
};

// Boxes that only touch do not overlap.
std::optional<BoxOverlap> BoxContact(const BodyBox& box, const BodyBox& other);
// Front right, front left, back left, back right.
std::array<Vec3, 4> Corners(const BodyBox& box);

}  // namespace OstrelKethra::Shared::VehicleSim
