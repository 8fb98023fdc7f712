// Draws the graded pieces of a quiet 12 m square as one mesh per material, and hands the drawing back to the pieces as
// soon as anything in or beside that square changes.
#pragma once

#include <map>
#include <vector>

#include "platform/render/Renderer.h"
#include "settings/Namespaces.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Client {

class StructureBatcher {
public:
    static constexpr float QuietSeconds = 3.0f;
    static constexpr std::size_t MinPieces = 4;

    // Whether the renderer is off only because a merged mesh draws it. Outlines must still draw such a piece.
    static bool Merged(const Renderer& renderer);

    explicit StructureBatcher(Node* parent);
    StructureBatcher(const StructureBatcher&) = delete;
    ~StructureBatcher();

    // A piece that is not graded is ignored. Call it for a change too, and before the renderer is touched.
    void Touch(const Structure& piece, Renderer* renderer);
    void Remove(int id);

    // Merges at most one chunk and checks one.
    void Update();

private:
    using Key = std::pair<int, int>;

    // What a piece looked like when it was merged.
    struct MergedPiece {
        Handle<Renderer> Body;
        SceneId BodyId;
        MeshPtr Shape;
        std::vector<MaterialPtr> Materials;

        bool Stale() const;
    };

    struct Chunk {
        std::map<int, Handle<Renderer>> Members;  // By structure id.
        bool Dirty = true;
        float DirtyAt = 0.0f;
        std::vector<Owned<Node>> Batches;
        std::vector<MergedPiece> Pieces;
    };

    void DirtyAround(Key key);
    static void Dirty(Chunk& chunk);
    static void Split(Chunk& chunk);
    void Merge(Chunk& chunk);
    void AddBatches(Chunk& chunk, const std::vector<Renderer*>& pieces);
    void VerifyNext();

    Handle<Node> _root;
    std::map<Key, Chunk> _chunks;
    std::map<int, Key> _chunkOf;
    Key _lastVerified;
};

}  // namespace OstrelKethra::Client
