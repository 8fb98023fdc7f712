#include "platform/render/MeshData.h"

#include <algorithm>
#include <utility>

namespace OstrelKethra::Platform {
namespace {

template <typename Visitor>
void ForEachTriangle(const MeshData& mesh, Visitor&& visit) {
    for (const SubMesh& subMesh : mesh.SubMeshes) {
        if (subMesh.Topology != MeshTopology::Triangles) continue;
        const std::vector<int>& indices = subMesh.Indices;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) visit(indices[i], indices[i + 1], indices[i + 2]);
    }
}

// Sums of face areas are far shorter than what Vector3 still takes for a direction.
Vector3 UnitOr(Vector3 sum, Vector3 fallback) {
    const float length = sum.Length();
    return length > 0.0f ? sum / length : fallback;
}

// By table, since merging and uploading decode every vertex.
Color Decode(Color32 paint) {
    static const std::array<float, 256> linear = [] {
        std::array<float, 256> levels{};
        for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = GammaToLinear(static_cast<float>(i) / 255.0f);
        return levels;
    }();
    return {linear[paint.R], linear[paint.G], linear[paint.B], static_cast<float>(paint.A) / 255.0f};
}

}  // namespace

int MeshData::TriangleCount() const {
    int count = 0;
    for (const SubMesh& subMesh : SubMeshes) {
        if (subMesh.Topology == MeshTopology::Triangles) count += static_cast<int>(subMesh.Indices.size() / 3);
    }
    return count;
}

std::vector<int> MeshData::Triangles() const {
    std::vector<int> indices;
    indices.reserve(TriangleCount() * 3);
    ForEachTriangle(*this, [&](int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); });
    return indices;
}

Color MeshData::ColorAt(int vertex) const {
    if (!Colors.empty()) return Colors[vertex];
    if (Colors32.empty()) return Color::White;
    return SrgbColors ? Decode(Colors32[vertex]) : Color(Colors32[vertex]);
}

int MeshData::FindBlendShape(std::string_view name) const {
    const auto found = std::ranges::find(BlendShapes, name, &BlendShape::Name);
    return found == BlendShapes.end() ? -1 : static_cast<int>(found - BlendShapes.begin());
}

Bounds MeshData::ComputeBounds() const {
    return Bounds::Around(Positions);
}

MeshData MeshData::ShareStreams() {
    MeshData copy;
    copy.Positions = Positions.ShareOf();
    copy.Normals = Normals.ShareOf();
    copy.Tangents = Tangents.ShareOf();
    copy.Colors = Colors.ShareOf();
    copy.Colors32 = Colors32.ShareOf();
    copy.Uv0 = Uv0.ShareOf();
    copy.Uv3 = Uv3.ShareOf();
    copy.BoneWeights = BoneWeights;
    for (SubMesh& subMesh : SubMeshes) copy.SubMeshes.push_back({subMesh.Indices.ShareOf(), subMesh.Topology});
    copy.BindPoses = BindPoses;
    copy.BlendShapes = BlendShapes;
    copy.SrgbColors = SrgbColors;
    return copy;
}

void MeshData::Clear() {
    const auto clear = [](auto&... streams) { (streams.clear(), ...); };
    clear(Positions, Normals, Tangents, Colors, Colors32, Uv0, Uv3, BoneWeights, BindPoses, BlendShapes);
    for (SubMesh& subMesh : SubMeshes) subMesh.Indices.clear();
}

void MeshData::ShrinkToFit() {
    // A shared stream is left as it is: making it this mesh's own would copy it.
    const auto shrinkOne = [](auto& stream) {
        if constexpr (requires { stream.IsShared(); }) {
            if (stream.IsShared()) return;
        }
        stream.shrink_to_fit();
    };
    const auto shrink = [&](auto&... streams) { (shrinkOne(streams), ...); };
    shrink(Positions, Normals, Tangents, Colors, Colors32, Uv0, Uv3, BoneWeights, SubMeshes, BindPoses, BlendShapes);
    for (SubMesh& subMesh : SubMeshes) shrinkOne(subMesh.Indices);
    for (BlendShape& shape : BlendShapes) shrink(shape.PositionDeltas, shape.NormalDeltas);
}

void MeshData::TransformVertex(int vertex, const Matrix4& matrix) {
    Positions[vertex] = matrix.MultiplyPoint(Positions[vertex]);
    if (!Normals.empty()) Normals[vertex] = matrix.MultiplyNormal(Normals[vertex]);
    if (Tangents.empty()) return;
    Vector4& tangent = Tangents[vertex];
    tangent = {matrix.MultiplyVector(tangent.XYZ()).Normalized(), tangent.W * SignOrOne(matrix.Determinant3())};
}

// Both read the streams that they keep through constant views, which leaves streams shared with another mesh shared.
void MeshData::RecalculateNormals() {
    const std::vector<Vector3>& positions = std::as_const(Positions);
    Normals.assign(positions.size(), Vector3::Zero);
    std::vector<Vector3>& normals = Normals;
    ForEachTriangle(*this, [&](int a, int b, int c) {
        const Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (const int corner : {a, b, c}) normals[corner] += face;
    });
    for (Vector3& normal : normals) normal = UnitOr(normal, Vector3::Up);
}

void MeshData::RecalculateTangents() {
    if (Normals.size() != Positions.size()) RecalculateNormals();
    const std::vector<Vector3>& positions = std::as_const(Positions);
    const std::vector<Vector3>& normals = std::as_const(Normals);
    const std::vector<Vector2>& uv = std::as_const(Uv0);
    std::vector<Vector3> alongU(positions.size());
    std::vector<Vector3> alongV(positions.size());
    ForEachTriangle(*this, [&](int a, int b, int c) {
        if (uv.empty()) return;
        const Vector3 toB = positions[b] - positions[a];
        const Vector3 toC = positions[c] - positions[a];
        const Vector2 uvToB = uv[b] - uv[a];
        const Vector2 uvToC = uv[c] - uv[a];
        const float winding = SignOrOne(Vector2::Cross(uvToB, uvToC));
        for (const int corner : {a, b, c}) {
            alongU[corner] += (toB * uvToC.Y - toC * uvToB.Y) * winding;
            alongV[corner] += (toC * uvToB.X - toB * uvToC.X) * winding;
        }
    });
    std::vector<Vector4>& tangents = Tangents;
    tangents.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector3 normal = normals[i];
        const Vector3 inSurface = Vector3::ProjectOnPlane(UnitOr(alongU[i], Vector3::Zero), normal);
        const Vector3 tangent = inSurface.NormalizedOr(normal.AnyPerpendicular());
        tangents[i] = {tangent, SignOrOne(Vector3::Dot(Vector3::Cross(normal, tangent), alongV[i]))};
    }
}

}  // namespace OstrelKethra::Platform
