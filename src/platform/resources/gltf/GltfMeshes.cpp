/*
 * Merges the primitives of a glTF mesh into one `MeshData`, with shared vertex streams and a
 * submesh for each primitive. Bind poses and blend shapes are set up first, because their sizes
 * tell each `PrimitiveReader` whether to expect weights and how many morph targets. A reader
 * appends its positions, then brings the other streams up to the same length and shifts its
 * indices to match. Normals and tangents are computed at the end if no primitive supplied them.
 */
#include "platform/resources/gltf/GltfMeshes.h"

#include <algorithm>
#include <numeric>

#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Platform {
namespace {

using Attributes = std::map<std::string, int>;

// Adds one primitive to a mesh. A stream that only some primitives have is filled with defaults for the others.
class PrimitiveReader {
public:
    // `_first` is the number of vertices already in the mesh, and so the index of this primitive's
    // first one.
    PrimitiveReader(const GltfDocument& document, const tinygltf::Primitive& primitive, MeshData& mesh)
        : _document(document), _primitive(primitive), _mesh(mesh), _first(mesh.Positions.size()) {}

    void Read() {
        const auto positions = _primitive.attributes.find("POSITION");
        if (positions == _primitive.attributes.end()) throw MalformedData("a primitive has no positions");
        // Positions must come first: `Count()` is derived from them, and the other steps use it to
        // check or pad their data.
        for (const Vector3& point : _document.ReadPoints(positions->second)) _mesh.Positions.push_back(point);
        ReadSurface();
        ReadWeights();
        ReadBlendShapes();
        ReadIndices();
    }

private:
    std::size_t Count() const { return _mesh.Positions.size() - _first; }

    // Empty when the primitive lacks it.
    std::vector<Vector4> Attribute(const Attributes& attributes, const char* name) const {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return {};
        // The default supplies components the file leaves out, such as an alpha of 1 for an RGB
        // colour.
        std::vector<Vector4> values = _document.ReadVectors(found->second, {0.0f, 0.0f, 0.0f, 1.0f});
        if (values.size() != Count()) throw MalformedData("vertex arrays differ in length");
        return values;
    }

    template <typename Stream, typename T, typename Convert>
    void Append(Stream& stream, const std::vector<Vector4>& values, T missing, Convert convert) const {
        // Afterwards the stream is either empty or as long as `Positions`. Say a primitive of 4
        // vertices has no colours and the next, of 3, has them: the first call returns here, and
        // the second pads to 4 with `missing`, then appends 3 to make 7. A later primitive without
        // colours is padded by the last resize.
        if (values.empty() && stream.empty()) return;
        stream.resize(_first, missing);
        std::ranges::transform(values, std::back_inserter(stream), convert);
        stream.resize(_mesh.Positions.size(), missing);
    }

    static Vector3 ToDirection(Vector4 value) { return FromGltfSpace(value.XYZ()); }

    void ReadSurface() {
        const Attributes& attributes = _primitive.attributes;
        Append(_mesh.Normals, Attribute(attributes, "NORMAL"), Vector3::Up, ToDirection);
        // Mirroring x reverses the handedness of the tangent frame, so the sign in W is flipped
        // too.
        Append(_mesh.Tangents, Attribute(attributes, "TANGENT"), Vector4(Vector3::Right, 1.0f),
               [](Vector4 tangent) { return Vector4(ToDirection(tangent), -tangent.W); });
        // V runs the other way in glTF: 0.25 becomes 0.75.
        Append(_mesh.Uv0, Attribute(attributes, "TEXCOORD_0"), Vector2::Zero,
               [](Vector4 uv) { return Vector2(uv.X, 1.0f - uv.Y); });
        Append(_mesh.Colors, Attribute(attributes, "COLOR_0"), Color::White,
               [](Vector4 color) { return Color(color.X, color.Y, color.Z, color.W); });
    }

    void ReadWeights() {
        // Without bind poses the mesh is not skinned, and any joints and weights in the file are
        // ignored.
        if (_mesh.BindPoses.empty()) return;
        const std::vector<Vector4> joints = Attribute(_primitive.attributes, "JOINTS_0");
        const std::vector<Vector4> weights = Attribute(_primitive.attributes, "WEIGHTS_0");
        if (joints.size() != Count() || weights.size() != Count())
            throw MalformedData("a skinned primitive has no weights");
        for (std::size_t vertex = 0; vertex < Count(); ++vertex)
            _mesh.BoneWeights.push_back(ToBoneWeight(joints[vertex], weights[vertex]));
    }

    // Heaviest first, and summing to 1.
    BoneWeight ToBoneWeight(Vector4 joints, Vector4 weights) const {
        // Sorts slot numbers instead of weights, so that each weight stays paired with its joint.
        // Joints (4, 7, 0, 2) with weights (0.1, 0.3, 0, 0.4) give bones 2, 7, 4 with weights 0.5,
        // 0.375, 0.125.
        std::array slots{0, 1, 2, 3};
        std::ranges::sort(slots, std::greater(), [&](int slot) { return weights[slot]; });
        const float total = Vector4::Dot(weights, Vector4::One);
        // If no weight is positive the loop does not run, and the first slot keeps the full
        // weight.
        BoneWeight result{.Weights = {1.0f}};
        for (std::size_t i = 0; i < slots.size() && total > 0.0f && weights[slots[i]] > 0.0f; ++i) {
            result.Bones[i] = ToInt(joints[slots[i]]);
            result.Weights[i] = weights[slots[i]] / total;
            // Called only for its range check: a joint number must name one of the bind poses.
            GltfAt(_mesh.BindPoses, result.Bones[i]);
        }
        return result;
    }

    void ReadBlendShapes() {
        // The shapes were sized from the first primitive, so every other one must have the same
        // number of targets.
        if (_primitive.targets.size() != _mesh.BlendShapes.size())
            throw MalformedData("primitives differ in their blend shapes");
        for (std::size_t i = 0; i < _primitive.targets.size(); ++i) {
            BlendShape& shape = _mesh.BlendShapes[i];
            Append(shape.PositionDeltas, Attribute(_primitive.targets[i], "POSITION"), Vector3::Zero, ToDirection);
            Append(shape.NormalDeltas, Attribute(_primitive.targets[i], "NORMAL"), Vector3::Zero, ToDirection);
            // Position deltas get full length even if no primitive has moved a vertex yet; normal
            // deltas may stay empty.
            shape.PositionDeltas.resize(_mesh.Positions.size());
        }
    }

    void ReadIndices() {
        const bool lines = _primitive.mode == TINYGLTF_MODE_LINE;
        if (!lines && _primitive.mode != TINYGLTF_MODE_TRIANGLES)
            throw MalformedData("only triangle and line lists are supported");
        // Without an index accessor the vertices are used in order: 0, 1, 2 and so on.
        std::vector<int> indices(Count());
        std::iota(indices.begin(), indices.end(), 0);
        if (_primitive.indices >= 0) indices = _document.ReadIndices(_primitive.indices);
        if (indices.size() % (lines ? 2 : 3) != 0) throw MalformedData("an index list is cut short");
        for (int& index : indices) {
            // Indices count from the primitive's own first vertex, so they are checked before the
            // shift. With `_first` at 4, index 2 becomes 6.
            if (index < 0 || static_cast<std::size_t>(index) >= Count())
                throw MalformedData("a vertex index is out of range");
            index += static_cast<int>(_first);
        }
        // Flipping x turned every triangle inside out.
        for (std::size_t i = 0; !lines && i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        // Submeshes follow the order of the primitives, which is also the order of the renderer's
        // materials.
        _mesh.SubMeshes.push_back({std::move(indices), lines ? MeshTopology::Lines : MeshTopology::Triangles});
    }

    const GltfDocument& _document;
    const tinygltf::Primitive& _primitive;
    MeshData& _mesh;
    std::size_t _first;
};

std::vector<Matrix4> ReadBindPoses(const GltfDocument& document, const tinygltf::Skin& skin) {
    if (skin.joints.size() > SkinnedMeshRenderer::MaxBones) throw MalformedData("a skin has too many bones");
    std::vector<Matrix4> poses = skin.inverseBindMatrices >= 0 ? document.ReadMatrices(skin.inverseBindMatrices)
                                                               : std::vector<Matrix4>(skin.joints.size());
    if (poses.size() < skin.joints.size()) throw MalformedData("a skin lacks bind poses");
    // Surplus matrices are dropped, so the number of bind poses equals the number of joints, as
    // the check in `ToBoneWeight` requires.
    poses.resize(skin.joints.size());
    return poses;
}

std::vector<BlendShape> NamedBlendShapes(const tinygltf::Mesh& mesh) {
    std::vector<BlendShape> shapes(mesh.primitives.empty() ? 0 : mesh.primitives.front().targets.size());
    const tinygltf::Value names = mesh.extras.Has("targetNames") ? mesh.extras.Get("targetNames") : tinygltf::Value();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // A shape without a name in the extras is called by its index, so the third becomes "2".
        shapes[i].Name = i < names.ArrayLen() ? names.Get(static_cast<int>(i)).Get<std::string>() : std::to_string(i);
    }
    return shapes;
}

}  // namespace

MeshData ReadGltfMesh(const GltfDocument& document, const tinygltf::Mesh& source, const tinygltf::Skin* skin) {
    MeshData mesh;
    if (skin) mesh.BindPoses = ReadBindPoses(document, *skin);
    mesh.BlendShapes = NamedBlendShapes(source);
    for (const tinygltf::Primitive& primitive : source.primitives) PrimitiveReader(document, primitive, mesh).Read();
    if (mesh.Normals.empty()) mesh.RecalculateNormals();
    // Tangents come after the normals and need texture coordinates, so a mesh without those gets
    // none.
    if (mesh.Tangents.empty() && !mesh.Uv0.empty()) mesh.RecalculateTangents();
    return mesh;
}

}  // namespace OstrelKethra::Platform
