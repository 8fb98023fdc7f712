/*
 * Places a vertex by running it through the matrix of each bone that moves it and adding up the
 * results by weight.
 */
#include "hands/rig/SkinMath.h"

#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client::SkinMath {
namespace {

// `w` is 1 for a point and 0 for a direction.
Vector3 Blend(std::span<const Matrix4> matrices, const BoneWeight& weight, Vector3 value, float w) {
    Vector3 sum;
    for (std::size_t i = 0; i < weight.Bones.size(); ++i) {
        const auto bone = static_cast<std::size_t>(weight.Bones[i]);
        // A bone index past the matrices adds nothing, so the sum then falls short by that bone's
        // share.
        if (bone < matrices.size()) sum += (matrices[bone] * Vector4(value, w)).XYZ() * weight.Weights[i];
    }
    return sum;
}

}  // namespace

std::vector<Matrix4> Matrices(const SkinnedMeshRenderer& skin) {
    const std::vector<Matrix4>& bindPoses = skin.GetMesh()->Data().BindPoses;
    // Starting from the renderer's own matrix, a bone that is null or has no bind pose still
    // carries its vertices, rigidly with the renderer's node.
    std::vector<Matrix4> matrices(skin.Bones.size(), skin.GetNode()->LocalToWorld());
    for (std::size_t i = 0; i < Min(matrices.size(), bindPoses.size()); ++i) {
        if (const Node* bone = skin.Bones[i]) matrices[i] = bone->LocalToWorld() * bindPoses[i];
    }
    return matrices;
}

Vector3 Point(std::span<const Matrix4> matrices, const BoneWeight& weight, Vector3 point) {
    return Blend(matrices, weight, point, 1.0f);
}

Vector3 Normal(std::span<const Matrix4> matrices, const BoneWeight& weight, Vector3 normal) {
    // Normalized because weighted directions that differ add up to less than unit length.
    return Blend(matrices, weight, normal, 0.0f).Normalized();
}

}  // namespace OstrelKethra::Client::SkinMath
