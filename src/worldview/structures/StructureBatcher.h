// Draws the graded pieces of a quiet 12 m square as one mesh per material, and hands the drawing back to the pieces as
// soon as anything in that square changes, or anything beside it changes how one of its pieces looks.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/render/Renderer.h"
#include "settings/Namespaces.h"
#include "shared/world/building/Structure.h"
#include "worldview/structures/ChunkMerge.h"
#include "worldview/structures/MergedRegions.h"

namespace OstrelKethra::Client {

class StructureBatcher {
public:
    static constexpr int ChunkCells = 4;  // Build cells along each side of a chunk.
    static constexpr float QuietSeconds = 3.0f;
    // A chunk of fewer pieces is merged only when its region holds as many, so that its region draws them.
    static constexpr std::size_t MinPieces = 4;
    // A merge runs on the worker pool; a frame this long after it began waits for it, so that it is always in place
    // within a few frames of the quiet time.
    static constexpr float MergeWaitSeconds = 0.05f;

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
    // most one chunk at a time, and checks one more.
    void Update();
    // Every chunk is drawn as it will stay until something changes: none waits for its quiet time, is being merged or
    // is being joined into its region.
    bool Settled() const;

private:
    using Key = MergedRegions::Key;

    struct Chunk {
        std::map<int, Handle<Renderer>> Members;  // By structure id.
        bool Dirty = true;
        float DirtyAt = 0.0f;
        std::vector<ChunkMerge::Piece> Pieces;  // Those that its merged meshes draw.
    };

    void Changed(Key key);
    void Dirty(Key key, Chunk& chunk);
    static void Split(Chunk& chunk);
    void SplitChangedNeighbours();
    // Whether a merge was put in place.
    bool MergeNext();
    bool FinishMerge();
    void StartNextMerge();
    void StartMerge(Key key, Chunk& chunk);
    bool RegionHoldsEnough(Key chunk) const;
    void VerifyNext();

    Handle<Node> _root;
    MeshRelease _release;  // Before the regions, which hand it meshes.
    MergedRegions _regions;
    std::map<Key, Chunk> _chunks;
    std::set<Key> _neighbours;  // Of this frame's changes, to be split if their pieces changed too.
    std::map<int, Key> _chunkOf;
    Key _lastVerified;

    struct Merging {
        Key ChunkKey;
        float StartedAt = 0.0f;
        ChunkMerge Work;
    };
    std::optional<Merging> _merging;
};

}  // namespace OstrelKethra::Client
