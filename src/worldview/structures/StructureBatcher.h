// Draws the graded pieces of a quiet 12 m square as one mesh per material, and hands the drawing back to the pieces as
// soon as anything in that square changes, or anything beside it changes how one of its pieces looks.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/render/Renderer.h"
#include "settings/Namespaces.h"
#include "shared/world/building/Structure.h"
#include "worldview/structures/MergedRegions.h"

namespace OstrelKethra::Client {

class StructureBatcher {
public:
    static constexpr int ChunkCells = 4;  // Build cells along each side of a chunk.
    static constexpr float QuietSeconds = 3.0f;
    static constexpr std::size_t MinPieces = 4;

    // The graded pieces; doors, deployables, loot and wrecks are drawn on their own.
    static bool Mergeable(StructureKind kind);
    // The chunk that holds a build cell, along one axis: the floor of cell / ChunkCells, below zero too.
    static constexpr int ChunkOf(int cell) { return (cell < 0 ? cell - (ChunkCells - 1) : cell) / ChunkCells; }

    // Whether the renderer is off only because a merged mesh draws it. Outlines must still draw such a piece.
    static bool Merged(const Renderer& renderer);

    explicit StructureBatcher(Node* parent);
    StructureBatcher(const StructureBatcher&) = delete;
    ~StructureBatcher();

    // A piece that is not mergeable is ignored. Call it for a change too, and before the renderer is touched.
    void Touch(const Structure& piece, Renderer* renderer);
    void Remove(int id);

    // Call it after the pieces have taken this frame's changes: it splits the chunks whose pieces changed, merges at
    // most one chunk, and checks one more.
    void Update();

private:
    using Key = MergedRegions::Key;

    // What a piece looked like when it was merged.
    struct MergedPiece {
        Handle<Renderer> Body;
        SceneId BodyId;
        MeshPtr Shape;
        std::uint32_t ShapeVersion;
        std::vector<MaterialPtr> Materials;

        bool Stale() const;
    };

    struct Chunk {
        std::map<int, Handle<Renderer>> Members;  // By structure id.
        bool Dirty = true;
        float DirtyAt = 0.0f;
        std::vector<Owned<Node>> Batches;  // Only while merging: then its region holds them.
        std::vector<MergedPiece> Pieces;
    };

    void Changed(Key key);
    void Dirty(Key key, Chunk& chunk);
    static void Split(Chunk& chunk);
    void SplitChangedNeighbours();
    // Whether it merged.
    bool MergeNext();
    void Merge(Key key, Chunk& chunk);
    void AddBatches(Chunk& chunk, const std::vector<Renderer*>& pieces);
    void VerifyNext();

    Handle<Node> _root;
    MergedRegions _regions;
    std::map<Key, Chunk> _chunks;
    std::set<Key> _neighbours;  // Of this frame's changes, to be split if their pieces changed too.
    std::map<int, Key> _chunkOf;
    Key _lastVerified;
};

}  // namespace OstrelKethra::Client
