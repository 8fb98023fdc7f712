#include "worldview/structures/StructureBatcher.h"

#include <algorithm>
#include <unordered_set>

#include "platform/render/Mesh.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ScaleTolerance = 1.0e-6f;

// By identity, so that an entry never points at a renderer.
std::unordered_set<SceneId> mergedRenderers;

bool Drawn(const Renderer* renderer) {
    return renderer && renderer->IsActiveAndEnabled() && renderer->GetMesh();
}

bool Animating(const Renderer* renderer) {
    return Vector3::DistanceSq(renderer->GetNode()->LocalScale(), Vector3::One) > ScaleTolerance;
}

// A merged piece whose renderer is on again, or that shows something else, is drawn by itself and no longer by its
// chunk's merged meshes.
bool Stale(const ChunkMerge::Piece& piece) {
    return !piece.LooksTheSame() || piece.Body->Enabled();
}

}  // namespace

bool StructureBatcher::Mergeable(StructureKind kind) {
    return StructureDefs::IsGraded(kind);
}

bool StructureBatcher::Merged(const Renderer& renderer) {
    return mergedRenderers.contains(renderer.InstanceId());
}

StructureBatcher::StructureBatcher(Node* parent)
    : _root(Node::Create("Merged structures", parent)), _regions(_root, _release) {}

StructureBatcher::~StructureBatcher() {
    for (const auto& [key, chunk] : _chunks) {
        for (const ChunkMerge::Piece& piece : chunk.Pieces) mergedRenderers.erase(piece.BodyId);
    }
}

void StructureBatcher::Touch(const Structure& piece, Renderer* renderer) {
    if (!Mergeable(piece.Kind)) return Remove(piece.Id);
    const Key key = _chunkOf.try_emplace(piece.Id, ChunkOf(piece.Cx), ChunkOf(piece.Cz)).first->second;
    _chunks[key].Members[piece.Id] = renderer;
    Changed(key);
}

void StructureBatcher::Remove(int id) {
    const auto removed = _chunkOf.extract(id);
    if (!removed) return;
    _chunks[removed.mapped()].Members.erase(id);
    Changed(removed.mapped());
}

// The chunk itself is split before its piece is rebuilt, so that the new look shows at once. A piece on a border may
// turn the walls and roofs beyond it, which happens later in the frame, so the neighbours wait for Update.
void StructureBatcher::Changed(Key key) {
    Dirty(key, _chunks[key]);
    for (const GridCell step : CellBlock) {
        const Key neighbour{key.first + step.X, key.second + step.Z};
        if (neighbour != key && _chunks.contains(neighbour)) _neighbours.insert(neighbour);
    }
}

void StructureBatcher::Dirty(Key key, Chunk& chunk) {
    if (_merging && _merging->ChunkKey == key) _merging.reset();
    _regions.Unsettle(key);
    Split(chunk);
    chunk.Dirty = true;
    chunk.DirtyAt = Time::Now();
}

void StructureBatcher::Split(Chunk& chunk) {
    for (const ChunkMerge::Piece& piece : chunk.Pieces) {
        mergedRenderers.erase(piece.BodyId);
        if (piece.Body) piece.Body->SetEnabled(true);
    }
    chunk.Pieces.clear();
}

void StructureBatcher::Update() {
    SplitChangedNeighbours();
    const bool merged = MergeNext();
    VerifyNext();
    // Putting the joined meshes in place is the heavier step, so it waits for a frame without a merge.
    if (!merged) _regions.Update();
    _release.Update();
}

bool StructureBatcher::Settled() const {
    return !_merging && _neighbours.empty() && _regions.Idle() &&
           std::ranges::none_of(_chunks, [](const auto& entry) { return entry.second.Dirty; });
}

// A merged neighbour whose pieces all look as they did still draws them as they are, and stays merged.
void StructureBatcher::SplitChangedNeighbours() {
    for (const Key& key : _neighbours) {
        Chunk& chunk = _chunks.at(key);
        if (std::ranges::any_of(chunk.Pieces, Stale)) Dirty(key, chunk);
    }
    _neighbours.clear();
}

// A merge that is put in place makes room for the next at once, so that a base entered all at once merges about a
// chunk a frame.
bool StructureBatcher::MergeNext() {
    if (!_merging) StartNextMerge();
    if (!_merging || !FinishMerge()) return false;
    StartNextMerge();
    return true;
}

bool StructureBatcher::FinishMerge() {
    if (!_merging->Work.Done() && Time::Now() - _merging->StartedAt < MergeWaitSeconds) return false;
    const Key key = _merging->ChunkKey;
    ChunkMerge merge = std::move(_merging->Work);
    _merging.reset();
    Chunk& chunk = _chunks.at(key);
    // A change that no event announced, such as a piece deactivated or moved by hand.
    if (!merge.Current()) {
        Dirty(key, chunk);
        return false;
    }
    std::vector<Owned<Node>> batches = merge.PutInPlace(_root);
    for (const ChunkMerge::Piece& piece : merge.Pieces()) mergedRenderers.insert(piece.BodyId);
    chunk.Pieces = merge.Pieces();
    _regions.Settle(key, std::move(batches));
    return true;
}

void StructureBatcher::StartNextMerge() {
    for (auto& [key, chunk] : _chunks) {
        if (chunk.Dirty && Time::Now() - chunk.DirtyAt >= QuietSeconds) return StartMerge(key, chunk);
    }
}

// The pieces go on drawing themselves until the merge is put in place; a change to the chunk drops it.
void StructureBatcher::StartMerge(Key key, Chunk& chunk) {
    std::vector<Renderer*> pieces;
    for (const auto& [id, renderer] : chunk.Members) {
        if (Drawn(renderer)) pieces.push_back(renderer);
    }
    if (std::ranges::any_of(pieces, Animating)) return Dirty(key, chunk);
    chunk.Dirty = false;
    if (pieces.size() < MinPieces && !RegionHoldsEnough(key)) return _regions.Settle(key, {});
    _merging.emplace(Merging{key, Time::Now(), ChunkMerge(pieces)});
}

// A chunk of a few pieces beside others is merged all the same, so that its region's joined meshes draw them too: on
// their own its pieces would cost a call for each of their materials, though the region draws the same materials.
bool StructureBatcher::RegionHoldsEnough(Key chunk) const {
    const Key region = MergedRegions::RegionOf(chunk);
    std::size_t pieces = 0;
    for (const auto& [key, other] : _chunks) {
        if (MergedRegions::RegionOf(key) == region) pieces += other.Members.size();
    }
    return pieces >= MinPieces;
}

// Catches the changes that no event announces, such as a wall whose inner side a distant deck has turned.
void StructureBatcher::VerifyNext() {
    if (_chunks.empty()) return;
    auto next = _chunks.upper_bound(_lastVerified);
    if (next == _chunks.end()) next = _chunks.begin();
    _lastVerified = next->first;
    if (std::ranges::any_of(next->second.Pieces, Stale)) Dirty(next->first, next->second);
}

}  // namespace OstrelKethra::Client
