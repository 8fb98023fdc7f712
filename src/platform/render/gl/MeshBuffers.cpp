/*
 * Copies a mesh into one interleaved vertex buffer and one index buffer, tied together by a vertex
 * array, and draws runs of its indices. Draw, DrawFirst and BindFirst all reach Bind, which
 * uploads again when the mesh's version has moved on or the vertex array is gone, and gives
 * nothing for a mesh with a bad index. An upload checks the indices, then fills the vertices, then
 * the indices, with the vertex array bound throughout. The packing room is static and shared by
 * all meshes, so uploads have to stay on one thread.
 */
#include "platform/render/gl/MeshBuffers.h"

#include <algorithm>
#include <array>

#include "base/Fnv.h"
#include "base/Log.h"
#include "base/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/SurfaceStreams.h"
#include "platform/render/gl/VertexStreams.h"
#include "platform/render/gl/WeightSteps.h"

namespace OstrelKethra::Platform {
namespace {

using namespace VertexStreams;

constexpr int MaxShortIndexVertices = 0xFFFF;  // The last 16-bit index restarts the primitive.

// Weights in sixteen bits, whose steps add up to exactly one.
struct SkinStreams {
    std::vector<std::array<std::uint8_t, 4>> Bones;
    std::vector<WeightSteps> Weights;

    void GiveBackLarge() {
        GiveBackLargeRoom(Bones);
        GiveBackLargeRoom(Weights);
    }

    void Fill(const MeshData& data) {
        // Twenty bind poses give 19 as the last bone. The upper bound of 255 is what a byte holds,
        // and a mesh without bind poses gets 0, so a bone number out of range becomes the nearest
        // one allowed.
        const int lastBone = Clamp(static_cast<int>(data.BindPoses.size()) - 1, 0, 255);
        Bones.resize(data.BoneWeights.size());
        Weights.resize(data.BoneWeights.size());
        for (std::size_t i = 0; i < Bones.size(); ++i) {
            std::ranges::transform(data.BoneWeights[i].Bones, Bones[i].begin(),
                                   [&](int bone) { return static_cast<std::uint8_t>(Clamp(bone, 0, lastBone)); });
            Weights[i] = ToWeightSteps(data.BoneWeights[i].Weights);
        }
    }
};

// One bad index in one submesh rules out the whole mesh, since drawing it would have the driver
// read outside the vertex buffer.
bool IndicesInRange(const MeshData& data) {
    return std::ranges::all_of(data.SubMeshes, [&](const SubMesh& subMesh) {
        return std::ranges::all_of(subMesh.Indices,
                                   [&](int index) { return index >= 0 && index < data.VertexCount(); });
    });
}

}  // namespace

// These are the values GL uses for an attribute whose array is off. They belong to the context and
// not to a vertex array, so one call serves the meshes drawn after it.
void MeshBuffers::SetDefaultStreams() {
    glVertexAttrib3f(Normal, 0.0f, 1.0f, 0.0f);
    glVertexAttrib4f(Tangent, 1.0f, 0.0f, 0.0f, 1.0f);
    glVertexAttrib4f(VertexColor, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib2f(Uv0, 0.0f, 0.0f);
    glVertexAttrib4f(Uv3, 0.0f, 0.0f, 0.0f, 0.0f);
}

// Several submeshes go out as one draw, which works because UploadIndices packs them without gaps.
// With submeshes of 6, 12 and 3 indices, two from submesh 1 on make 15 indices. The topology of
// the first is used for them all.
void MeshBuffers::Draw(const Mesh& mesh, int subMesh, int instances, int subMeshes) {
    std::size_t indices = 0;
    for (int part = subMesh; part < subMesh + subMeshes; ++part) indices += mesh.IndexCount(part);
    Submit(mesh, subMesh, instances, indices);
}

// Two indices for a line, three for a triangle, and none for an empty submesh.
std::size_t MeshBuffers::FirstPrimitive(const Mesh& mesh, int subMesh) {
    const int primitive = mesh.Topology(subMesh) == MeshTopology::Lines ? 2 : 3;
    return static_cast<std::size_t>(Clamp(mesh.IndexCount(subMesh), 0, primitive));
}

void MeshBuffers::DrawFirst(const Mesh& mesh, int subMesh) {
    Submit(mesh, subMesh, 1, FirstPrimitive(mesh, subMesh));
}

std::optional<MeshBuffers::Primitives> MeshBuffers::BindFirst(const Mesh& mesh, int subMesh) {
    return Bind(mesh, subMesh, FirstPrimitive(mesh, subMesh));
}

void MeshBuffers::Prepare(const Mesh& mesh) {
    if (_layout && _version == mesh.Version()) return;
    Upload(mesh);
    // Left bound, the vertex array would take on the next index buffer that anyone binds.
    glBindVertexArray(0);
}

// Leaves the vertex array bound for the caller's draw. The offsets are read only after the upload,
// which rebuilds them.
std::optional<MeshBuffers::Primitives> MeshBuffers::Bind(const Mesh& mesh, int subMesh, std::size_t indices) {
    if (!_layout || _version != mesh.Version()) Upload(mesh);
    if (!_sound) return std::nullopt;
    glBindVertexArray(_layout.Name());
    return Primitives{mesh.Topology(subMesh) == MeshTopology::Lines ? GLenum{GL_LINES} : GLenum{GL_TRIANGLES},
                      static_cast<int>(indices), _wideIndices ? GLenum{GL_UNSIGNED_INT} : GLenum{GL_UNSIGNED_SHORT},
                      _subMeshOffsets[subMesh]};
}

void MeshBuffers::Submit(const Mesh& mesh, int subMesh, int instances, std::size_t indices) {
    const std::optional<Primitives> drawn = Bind(mesh, subMesh, indices);
    if (!drawn) return;
    glDrawElementsInstanced(drawn->Mode, drawn->Count, drawn->IndexType, reinterpret_cast<const void*>(drawn->Offset),
                            instances);
}

void MeshBuffers::Upload(const Mesh& mesh) {
    // The three are made together, so the vertex array alone tells whether they are there, also
    // after a change of context.
    if (!_layout) {
        _layout = GpuObject(GpuKind::VertexArray);
        _vertices = GpuObject(GpuKind::Buffer);
        _indices = GpuObject(GpuKind::Buffer);
    }
    // Noted before the check, so a mesh with a bad index is logged once for each version and not
    // at each draw.
    _version = mesh.Version();
    _sound = IndicesInRange(mesh.Data());
    if (!_sound) return Log::Error("Mesh {} has an index beyond its {} vertices", mesh.Name, mesh.VertexCount());

    const GLenum usage = mesh.IsDynamic() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(_layout.Name());
    UploadVertices(mesh, usage);
    // With 65535 vertices the highest index is 65534, still below the restart value; one vertex
    // more needs 32 bits.
    _wideIndices = mesh.VertexCount() > MaxShortIndexVertices;
    _wideIndices ? UploadIndices<std::uint32_t>(mesh.Data(), usage) : UploadIndices<std::uint16_t>(mesh.Data(), usage);
    mesh.NoteUploaded();
}

void MeshBuffers::UploadVertices(const Mesh& mesh, unsigned usage) {
    static SkinStreams skin;
    static DirectionStreams directions;
    static ColorStream colors;
    const MeshData& data = mesh.Data();
    skin.Fill(data);
    directions.Fill(data);
    colors.Fill(data);
    const Stream streams[] = {
        StreamOf(Position, data.Positions.Values()),
        DirectionStream(Normal, directions.Normals),
        DirectionStream(Tangent, directions.Tangents),
        colors.Of(data),
        StreamOf(Uv0, data.Uv0.Values()),
        StreamOf(Uv3, data.Uv3.Values()),
        StreamOf(Bones, skin.Bones, GL_UNSIGNED_BYTE),
        {BoneWeights, skin.Weights.data(), skin.Weights.size(), sizeof(skin.Weights[0]), 4, GL_UNSIGNED_SHORT, true},
    };
    const std::size_t vertices = data.Positions.size();
    const std::size_t vertexBytes = VertexBytes(streams, vertices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    static std::vector<std::byte> interleaved;
    Interleave(streams, vertices, vertexBytes, interleaved);
    glBufferData(GL_ARRAY_BUFFER, vertices * vertexBytes, interleaved.data(), usage);
    // The driver has its own copy once glBufferData returns, so the packing room may go from here
    // on.
    GiveBackLargeRoom(interleaved);
    colors.GiveBackLarge();
    skin.GiveBackLarge();
    directions.GiveBackLarge();
    PointAttributes(streams, vertices, vertexBytes);
    _layoutKey = VertexStreams::LayoutKey(streams, vertices, Fnv1a64({}));
    // The surface's streams get the key made so far and their result replaces it, so the mesh's
    // own part has to come first.
    if (SurfaceStreams* surface = mesh.Surface()) {
        surface->Bind(streams, vertices, mesh.Name);
        _layoutKey = surface->LayoutKey(streams, vertices, _layoutKey);
    }
}

template <typename Index>
void MeshBuffers::UploadIndices(const MeshData& data, unsigned usage) {
    static std::vector<Index> packed;
    packed.clear();
    _subMeshOffsets.clear();
    for (const SubMesh& subMesh : data.SubMeshes) {
        // In bytes, as the draw call takes it: after a first submesh of 6 short indices the second
        // starts at 12.
        _subMeshOffsets.push_back(packed.size() * sizeof(Index));
        packed.insert(packed.end(), subMesh.Indices.begin(), subMesh.Indices.end());
    }
    // The bound vertex array records this binding, so it has to be this mesh's own when this runs.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, packed.size() * sizeof(Index), packed.data(), usage);
    GiveBackLargeRoom(packed);
}

}  // namespace OstrelKethra::Platform
