#include "platform/render/gl/MeshBuffers.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "base/Log.h"
#include "base/Math.h"
#include "platform/math/HalfFloat.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/WeightSteps.h"

namespace OstrelKethra::Platform {
namespace {

// As Vertex.glsl numbers them.
enum Attribute : GLuint { Position, Normal, Tangent, VertexColor, Uv0, Uv3, Bones, BoneWeights };

constexpr int MaxShortIndexVertices = 0xFFFF;  // The last 16-bit index restarts the primitive.

// The buffers that an upload is assembled in are kept for the next, as meshes rewritten every frame are small; room
// beyond this, which only a large mesh's one upload needed, is given back.
constexpr std::size_t KeptScratchBytes = 512 * 1024;

template <typename T>
void GiveBackLargeRoom(std::vector<T>& scratch) {
    if (scratch.capacity() * sizeof(T) > KeptScratchBytes) scratch = std::vector<T>();
}

struct Stream {
    Attribute Location;
    const void* Data;
    std::size_t Count;
    std::size_t Stride;
    GLint Components;
    GLenum Type;
    bool Normalized;
};

template <typename T>
Stream StreamOf(Attribute location, const std::vector<T>& values, GLenum type = GL_FLOAT, bool normalized = false) {
    const GLint components = sizeof(T) / (type == GL_FLOAT ? sizeof(float) : 1);
    return {location, values.data(), values.size(), sizeof(T), components, type, normalized};
}

// Weights in sixteen bits, whose steps add up to exactly one.
struct SkinStreams {
    std::vector<std::array<std::uint8_t, 4>> Bones;
    std::vector<WeightSteps> Weights;

    void GiveBackLarge() {
        GiveBackLargeRoom(Bones);
        GiveBackLargeRoom(Weights);
    }

    void Fill(const MeshData& data) {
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

// Directions need no more than ten bits a component: a third of the room of three floats, and a quarter of four.
// Shaders normalise them again, so only the direction is kept. W is the tangent's bitangent sign, which two bits hold.
std::uint32_t PackDirection(Vector3 direction, float w = 0.0f) {
    const Vector3 unit = direction.LengthSq() > 0.0f ? direction.Normalized() : Vector3::Zero;
    const auto field = [](float value, int bits, int shift) {
        const int largest = (1 << (bits - 1)) - 1;
        const int steps = RoundToInt(Clamp(value, -1.0f, 1.0f) * static_cast<float>(largest));
        return (static_cast<std::uint32_t>(steps) & ((1u << bits) - 1)) << shift;
    };
    return field(unit.X, 10, 0) | field(unit.Y, 10, 10) | field(unit.Z, 10, 20) | field(w, 2, 30);
}

struct DirectionStreams {
    std::vector<std::uint32_t> Normals;
    std::vector<std::uint32_t> Tangents;

    void GiveBackLarge() {
        GiveBackLargeRoom(Normals);
        GiveBackLargeRoom(Tangents);
    }

    void Fill(const MeshData& data) {
        Normals.resize(data.Normals.size());
        Tangents.resize(data.Tangents.size());
        std::ranges::transform(data.Normals, Normals.begin(), [](Vector3 normal) { return PackDirection(normal); });
        std::ranges::transform(data.Tangents, Tangents.begin(), [](const Vector4& tangent) {
            return PackDirection({tangent.X, tangent.Y, tangent.Z}, tangent.W < 0.0f ? -1.0f : 1.0f);
        });
    }
};

Stream DirectionStream(Attribute location, const std::vector<std::uint32_t>& packed) {
    return {location, packed.data(), packed.size(), sizeof(std::uint32_t), 4, GL_INT_2_10_10_10_REV, true};
}

// Colours that bytes would hold too coarsely, float colours and paint made linear, go to the driver as halves: to
// within one part in two thousand of each channel, in half the room of floats.
using HalfColor = std::array<std::uint16_t, 4>;

// The float colours where there are any, else the paint where it is made linear; byte colours go as they are.
std::size_t HalfColorCount(const MeshData& data) {
    if (!data.Colors.empty()) return data.Colors.size();
    return data.SrgbColors ? data.Colors32.size() : 0;
}

void FillHalfColors(const MeshData& data, std::vector<HalfColor>& halves) {
    halves.resize(HalfColorCount(data));
    for (std::size_t vertex = 0; vertex < halves.size(); ++vertex) {
        const Color color = data.ColorAt(static_cast<int>(vertex));
        halves[vertex] = {HalfOf(color.R), HalfOf(color.G), HalfOf(color.B), HalfOf(color.A)};
    }
}

Stream HalfColorStream(const std::vector<HalfColor>& halves) {
    return {VertexColor, halves.data(), halves.size(), sizeof(HalfColor), 4, GL_HALF_FLOAT, false};
}

// A mesh without a stream draws with its stand-in value.
bool Present(const Stream& stream, std::size_t vertices) {
    return stream.Count >= vertices;
}

// One vertex's streams side by side. Where each stream sits in a vertex then depends only on which streams the mesh
// has, not on how many vertices it has: a software driver builds its vertex-fetching code for each such layout, and
// with the streams one after the other it built it again for each small mesh of a new size.
std::vector<std::byte>& Interleave(std::span<const Stream> streams, std::size_t vertices, std::size_t vertexBytes) {
    static std::vector<std::byte> bytes;
    bytes.resize(vertices * vertexBytes);
    std::size_t offset = 0;
    for (const Stream& stream : streams) {
        if (!Present(stream, vertices)) continue;
        const auto* from = static_cast<const std::byte*>(stream.Data);
        for (std::size_t vertex = 0; vertex < vertices; ++vertex)
            std::memcpy(&bytes[vertex * vertexBytes + offset], from + vertex * stream.Stride, stream.Stride);
        offset += stream.Stride;
    }
    return bytes;
}

bool IndicesInRange(const MeshData& data) {
    return std::ranges::all_of(data.SubMeshes, [&](const SubMesh& subMesh) {
        return std::ranges::all_of(subMesh.Indices,
                                   [&](int index) { return index >= 0 && index < data.VertexCount(); });
    });
}

}  // namespace

void MeshBuffers::SetDefaultStreams() {
    glVertexAttrib3f(Normal, 0.0f, 1.0f, 0.0f);
    glVertexAttrib4f(Tangent, 1.0f, 0.0f, 0.0f, 1.0f);
    glVertexAttrib4f(VertexColor, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib2f(Uv0, 0.0f, 0.0f);
    glVertexAttrib4f(Uv3, 0.0f, 0.0f, 0.0f, 0.0f);
}

void MeshBuffers::Draw(const Mesh& mesh, int subMesh, int instances, int subMeshes) {
    std::size_t indices = 0;
    for (int part = subMesh; part < subMesh + subMeshes; ++part) indices += mesh.IndexCount(part);
    Submit(mesh, subMesh, instances, indices);
}

void MeshBuffers::DrawFirst(const Mesh& mesh, int subMesh) {
    const int primitive = mesh.Topology(subMesh) == MeshTopology::Lines ? 2 : 3;
    Submit(mesh, subMesh, 1, static_cast<std::size_t>(Clamp(mesh.IndexCount(subMesh), 0, primitive)));
}

void MeshBuffers::Prepare(const Mesh& mesh) {
    if (_layout && _version == mesh.Version()) return;
    Upload(mesh);
    glBindVertexArray(0);
}

void MeshBuffers::Submit(const Mesh& mesh, int subMesh, int instances, std::size_t indices) {
    if (!_layout || _version != mesh.Version()) Upload(mesh);
    if (!_sound) return;
    glBindVertexArray(_layout.Name());
    glDrawElementsInstanced(mesh.Topology(subMesh) == MeshTopology::Lines ? GL_LINES : GL_TRIANGLES, indices,
                            _wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                            reinterpret_cast<const void*>(_subMeshOffsets[subMesh]), instances);
}

void MeshBuffers::Upload(const Mesh& mesh) {
    if (!_layout) {
        _layout = GpuObject(GpuKind::VertexArray);
        _vertices = GpuObject(GpuKind::Buffer);
        _indices = GpuObject(GpuKind::Buffer);
    }
    _version = mesh.Version();
    _sound = IndicesInRange(mesh.Data());
    if (!_sound) return Log::Error("Mesh {} has an index beyond its {} vertices", mesh.Name, mesh.VertexCount());

    const GLenum usage = mesh.IsDynamic() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(_layout.Name());
    UploadVertices(mesh.Data(), usage);
    _wideIndices = mesh.VertexCount() > MaxShortIndexVertices;
    _wideIndices ? UploadIndices<std::uint32_t>(mesh.Data(), usage) : UploadIndices<std::uint16_t>(mesh.Data(), usage);
    mesh.NoteUploaded();
}

void MeshBuffers::UploadVertices(const MeshData& data, unsigned usage) {
    static SkinStreams skin;
    static DirectionStreams directions;
    static std::vector<HalfColor> halfColors;
    skin.Fill(data);
    directions.Fill(data);
    FillHalfColors(data, halfColors);
    const Stream streams[] = {
        StreamOf(Position, data.Positions.Values()),
        DirectionStream(Normal, directions.Normals),
        DirectionStream(Tangent, directions.Tangents),
        halfColors.empty() ? StreamOf(VertexColor, data.Colors32.Values(), GL_UNSIGNED_BYTE, true)
                           : HalfColorStream(halfColors),
        StreamOf(Uv0, data.Uv0.Values()),
        StreamOf(Uv3, data.Uv3.Values()),
        StreamOf(Bones, skin.Bones, GL_UNSIGNED_BYTE),
        {BoneWeights, skin.Weights.data(), skin.Weights.size(), sizeof(skin.Weights[0]), 4, GL_UNSIGNED_SHORT, true},
    };
    const std::size_t vertices = data.Positions.size();
    std::size_t vertexBytes = 0;
    for (const Stream& stream : streams) vertexBytes += Present(stream, vertices) ? stream.Stride : 0;
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    std::vector<std::byte>& interleaved = Interleave(streams, vertices, vertexBytes);
    glBufferData(GL_ARRAY_BUFFER, vertices * vertexBytes, interleaved.data(), usage);
    GiveBackLargeRoom(interleaved);
    GiveBackLargeRoom(halfColors);
    skin.GiveBackLarge();
    directions.GiveBackLarge();
    std::size_t offset = 0;
    for (const Stream& stream : streams) {
        if (!Present(stream, vertices)) {
            glDisableVertexAttribArray(stream.Location);
            continue;
        }
        glEnableVertexAttribArray(stream.Location);
        glVertexAttribPointer(stream.Location, stream.Components, stream.Type, stream.Normalized,
                              static_cast<GLsizei>(vertexBytes), reinterpret_cast<const void*>(offset));
        offset += stream.Stride;
    }
}

template <typename Index>
void MeshBuffers::UploadIndices(const MeshData& data, unsigned usage) {
    static std::vector<Index> packed;
    packed.clear();
    _subMeshOffsets.clear();
    for (const SubMesh& subMesh : data.SubMeshes) {
        _subMeshOffsets.push_back(packed.size() * sizeof(Index));
        packed.insert(packed.end(), subMesh.Indices.begin(), subMesh.Indices.end());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, packed.size() * sizeof(Index), packed.data(), usage);
    GiveBackLargeRoom(packed);
}

}  // namespace OstrelKethra::Platform
