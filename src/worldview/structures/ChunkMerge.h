// The combining of one quiet chunk's pieces into one mesh per material. It runs on the worker pool while the pieces
// go on drawing themselves, and it reads their meshes as they were when it began: a merge whose pieces changed since
// is no longer current, and is not put in place. The work keeps what it reads, so a merge may be dropped at any time.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Tasks.h"
#include "platform/render/MeshData.h"
#include "platform/render/Renderer.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class ChunkMerge {
public:
    // A piece as the merge read it.
    struct Piece {
        Handle<Renderer> Body;
        SceneId BodyId;
        MeshPtr Shape;
        std::uint32_t ShapeVersion;
        std::vector<MaterialPtr> Materials;

        // Whether it still shows that mesh, in the same place, with the same materials.
        bool LooksTheSame() const;
    };

    // Starts combining the pieces, which must be drawn, readable and still.
    explicit ChunkMerge(const std::vector<Renderer*>& pieces);
    ChunkMerge(ChunkMerge&&) = default;
    ChunkMerge& operator=(ChunkMerge&&) = default;
    // A merge dropped before it was put in place leaves its meshes to the pool to free.
    ~ChunkMerge();

    bool Done() const { return _combined.IsDone(); }
    // Whether every piece is still drawn and looks as it did when the merge began.
    bool Current() const;

    // Puts the merged meshes under `root`, waiting for them if need be, and leaves the pieces' drawing to them.
    // Returns the merged objects.
    std::vector<Owned<Node>> PutInPlace(Node* root);
    const std::vector<Piece>& Pieces() const { return _pieces; }

private:
    struct Combined {
        std::vector<MeshData> Surfaces;  // One for each of _surfaces.
        MeshData Shadow;                 // Empty when no surface shares the shadow.
    };

    std::vector<Piece> _pieces;
    std::vector<MaterialPtr> _surfaces;
    std::vector<bool> _sharesShadow;  // For each of _surfaces: its shadow comes from the one caster.
    MaterialPtr _caster;
    Task<Combined> _combined;
};

}  // namespace OstrelKethra::Client
