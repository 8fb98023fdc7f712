// The gathering surface of every kind of node: what tools strike and weak spots sit on.
// Angles are radians from +z towards +x; heights are measured from the node's base point.
#pragma once

#include <optional>

#include "shared/world/nodes/NodeShape.h"

namespace OstrelKethra::Shared::NodeShapes {

inline constexpr float RockColliderRadius = NodeShape::Radius;
inline constexpr float TrunkRadius = 0.2f;
inline constexpr float HitTolerance = 0.05f;

using Shared::IsRock;

// Every shape is round, so the radius depends on the height alone. It is 0 above and below a rock.
float Radius(const NodeSpawn& node, float height);
float Top(const NodeSpawn& node);
Vec3 Point(const NodeSpawn& node, float angle, float height);
Vec3 Normal(const NodeSpawn& node, float angle, float height);
bool Contains(const NodeSpawn& node, Vec3 point, float tolerance);
// Where the stretch of a ray between the distances `from` and `to` first meets the shape.
std::optional<float> Raycast(const NodeSpawn& node, Vec3 origin, Vec3 direction, float from, float to, float tolerance);

}  // namespace OstrelKethra::Shared::NodeShapes
