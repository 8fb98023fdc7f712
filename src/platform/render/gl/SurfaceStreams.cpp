#include "platform/render/gl/SurfaceStreams.h"

#include <algorithm>

#include "base/Log.h"
#include "platform/render/gl/Gl.h"

namespace OstrelKethra::Platform {

using namespace VertexStreams;

namespace {

// Empties the arrays with their room, which clearing them would keep.
template <typename... Arrays>
void LetGo(Arrays&... arrays) {
    ((arrays = Arrays()), ...);
}

}  // namespace

SurfaceStreams::SurfaceStreams(MeshData& data) : _vertices(data.VertexCount()) {
    DirectionStreams directions;
    ColorStream colors;
    directions.Fill(data);
    colors.Fill(data);
    const std::size_t vertices = static_cast<std::size_t>(_vertices);
    const Stream streams[] = {
        DirectionStream(Tangent, directions.Tangents),
        colors.Of(data),
        StreamOf(Uv0, data.Uv0.Values()),
    };
    _vertexBytes = VertexBytes(streams, vertices);
    std::size_t offset = 0;
    for (Stream stream : streams) {
        if (!Present(stream, vertices)) continue;
        stream.Data = nullptr;
        _layout.push_back({stream, offset});
        offset += stream.Stride;
    }
    Interleave(streams, vertices, _vertexBytes, _packed);
    LetGo(data.Tangents, data.Colors, data.Colors32, data.Uv0);
}

bool SurfaceStreams::Holds(Attribute location) const {
    return std::ranges::any_of(_layout, [&](const Placed& placed) { return placed.Stream.Location == location; });
}

void SurfaceStreams::Bind(std::span<const Stream> own, std::size_t vertices, std::string_view meshName) {
    if (vertices != static_cast<std::size_t>(_vertices)) {
        Log::Error("Mesh {} has {} vertices where its shared surface has {}: drawn without it", meshName, vertices,
                   _vertices);
        return;
    }
    if (!_buffer) {
        _buffer = GpuObject(GpuKind::Buffer);
        glBindBuffer(GL_ARRAY_BUFFER, _buffer.Name());
        glBufferData(GL_ARRAY_BUFFER, _packed.size(), _packed.data(), GL_STATIC_DRAW);
        _packed = std::vector<std::byte>();
    }
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Name());
    for (const Placed& placed : _layout) {
        if (!Owned(own, placed, vertices)) PointAttribute(placed.Stream, _vertexBytes, placed.Offset);
    }
}

std::uint64_t SurfaceStreams::LayoutKey(std::span<const Stream> own, std::size_t vertices, std::uint64_t key) const {
    if (vertices != static_cast<std::size_t>(_vertices)) return key;
    for (const Placed& placed : _layout) {
        if (!Owned(own, placed, vertices))
            key = VertexStreams::LayoutKey(placed.Stream, placed.Offset, _vertexBytes, key);
    }
    return key;
}

bool SurfaceStreams::Owned(std::span<const Stream> own, const Placed& placed, std::size_t vertices) {
    return std::ranges::any_of(
        own, [&](const Stream& mine) { return mine.Location == placed.Stream.Location && Present(mine, vertices); });
}

}  // namespace OstrelKethra::Platform
