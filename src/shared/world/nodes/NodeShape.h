// The body of a rock node: half an ellipsoid sunk into the ground, smaller once the rock is broken.
// Heights are measured from the node's base point unless said otherwise.
#pragma once

#include <optional>

#include "shared/core/Vec3.h"
#include "shared/world/Plan.h"
#include "shared/world/nodes/NodeSpawn.h"

namespace OstrelKethra::Shared::NodeShape {

inline constexpr float RockSink = 0.35f;
inline constexpr float ModelWidth = 2.5f;
inline constexpr float ModelHeight = 1.75f;
inline constexpr float ModelSink = 0.15f;
inline constexpr float Radius = 1.1999999f;  // One step below 1.2f, as the server has it.
inline constexpr float Top = 1.6f;
inline constexpr float BrokenScale = 0.8f;
inline constexpr float BrokenDrop = 0.38f;

struct RockSize {
    float Radius;
    float Top;
};

using Shared::IsRock;

constexpr float LayerScale(int layer) {
    return layer > 0 ? BrokenScale : 1.0f;
}
constexpr float LayerDrop(int layer) {
    return layer > 0 ? BrokenDrop : 0.0f;
}

constexpr RockSize Rock(const NodeSpawn& node) {
    return {LayerScale(node.Layer) * Radius, LayerScale(node.Layer) * Top - LayerDrop(node.Layer)};
}

// The height of the dome's flat bottom.
constexpr float Base(const NodeSpawn& node) {
    return -(RockSink * LayerScale(node.Layer)) - LayerDrop(node.Layer);
}

float RadiusAt(const NodeSpawn& node, float height);
// The world height of the dome above a point; the lowest float beside it.
float SurfaceAt(const NodeSpawn& node, float x, float z);
std::optional<float> Ray(const NodeSpawn& node, Vec3 origin, Vec3 direction);
// Where a ray meets the dome between the world heights y0 and y1; from inside, where it leaves.
std::optional<float> RayDome(PlanVec centre, float radius, float y0, float y1, Vec3 origin, Vec3 direction);

}  // namespace OstrelKethra::Shared::NodeShape
