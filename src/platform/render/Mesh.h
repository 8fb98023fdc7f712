// A drawable mesh. Its data stays readable; the GPU's copy is made when it is first drawn after a change.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/render/Fwd.h"
#include "platform/render/LiveCount.h"
#include "platform/render/MeshData.h"

namespace OstrelKethra::Platform {

class MeshBuffers;

class Mesh : public LiveCount<Mesh> {
public:
    static MeshPtr Create(std::string name, MeshData data = {});

    Mesh(std::string name, MeshData data);
    ~Mesh();

    std::string Name;

    const MeshData& Data() const { return _data; }
    // The data, for changing now: call it again for each later change.
    MeshData& Edit();
    MeshPtr Clone() const;

    int VertexCount() const { return _data.VertexCount(); }
    int SubMeshCount() const { return _data.SubMeshCount(); }
    int TriangleCount() const { return _data.TriangleCount(); }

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

private:
    void BoundsChanged();

    MeshData _data;
    mutable std::optional<Bounds> _bounds;
    mutable std::unique_ptr<MeshBuffers> _buffers;
    std::uint32_t _version = 1;
    bool _fixedBounds = false;
    bool _dynamic = false;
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
