// Small pieces of arithmetic that the vehicle force models share.
#pragma once

#include "base/Math.h"
#include "shared/core/GameConfig.h"
#include "shared/vehicles/VehicleSim.h"

namespace OstrelKethra::Shared::VehicleSim {

constexpr Vec3 Horizontal(Vec3 vector) {
    return {vector.X, 0.0f, vector.Z};
}

// What is left of a vector in the plane with that unit normal.
constexpr Vec3 Tangential(Vec3 vector, Vec3 normal) {
    return vector - normal * Vec3::Dot(vector, normal);
}

constexpr float Limit(float value, float bound) {
    return Clamp(value, -bound, bound);
}

constexpr float Sign(float value) {
    return static_cast<float>((value > 0.0f) - (value < 0.0f));
}

// From `momentum`, the force that takes it away within one substep.
constexpr float StoppingForce(float momentum) {
    return momentum * static_cast<float>(Substeps) * static_cast<float>(GameConfig::TickRate);
}

}  // namespace OstrelKethra::Shared::VehicleSim
