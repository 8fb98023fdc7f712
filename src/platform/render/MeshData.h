// The vertices and indices of a mesh as plain arrays: built, read and changed on any thread, without a GPU.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/render/SharedArray.h"

namespace OstrelKethra::Platform {

enum class MeshTopology : std::uint8_t { Triangles, Lines };

// The part of a mesh that one material draws; it may be empty. The front of triangle (a, b, c) is the side that
// cross(b - a, c - a) points to. The GPU gets 16-bit indices whenever the vertices allow it.
struct SubMesh {
    SharedArray<int> Indices;
    MeshTopology Topology = MeshTopology::Triangles;
};

// Up to four bones that move a vertex. The weights sum to 1. Bones are numbered in sixteen bits, as a skinned mesh
// never has as many as that: every skinned vertex is kept in a quarter less room.
using BoneIndex = std::uint16_t;

struct BoneWeight {
    std::array<BoneIndex, 4> Bones{};
    std::array<float, 4> Weights{};
};

// Offsets per vertex at full weight (100). The normals may be left out.
struct BlendShape {
    std::string Name;
    std::vector<Vector3> PositionDeltas;
    std::vector<Vector3> NormalDeltas;
};

// Every vertex stream is either empty or as long as Positions.
struct MeshData {
    SharedArray<Vector3> Positions;
    SharedArray<Vector3> Normals;
    SharedArray<Vector4> Tangents;  // W is the sign of the bitangent.
    SharedArray<Color> Colors;      // Fill this or Colors32. Shaders get either as it is, but see SrgbColors.
    SharedArray<Color32> Colors32;
    SharedArray<Vector2> Uv0;
    SharedArray<Vector4> Uv3;
    std::vector<BoneWeight> BoneWeights;
    std::vector<SubMesh> SubMeshes;
    std::vector<Matrix4> BindPoses;  // Per bone: from mesh space to the bone's space.
    std::vector<BlendShape> BlendShapes;
    bool SrgbColors = false;  // Colors32 holds paint as the eye sees it, which is made linear for the shaders.

    int VertexCount() const { return static_cast<int>(Positions.size()); }
    int SubMeshCount() const { return static_cast<int>(SubMeshes.size()); }
    int TriangleCount() const;
    std::vector<int> Triangles() const;  // The indices of all triangle submeshes, one after another.
    bool HasColors() const { return !Colors.empty() || !Colors32.empty(); }
    Color ColorAt(int vertex) const;                  // As shaders get it; white without a colour stream.
    int FindBlendShape(std::string_view name) const;  // -1 when there is none.
    Bounds ComputeBounds() const;

    // A copy that shares the vertex streams and the indices with this mesh until either changes them, with bones,
    // bind poses and blend shapes of its own: for a copy that changes only those. Neither may be read on another
    // thread meanwhile.
    MeshData ShareStreams();

    // Empties every stream and submesh, but keeps the submeshes and all the memory: for meshes rewritten each frame.
    void Clear();
    // Gives back the room that the streams and indices grew into beyond their values: for a mesh built a vertex at a
    // time that is kept for long.
    void ShrinkToFit();
    void TransformVertex(int vertex, const Matrix4& matrix);  // Its position, normal and tangent.
    void RecalculateNormals();                                // Smooth across shared vertices, weighted by area.
    void RecalculateTangents();                               // From the normals and Uv0.
};

}  // namespace OstrelKethra::Platform
