// How a mesh's streams go to the driver: each in the form it is sent in, and all of a vertex's side by side in one
// buffer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/MeshData.h"
#include "platform/render/gl/Gl.h"

namespace OstrelKethra::Platform::VertexStreams {

// As Vertex.glsl numbers them.
enum Attribute : GLuint { Position, Normal, Tangent, VertexColor, Uv0, Uv3, Bones, BoneWeights };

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

// The buffers that an upload is assembled in are kept for the next, as meshes rewritten every frame are small; room
// beyond this, which only a large mesh's one upload needed, is given back.
constexpr std::size_t KeptScratchBytes = 512 * 1024;

template <typename T>
void GiveBackLargeRoom(std::vector<T>& scratch) {
    if (scratch.capacity() * sizeof(T) > KeptScratchBytes) scratch = std::vector<T>();
}

// Normals and tangents in ten bits a component.
struct DirectionStreams {
    std::vector<std::uint32_t> Normals;
    std::vector<std::uint32_t> Tangents;

    void GiveBackLarge();
    void Fill(const MeshData& data);
};

Stream DirectionStream(Attribute location, const std::vector<std::uint32_t>& packed);

// Colours that bytes would hold too coarsely go as halves; byte colours as they are.
struct ColorStream {
    std::vector<std::array<std::uint16_t, 4>> Halves;

    void GiveBackLarge() { GiveBackLargeRoom(Halves); }
    void Fill(const MeshData& data);
    Stream Of(const MeshData& data) const;
};

// A mesh without a stream draws with its stand-in value.
bool Present(const Stream& stream, std::size_t vertices);
// Goes on from `key` with what the driver makes its vertex-fetching code for: the place and kind of each attribute of
// a vertex that the present streams give, one after another, and the vertex's size.
std::uint64_t LayoutKey(std::span<const Stream> streams, std::size_t vertices, std::uint64_t key);
// The same for one stream at a place of its own in a vertex of that many bytes.
std::uint64_t LayoutKey(const Stream& stream, std::size_t offset, std::size_t vertexBytes, std::uint64_t key);
std::size_t VertexBytes(std::span<const Stream> streams, std::size_t vertices);

// The present streams, a vertex after another.
void Interleave(std::span<const Stream> streams, std::size_t vertices, std::size_t vertexBytes,
                std::vector<std::byte>& bytes);

// Points a stream's attribute at its place in the buffer bound as the array buffer.
void PointAttribute(const Stream& stream, std::size_t vertexBytes, std::size_t offset);
// Points each present stream at its place in the bound array buffer, and switches the others off, so that they draw
// with their stand-in values.
void PointAttributes(std::span<const Stream> streams, std::size_t vertices, std::size_t vertexBytes);

}  // namespace OstrelKethra::Platform::VertexStreams
