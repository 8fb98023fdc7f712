// The meshes of the code-built trees: whole birches, and the flared trunk that roots a conifer in the ground.
#pragma once

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::TreeMeshes {

inline constexpr int BirchLevels = 3;

// Bark is submesh 0 and leaves submesh 1. The same arguments always give the same tree.
MeshPtr Birch(int variant, float height, int lod);
// For a model that is placed at `scale`, so that it comes out at its true size. `seed` turns the root lobes.
MeshPtr SleeveMesh(float scale, int seed);

}  // namespace OstrelKethra::Client::TreeMeshes
