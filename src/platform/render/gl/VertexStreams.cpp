#include "platform/render/gl/VertexStreams.h"

#include <algorithm>
#include <cstring>

#include "base/Fnv.h"
#include "base/Math.h"
#include "platform/math/HalfFloat.h"

namespace OstrelKethra::Platform::VertexStreams {
namespace {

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

// The float colours where there are any, else the paint where it is made linear: to within one part in two thousand
// of each channel, in half the room of floats.
std::size_t HalfColorCount(const MeshData& data) {
    if (!data.Colors.empty()) return data.Colors.size();
    return data.SrgbColors ? data.Colors32.size() : 0;
}

}  // namespace

void DirectionStreams::GiveBackLarge() {
    GiveBackLargeRoom(Normals);
    GiveBackLargeRoom(Tangents);
}

void DirectionStreams::Fill(const MeshData& data) {
    Normals.resize(data.Normals.size());
    Tangents.resize(data.Tangents.size());
    std::ranges::transform(data.Normals, Normals.begin(), [](Vector3 normal) { return PackDirection(normal); });
    std::ranges::transform(data.Tangents, Tangents.begin(), [](const Vector4& tangent) {
        return PackDirection({tangent.X, tangent.Y, tangent.Z}, tangent.W < 0.0f ? -1.0f : 1.0f);
    });
}

Stream DirectionStream(Attribute location, const std::vector<std::uint32_t>& packed) {
    return {location, packed.data(), packed.size(), sizeof(std::uint32_t), 4, GL_INT_2_10_10_10_REV, true};
}

void ColorStream::Fill(const MeshData& data) {
    Halves.resize(HalfColorCount(data));
    for (std::size_t vertex = 0; vertex < Halves.size(); ++vertex) {
        const Color color = data.ColorAt(static_cast<int>(vertex));
        Halves[vertex] = {HalfOf(color.R), HalfOf(color.G), HalfOf(color.B), HalfOf(color.A)};
    }
}

Stream ColorStream::Of(const MeshData& data) const {
    if (Halves.empty()) return StreamOf(VertexColor, data.Colors32.Values(), GL_UNSIGNED_BYTE, true);
    return {VertexColor, Halves.data(), Halves.size(), sizeof(Halves[0]), 4, GL_HALF_FLOAT, false};
}

bool Present(const Stream& stream, std::size_t vertices) {
    return stream.Count >= vertices;
}

std::uint64_t LayoutKey(const Stream& stream, std::size_t offset, std::size_t vertexBytes, std::uint64_t key) {
    const std::uint64_t parts[] = {static_cast<std::uint64_t>(stream.Location),
                                   static_cast<std::uint64_t>(stream.Components),
                                   stream.Type,
                                   stream.Normalized ? 1u : 0u,
                                   offset,
                                   vertexBytes};
    return Fnv1a64({reinterpret_cast<const std::uint8_t*>(parts), sizeof parts}, key);
}

std::uint64_t LayoutKey(std::span<const Stream> streams, std::size_t vertices, std::uint64_t key) {
    const std::size_t vertexBytes = VertexBytes(streams, vertices);
    std::size_t offset = 0;
    for (const Stream& stream : streams) {
        if (!Present(stream, vertices)) continue;
        key = LayoutKey(stream, offset, vertexBytes, key);
        offset += stream.Stride;
    }
    return key;
}

std::size_t VertexBytes(std::span<const Stream> streams, std::size_t vertices) {
    std::size_t bytes = 0;
    for (const Stream& stream : streams) bytes += Present(stream, vertices) ? stream.Stride : 0;
    return bytes;
}

// Where each stream sits in a vertex then depends only on which streams the mesh has, not on how many vertices it
// has: a software driver builds its vertex-fetching code for each such layout, and with the streams one after the
// other it built it again for each small mesh of a new size.
void Interleave(std::span<const Stream> streams, std::size_t vertices, std::size_t vertexBytes,
                std::vector<std::byte>& bytes) {
    bytes.resize(vertices * vertexBytes);
    std::size_t offset = 0;
    for (const Stream& stream : streams) {
        if (!Present(stream, vertices)) continue;
        const auto* from = static_cast<const std::byte*>(stream.Data);
        for (std::size_t vertex = 0; vertex < vertices; ++vertex)
            std::memcpy(&bytes[vertex * vertexBytes + offset], from + vertex * stream.Stride, stream.Stride);
        offset += stream.Stride;
    }
}

void PointAttribute(const Stream& stream, std::size_t vertexBytes, std::size_t offset) {
    glEnableVertexAttribArray(stream.Location);
    glVertexAttribPointer(stream.Location, stream.Components, stream.Type, stream.Normalized,
                          static_cast<GLsizei>(vertexBytes), reinterpret_cast<const void*>(offset));
}

void PointAttributes(std::span<const Stream> streams, std::size_t vertices, std::size_t vertexBytes) {
    std::size_t offset = 0;
    for (const Stream& stream : streams) {
        if (!Present(stream, vertices)) {
            glDisableVertexAttribArray(stream.Location);
            continue;
        }
        PointAttribute(stream, vertexBytes, offset);
        offset += stream.Stride;
    }
}

}  // namespace OstrelKethra::Platform::VertexStreams
