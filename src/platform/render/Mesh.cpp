#include "platform/render/Mesh.h"

#include <utility>

#include <algorithm>
#include <atomic>

#include "platform/render/gl/MeshBuffers.h"

namespace OstrelKethra::Platform {
namespace {

std::atomic<int> placedMeshChanges = 0;

template <typename T>
T ValueOr(const std::vector<T>& stream, int vertex, T fallback) {
    return stream.empty() ? fallback : stream[vertex];
}

// Null when the part names no submesh of triangles.
const SubMesh* TrianglesOf(const CombinePart& part) {
    if (!part.Source || part.SubMeshIndex < 0 || part.SubMeshIndex >= part.Source->SubMeshCount()) return nullptr;
    const SubMesh& subMesh = part.Source->SubMeshes[part.SubMeshIndex];
    return subMesh.Topology == MeshTopology::Triangles ? &subMesh : nullptr;
}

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
        _copies.assign(part.Source->Positions.size(), -1);
        for (const int vertex : subMesh->Indices) {
            if (_copies.at(vertex) < 0) _copies[vertex] = CopyVertex(*part.Source, vertex, part.Transform);
            indices.push_back(_copies[vertex]);
        }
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

    int CopyVertex(const MeshData& source, int vertex, const Matrix4& transform) {
        const int copy = Result.VertexCount();
        Result.Positions.push_back(source.Positions[vertex]);
        if (_normals) Result.Normals.push_back(ValueOr(source.Normals, vertex, Vector3::Up));
        if (_tangents) Result.Tangents.push_back(ValueOr(source.Tangents, vertex, {Vector3::Right, 1.0f}));
        if (_floatColors) Result.Colors.push_back(source.ColorAt(vertex));
        if (_byteColors && !_floatColors) Result.Colors32.push_back(source.ColorAt(vertex));
        if (_uv0) Result.Uv0.push_back(ValueOr(source.Uv0, vertex, {}));
        if (_uv3) Result.Uv3.push_back(ValueOr(source.Uv3, vertex, {}));
        Result.TransformVertex(copy, transform);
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

Mesh::Mesh(std::string name, MeshData data)
    : Name(std::move(name)), _data(std::move(data)), _bounds(_data.ComputeBounds()) {}

Mesh::~Mesh() = default;

MeshData& Mesh::Edit() {
    ++_version;
    if (!_fixedBounds) RecalculateBounds();
    return _data;
}

MeshPtr Mesh::Clone() const {
    MeshPtr copy = Create(Name, _data);
    if (_fixedBounds) copy->SetBounds(*_bounds);
    return copy;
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
