// Linear-blend skinning of single points and normals, for measuring a character as it is drawn.
#pragma once

#include <span>
#include <vector>

#include "platform/render/MeshData.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class SkinnedMeshRenderer;
}

namespace OstrelKethra::Client::SkinMath {

// For each bone of the skin, from the mesh's space into the world.
std::vector<Matrix4> Matrices(const SkinnedMeshRenderer& skin);

// The weights are taken as they are, whatever they sum to.
Vector3 Point(std::span<const Matrix4> matrices, const BoneWeight& weight, Vector3 point);
Vector3 Normal(std::span<const Matrix4> matrices, const BoneWeight& weight, Vector3 normal);

}  // namespace OstrelKethra::Client::SkinMath
