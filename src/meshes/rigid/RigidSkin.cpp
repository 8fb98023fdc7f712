/*
 * Merges several meshes into one that is skinned to the parts' bones. Join first finds out which
 * vertex streams and how many submeshes the parts use between them, then appends each part's
 * vertices, bind poses and shifted indices in turn. Every part needs a mesh, and its bones must
 * fit below `boneCount`, as nothing here checks either.
 */
#include "meshes/rigid/RigidSkin.h"

#include <algorithm>

#include "platform/render/Mesh.h"

namespace OstrelKethra::Client {
namespace {

constexpr Vector4 PlainTangent{1.0f, 0.0f, 0.0f, 1.0f};

struct Wanted {
    bool Normals = false, Tangents = false, Colors = false, Uv0 = false;
    int SubMeshes = 0;
};

// A stream is wanted as soon as one part has it, and the largest submesh count wins. Joining parts
// with one and three submeshes gives three, the last two filled by the second part alone.
Wanted StreamsOf(std::span<const RigidPart> parts) {
    Wanted wanted;
    for (const RigidPart& part : parts) {
        const MeshData& data = part.Mesh->Data();
        wanted.Normals |= !data.Normals.empty();
        wanted.Tangents |= !data.Tangents.empty();
        wanted.Colors |= data.HasColors();
        wanted.Uv0 |= !data.Uv0.empty();
        wanted.SubMeshes = Max(wanted.SubMeshes, data.SubMeshCount());
    }
    return wanted;
}

// Each wanted stream gets exactly one value per vertex, made up where the part has none; otherwise
// later parts' values would slide onto the wrong vertices.
void AddVertices(MeshData& joined, const RigidPart& part, const Wanted& wanted) {
    const MeshData& data = part.Mesh->Data();
    const bool skinned = !data.BoneWeights.empty();
    for (int vertex = 0; vertex < data.VertexCount(); ++vertex) {
        const auto at = static_cast<std::size_t>(vertex);
        // Rest moves skinned parts as well, but their bind poses are copied unchanged, so such a
        // part must keep the identity here.
        joined.Positions.push_back(part.Rest.MultiplyPoint(data.Positions[at]));
        if (wanted.Normals) {
            joined.Normals.push_back(data.Normals.empty() ? Vector3::Up : part.Rest.MultiplyNormal(data.Normals[at]));
        }
        if (wanted.Tangents) {
            const Vector4 tangent = data.Tangents.empty() ? PlainTangent : data.Tangents[at];
            // Scale in Rest would change the length, hence the normalizing. W is the handedness
            // sign and is not transformed.
            joined.Tangents.push_back({part.Rest.MultiplyVector(tangent.XYZ()).Normalized(), tangent.W});
        }
        if (wanted.Colors) joined.Colors.push_back(data.ColorAt(vertex));
        if (wanted.Uv0) joined.Uv0.push_back(data.Uv0.empty() ? Vector2::Zero : data.Uv0[at]);
        // A rigid vertex follows its part's single bone with full weight.
        BoneWeight weight{{static_cast<BoneIndex>(part.Bone), 0, 0, 0}, {1.0f, 0.0f, 0.0f, 0.0f}};
        if (skinned) {
            weight = data.BoneWeights[at];
            // The part's bone numbers start at 0; with Bone 5 its bone 2 becomes 7.
            for (BoneIndex& bone : weight.Bones) bone = static_cast<BoneIndex>(bone + part.Bone);
        }
        joined.BoneWeights.push_back(weight);
    }
}

void AddBindPoses(MeshData& joined, const RigidPart& part) {
    const MeshData& data = part.Mesh->Data();
    if (data.BindPoses.empty()) {
        // Undoes Rest, taking a joined vertex back into the part's own space before the node
        // places it. At rest the two cancel out and the vertex stays where it was joined.
        joined.BindPoses[static_cast<std::size_t>(part.Bone)] = part.Rest.Inverse();
        return;
    }
    std::ranges::copy(data.BindPoses, joined.BindPoses.begin() + part.Bone);
}

}  // namespace

MeshPtr RigidSkin::Join(std::string name, std::span<const RigidPart> parts, int boneCount) {
    const Wanted wanted = StreamsOf(parts);
    MeshData joined;
    joined.SubMeshes.resize(static_cast<std::size_t>(wanted.SubMeshes));
    // Bones that no part claims keep the identity.
    joined.BindPoses.assign(static_cast<std::size_t>(boneCount), Matrix4::Identity);
    for (const RigidPart& part : parts) {
        // Has to be read before the part's vertices are added. If 24 vertices are there already,
        // the part's index 0 becomes 24.
        const int first = joined.VertexCount();
        AddVertices(joined, part, wanted);
        AddBindPoses(joined, part);
        const MeshData& data = part.Mesh->Data();
        for (int subMesh = 0; subMesh < data.SubMeshCount(); ++subMesh) {
            std::vector<int>& indices = joined.SubMeshes[static_cast<std::size_t>(subMesh)].Indices;
            for (const int index : data.SubMeshes[static_cast<std::size_t>(subMesh)].Indices)
                indices.push_back(first + index);
        }
    }
    return Mesh::Create(std::move(name), std::move(joined));
}

}  // namespace OstrelKethra::Client
