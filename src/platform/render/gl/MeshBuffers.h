// A mesh's copy on the GPU.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/Fwd.h"
#include "platform/render/GpuObject.h"

namespace OstrelKethra::Platform {

class MeshBuffers {
public:
    // Gives the streams that a mesh lacks their stand-in values. Once before a series of draws.
    static void SetDefaultStreams();

    // Uploads first when the mesh has changed. A mesh with an index out of range is logged and draws nothing.
    void Draw(const Mesh& mesh, int subMesh, int instances, int subMeshes = 1);
    // Only the submesh's first primitive, once: enough for the driver to get ready for drawing it all.
    void DrawFirst(const Mesh& mesh, int subMesh);
    struct Primitives {
        unsigned Mode;
        int Count;
        unsigned IndexType;
        std::size_t Offset;  // Bytes into the indices.
    };
    // Binds what DrawFirst would draw, for the driver's helpers to read the state it is drawn with; none for a mesh
    // that draws nothing.
    std::optional<Primitives> BindFirst(const Mesh& mesh, int subMesh);
    // Uploads what has changed now, as the next draw would, and leaves no vertex layout bound.
    void Prepare(const Mesh& mesh);
    // What the driver makes its vertex-fetching code for, as of the last upload: its attributes' places and kinds.
    std::uint64_t LayoutKey() const { return _layoutKey; }

private:
    // Binds the layout for drawing `indices` of the submesh, uploading first when the mesh has changed; none for a mesh
    // that draws nothing.
    std::optional<Primitives> Bind(const Mesh& mesh, int subMesh, std::size_t indices);
    static std::size_t FirstPrimitive(const Mesh& mesh, int subMesh);
    void Submit(const Mesh& mesh, int subMesh, int instances, std::size_t indices);
    void Upload(const Mesh& mesh);
    void UploadVertices(const Mesh& mesh, unsigned usage);
    template <typename Index>
    void UploadIndices(const MeshData& data, unsigned usage);

    GpuObject _layout;
    GpuObject _vertices;
    GpuObject _indices;
    std::vector<std::size_t> _subMeshOffsets;  // Bytes.
    std::uint32_t _version = 0;
    std::uint64_t _layoutKey = 0;
    bool _wideIndices = false;
    bool _sound = false;
};

}  // namespace OstrelKethra::Platform
