#include "platform/render/Mesh.h"

#include <utility>

#include <algorithm>
#include <array>
#include <atomic>
#include <stdexcept>

#include "platform/render/gl/Gl.h"
#include "platform/render/gl/MeshBuffers.h"
#include "platform/render/gl/SurfaceStreams.h"

namespace OstrelKethra::Platform {
namespace {

std::atomic<int> placedMeshChanges = 0;

template <typename T>
T ValueOr(const SharedArray<T>& stream, int vertex, T fallback) {
    return stream.empty() ? fallback : stream[vertex];
}

// Null when the part names no submesh of triangles.
const SubMesh* TrianglesOf(const CombinePart& part) {
    if (!part.Source || part.SubMeshIndex < 0 || part.SubMeshIndex >= part.Source->SubMeshCount()) return nullptr;
    const SubMesh& subMesh = part.Source->SubMeshes[part.SubMeshIndex];
    return subMesh.Topology == MeshTopology::Triangles ? &subMesh : nullptr;
}

// A part's matrix, with what all of its vertices share worked out once.
class PartTransform {
public:
    explicit PartTransform(const Matrix4& matrix)
        : _matrix(matrix),
          _normalAxes{Vector3::Cross(matrix.Axis(1), matrix.Axis(2)), Vector3::Cross(matrix.Axis(2), matrix.Axis(0)),
                      Vector3::Cross(matrix.Axis(0), matrix.Axis(1))},
          _handedness(SignOrOne(matrix.Determinant3())) {}

    Vector3 Point(Vector3 point) const { return _matrix.MultiplyPoint(point); }

    Vector3 Normal(Vector3 normal) const {
        const Vector3 scaled = _normalAxes[0] * normal.X + _normalAxes[1] * normal.Y + _normalAxes[2] * normal.Z;
        const float length = scaled.Length();
        return length > 0.0f ? scaled * (_handedness / length) : Vector3::Zero;
    }

    Vector4 Tangent(Vector4 tangent) const {
        return {_matrix.MultiplyVector(tangent.XYZ()).Normalized(), tangent.W * _handedness};
    }

private:
    Matrix4 _matrix;
    std::array<Vector3, 3> _normalAxes;
    float _handedness;
};

// The combined mesh has each stream that any part has.
class Combiner {
public:
    explicit Combiner(std::span<const CombinePart> parts) {
        for (const CombinePart& part : parts) {
            if (!part.Source) continue;
            _normals |= !part.Source->Normals.empty();
            _tangents |= !part.Source->Tangents.empty();
            _floatColors |= !part.Source->Colors.empty();
            _floatColors |= part.Source->SrgbColors;  // Bytes are too coarse for dark linear colours.
            _byteColors |= !part.Source->Colors32.empty();
            _uv0 |= !part.Source->Uv0.empty();
            _uv3 |= !part.Source->Uv3.empty();
        }
        Reserve(parts);
    }

    MeshData Result;

    void Append(const CombinePart& part, std::vector<int>& indices) {
        const SubMesh* subMesh = TrianglesOf(part);
        if (!subMesh) return;

        const std::size_t first = indices.size();
        const PartTransform transform(part.Transform);
        if (_copies.size() < part.Source->Positions.size()) _copies.resize(part.Source->Positions.size(), -1);
        for (const int vertex : subMesh->Indices) {
            if (_copies.at(vertex) < 0) _copies[vertex] = CopyVertex(*part.Source, vertex, transform);
            indices.push_back(_copies[vertex]);
        }
        // Only what this part touched is cleared, so a small submesh of a large mesh costs only its own size.
        for (const int vertex : subMesh->Indices) _copies[vertex] = -1;
        if (part.Transform.Determinant3() >= 0.0f) return;
        for (std::size_t i = first; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }

private:
    // A part copies no more vertices than it has, nor more than it has indices.
    void Reserve(std::span<const CombinePart> parts) {
        std::size_t most = 0;
        for (const CombinePart& part : parts) {
            if (const SubMesh* subMesh = TrianglesOf(part))
                most += std::min(part.Source->Positions.size(), subMesh->Indices.size());
        }
        Result.Positions.reserve(most);
        if (_normals) Result.Normals.reserve(most);
        if (_tangents) Result.Tangents.reserve(most);
        if (_floatColors) Result.Colors.reserve(most);
        if (_uv0) Result.Uv0.reserve(most);
    }

    int CopyVertex(const MeshData& source, int vertex, const PartTransform& transform) {
        const int copy = Result.VertexCount();
        Result.Positions.push_back(transform.Point(source.Positions[vertex]));
        if (_normals) Result.Normals.push_back(transform.Normal(ValueOr(source.Normals, vertex, Vector3::Up)));
        if (_tangents)
            Result.Tangents.push_back(transform.Tangent(ValueOr(source.Tangents, vertex, {Vector3::Right, 1.0f})));
        if (_floatColors) Result.Colors.push_back(source.ColorAt(vertex));
        if (_byteColors && !_floatColors) Result.Colors32.push_back(source.ColorAt(vertex));
        if (_uv0) Result.Uv0.push_back(ValueOr(source.Uv0, vertex, {}));
        if (_uv3) Result.Uv3.push_back(ValueOr(source.Uv3, vertex, {}));
        return copy;
    }

    std::vector<int> _copies;
    bool _normals = false;
    bool _tangents = false;
    bool _floatColors = false;
    bool _byteColors = false;
    bool _uv0 = false;
    bool _uv3 = false;
};

}  // namespace

MeshPtr Mesh::Create(std::string name, MeshData data) {
    return std::make_shared<Mesh>(std::move(name), std::move(data));
}

MeshPtr Mesh::Create(std::string name, MeshData data, const Bounds& bounds) {
    return std::make_shared<Mesh>(std::move(name), std::move(data), bounds);
}

Mesh::Mesh(std::string name, MeshData data)
    : Name(std::move(name)), _data(std::move(data)), _bounds(_data.ComputeBounds()) {}

Mesh::Mesh(std::string name, MeshData data, const Bounds& bounds)
    : Name(std::move(name)), _data(std::move(data)), _bounds(bounds) {}

Mesh::~Mesh() = default;

void Mesh::RequireData() const {
    if (_released) ThrowReleased();
}

void Mesh::ThrowReleased() const {
    throw std::logic_error("mesh " + Name + " keeps no CPU copy");
}

void Mesh::SendToGpu() const {
    if (!_released && Gl::HasContext()) Buffers().Prepare(*this);
}

void Mesh::NoteUploaded() const {
    if (_keepsCpuCopy || _released || _dynamic || !_data.BoneWeights.empty() || !_data.BlendShapes.empty()) return;
    _parts.clear();
    for (const SubMesh& subMesh : _data.SubMeshes)
        _parts.push_back({static_cast<int>(subMesh.Indices.size()), subMesh.Topology});
    _releasedVertices = _data.VertexCount();
    LocalBounds();
    _data = MeshData();
    _released = true;
}

int Mesh::TriangleCount() const {
    if (!_released) return _data.TriangleCount();
    int count = 0;
    for (const Part& part : _parts) count += part.Topology == MeshTopology::Triangles ? part.IndexCount / 3 : 0;
    return count;
}

int Mesh::IndexCount(int subMesh) const {
    return _released ? _parts[subMesh].IndexCount : static_cast<int>(_data.SubMeshes[subMesh].Indices.size());
}

MeshTopology Mesh::Topology(int subMesh) const {
    return _released ? _parts[subMesh].Topology : _data.SubMeshes[subMesh].Topology;
}

MeshData& Mesh::Edit() {
    RequireData();
    ++_version;
    if (!_fixedBounds) RecalculateBounds();
    return _data;
}

MeshPtr Mesh::Clone() const {
    MeshPtr copy = Create(Name, Data());
    if (_fixedBounds) copy->SetBounds(*_bounds);
    copy->_surface = _surface;
    return copy;
}

MeshPtr Mesh::ShareStreams() {
    RequireData();
    MeshPtr copy = Create(Name, _data.ShareStreams());
    if (_fixedBounds) copy->SetBounds(*_bounds);
    copy->_surface = _surface;
    return copy;
}

void Mesh::KeepSurfaceOnlyOnGpu() {
    RequireData();
    if (_surface) return;
    _surface = std::make_shared<SurfaceStreams>(_data);
    ++_version;
}

const Bounds& Mesh::LocalBounds() const {
    if (!_bounds) _bounds = _data.ComputeBounds();
    return *_bounds;
}

void Mesh::SetBounds(const Bounds& bounds) {
    _bounds = bounds;
    _fixedBounds = true;
    BoundsChanged();
}

void Mesh::RecalculateBounds() {
    RequireData();
    _bounds.reset();
    _fixedBounds = false;
    BoundsChanged();
}

void Mesh::BoundsChanged() {
    if (!std::exchange(_placed, false)) return;
    _dynamic = true;
    ++placedMeshChanges;
}

int Mesh::PlacedMeshChanges() {
    return placedMeshChanges;
}

MeshBuffers& Mesh::Buffers() const {
    if (!_buffers) _buffers = std::make_unique<MeshBuffers>();
    return *_buffers;
}

MeshData CombineMeshes(std::span<const CombinePart> parts, bool merge) {
    Combiner combiner(parts);
    std::vector<SubMesh> subMeshes(merge ? 1 : parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) combiner.Append(parts[i], subMeshes[merge ? 0 : i].Indices);
    combiner.Result.SubMeshes = std::move(subMeshes);
    return std::move(combiner.Result);
}

}  // namespace OstrelKethra::Platform
