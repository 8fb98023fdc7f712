// The rules treat every rock as one dome, while the models all differ. This fits a model to the dome, and finds the
// model's true surface, so that marks and sparks sit on the rock that the player sees.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "meshes/art/ModelEntry.h"
#include "platform/render/Fwd.h"

namespace OstrelKethra::Client {

// Where a model stands under its node.
struct ModelFit {
    Vector3 Scale = Vector3::One;
    Vector3 Offset;
};

// A place on a surface, with its unit normal.
struct SurfaceContact {
    Vector3 Point;
    Vector3 Normal;
};

namespace RockFit {

ModelFit Fit(const ModelEntry& rock);

}

namespace RockSurface {

using Meshes = std::span<const Handle<Renderer>>;

// The renderers of the finest level of detail below `root`.
std::vector<Handle<Renderer>> Lod0(const Node& root);
// The nearest hit on either side of any triangle. Its normal faces the ray's origin.
std::optional<SurfaceContact> Raycast(Meshes meshes, Vector3 origin, Vector3 direction, float maxDistance);
// The surface just above or below a point of the dome; the dome's own when there is none.
SurfaceContact Snap(Meshes meshes, Vector3 domePoint, Vector3 outward);

}  // namespace RockSurface
}  // namespace OstrelKethra::Client
