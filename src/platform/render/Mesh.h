// A drawable mesh. Its data stays readable unless DropCpuCopy says otherwise; the GPU's copy is made when it is first
// drawn after a change.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/render/Fwd.h"
#include "platform/render/LiveCount.h"
#include "platform/render/MeshData.h"

namespace OstrelKethra::Platform {

class MeshBuffers;
class SurfaceStreams;

class Mesh : public LiveCount<Mesh> {
public:
    static MeshPtr Create(std::string name, MeshData data = {});
    // With the box round its positions already found, as where the data was made on the worker pool.
    static MeshPtr Create(std::string name, MeshData data, const Bounds& bounds);

    Mesh(std::string name, MeshData data);
    Mesh(std::string name, MeshData data, const Bounds& bounds);
    ~Mesh();

    std::string Name;

    // Both throw std::logic_error once the CPU's copy is gone.
    const MeshData& Data() const {
        if (_released) ThrowReleased();
        return _data;
    }
    // The data, for changing now: call it again for each later change.
    MeshData& Edit();
    MeshPtr Clone() const;
    // A copy that shares this mesh's vertex streams and indices until either changes them: for a copy that differs
    // only in its bones, bind poses or blend shapes. Main thread only, as it changes how this mesh keeps its data.
    MeshPtr ShareStreams();

    // Frees the vertices and indices as soon as the GPU has them, for a mesh that nothing reads back or changes. A
    // skinned, shaped or dynamic mesh keeps them. What drawing needs of the submeshes stays.
    void DropCpuCopy() { _keepsCpuCopy = false; }
    bool IsReadable() const { return !_released; }
    // Hands the tangents, colours and first texture coordinates over to the GPU alone, to be sent at the first draw of
    // this mesh or of any copy that shares its streams, and read there by all of them: for a mesh whose later copies
    // change only their bones, shapes or triangles. Data() no longer holds those streams, nor do the copies' own.
    void KeepSurfaceOnlyOnGpu();
    SurfaceStreams* Surface() const { return _surface.get(); }
    // Sends the data to the GPU now rather than at the first draw, so that a mesh that drops its CPU copy frees it at
    // once, whether it is ever drawn or not. Needs the graphics context: without one it does nothing.
    void SendToGpu() const;
    // For MeshBuffers, once the GPU has the data.
    void NoteUploaded() const;

    int VertexCount() const { return _released ? _releasedVertices : _data.VertexCount(); }
    int SubMeshCount() const { return static_cast<int>(_released ? _parts.size() : _data.SubMeshes.size()); }
    int TriangleCount() const;
    int IndexCount(int subMesh) const;
    MeshTopology Topology(int subMesh) const;

    // The box round the positions, which follows edits, unless SetBounds has fixed another.
    const Bounds& LocalBounds() const;
    void SetBounds(const Bounds& bounds);
    void RecalculateBounds();  // Undoes SetBounds.

    // Tells the driver that the mesh is rewritten often.
    void MarkDynamic() { _dynamic = true; }
    bool IsDynamic() const { return _dynamic; }

    // Rises with each edit.
    std::uint32_t Version() const { return _version; }

    // For the renderer, which caches world bounds. A mesh that changes after NotePlaced turns dynamic, and the count
    // of such surprises tells the renderer to look at everything again.
    void NotePlaced() const { _placed = true; }
    static int PlacedMeshChanges();
    MeshBuffers& Buffers() const;

    // Asks the memory for what culling reads of the mesh, ahead of a loop's reaching it, without reading it.
    void Prefetch() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&_data.SubMeshes);
        __builtin_prefetch(&_parts);
        __builtin_prefetch(&_released);
    }

private:
    struct Part {
        int IndexCount;
        MeshTopology Topology;
    };

    void BoundsChanged();
    void RequireData() const;
    [[noreturn]] void ThrowReleased() const;

    mutable MeshData _data;
    mutable std::vector<Part> _parts;  // Once released.
    mutable int _releasedVertices = 0;
    mutable std::optional<Bounds> _bounds;
    mutable std::unique_ptr<MeshBuffers> _buffers;
    std::shared_ptr<SurfaceStreams> _surface;
    std::uint32_t _version = 1;
    bool _fixedBounds = false;
    bool _dynamic = false;
    bool _keepsCpuCopy = true;
    mutable bool _released = false;
    mutable bool _placed = false;
};

// One submesh of a mesh, placed by a matrix.
struct CombinePart {
    const MeshData* Source = nullptr;
    int SubMeshIndex = 0;
    Matrix4 Transform = Matrix4::Identity;
};

// The parts as one mesh: a single submesh when `merge`, else one per part. Only the vertices in use are copied, and
// mirrored parts are rewound. Skinning and blend shapes are left out.
MeshData CombineMeshes(std::span<const CombinePart> parts, bool merge = true);

}  // namespace OstrelKethra::Platform
