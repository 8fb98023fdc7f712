// The streams that only colour and texture a surface, its tangents, colours and first texture coordinates, kept for a
// mesh and the copies of it that share them. Such copies differ in their bones, shapes or triangles but never in these,
// so the driver needs them once. They are packed at once into the form the driver takes, in half the room, sent at the
// first draw of any of the meshes, in a buffer of their own, and then let go on the CPU.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/GpuObject.h"
#include "platform/render/MeshData.h"
#include "platform/render/gl/VertexStreams.h"

namespace OstrelKethra::Platform {

class SurfaceStreams {
public:
    // Takes those streams out of `data`, which keeps the rest. Any thread.
    explicit SurfaceStreams(MeshData& data);

    int VertexCount() const { return _vertices; }
    bool IsSent() const { return static_cast<bool>(_buffer); }
    std::size_t BytesWaiting() const { return _packed.size(); }
    // Whether the mesh had that stream when these were taken out of it.
    bool Holds(VertexStreams::Attribute location) const;

    // Points the bound vertex layout's attributes that `own` lacks at these streams, sending them first. Needs the
    // graphics context. A mesh of another vertex count gets none of them, and says so.
    void Bind(std::span<const VertexStreams::Stream> own, std::size_t vertices, std::string_view meshName);
    // Goes on from `key` with the layout of the attributes that Bind points at these streams.
    std::uint64_t LayoutKey(std::span<const VertexStreams::Stream> own, std::size_t vertices, std::uint64_t key) const;

private:
    struct Placed {
        VertexStreams::Stream Stream;  // Without its data.
        std::size_t Offset;            // In a vertex of the buffer.
    };

    // Whether the mesh's own streams give that attribute.
    static bool Owned(std::span<const VertexStreams::Stream> own, const Placed& placed, std::size_t vertices);

    std::vector<std::byte> _packed;  // Until sent.
    GpuObject _buffer;
    std::vector<Placed> _layout;
    std::size_t _vertexBytes = 0;
    int _vertices;
};

}  // namespace OstrelKethra::Platform
