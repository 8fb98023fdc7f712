#include "worldview/structures/StructureBatcher.h"

#include <algorithm>
#include <unordered_set>

#include "base/OrderedMap.h"
#include "base/Tasks.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "shared/world/building/StructureDefs.h"
#include "worldview/ShadowCaster.h"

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

// Each vertex also carries its piece's origin, by which the shader varies one piece from the next.
MeshData Combine(const std::vector<CombinePart>& parts) {
    MeshData combined = CombineMeshes(parts);
    combined.Uv3.resize(combined.Positions.size());
    auto index = combined.SubMeshes.front().Indices.begin();
    for (const CombinePart& part : parts) {
        const Vector4 origin(part.Transform.Position(), 1.0f);
        const auto end = index + std::ssize(part.Source->SubMeshes[part.SubMeshIndex].Indices);
        for (; index != end; ++index) combined.Uv3[*index] = origin;
    }
    return combined;
}

}  // namespace

bool StructureBatcher::Mergeable(StructureKind kind) {
    return StructureDefs::IsGraded(kind);
}

bool StructureBatcher::Merged(const Renderer& renderer) {
    return mergedRenderers.contains(renderer.InstanceId());
}

StructureBatcher::StructureBatcher(Node* parent) : _root(Node::Create("Merged structures", parent)), _regions(_root) {}

StructureBatcher::~StructureBatcher() {
    for (const auto& [key, chunk] : _chunks) {
        for (const MergedPiece& piece : chunk.Pieces) mergedRenderers.erase(piece.BodyId);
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
    _regions.Unsettle(key);
    Split(chunk);
    chunk.Dirty = true;
    chunk.DirtyAt = Time::Now();
}

void StructureBatcher::Split(Chunk& chunk) {
    chunk.Batches.clear();
    for (const MergedPiece& piece : chunk.Pieces) {
        mergedRenderers.erase(piece.BodyId);
        if (piece.Body) piece.Body->SetEnabled(true);
    }
    chunk.Pieces.clear();
}

void StructureBatcher::Update() {
    SplitChangedNeighbours();
    const bool merged = MergeNext();
    VerifyNext();
    // Joining is the heavier step, so it waits for a frame without a merge.
    if (!merged) _regions.Update();
}

// A merged neighbour whose pieces all look as they did still draws them as they are, and stays merged.
void StructureBatcher::SplitChangedNeighbours() {
    for (const Key& key : _neighbours) {
        Chunk& chunk = _chunks.at(key);
        if (std::ranges::any_of(chunk.Pieces, &MergedPiece::Stale)) Dirty(key, chunk);
    }
    _neighbours.clear();
}

bool StructureBatcher::MergeNext() {
    for (auto& [key, chunk] : _chunks) {
        if (!chunk.Dirty || Time::Now() - chunk.DirtyAt < QuietSeconds) continue;
        Merge(key, chunk);
        return true;
    }
    return false;
}

void StructureBatcher::Merge(Key key, Chunk& chunk) {
    std::vector<Renderer*> pieces;
    for (const auto& [id, renderer] : chunk.Members) {
        if (Drawn(renderer)) pieces.push_back(renderer);
    }
    if (std::ranges::any_of(pieces, Animating)) return Dirty(key, chunk);
    chunk.Dirty = false;
    if (pieces.size() < MinPieces) return _regions.Settle(key, {});

    AddBatches(chunk, pieces);
    for (Renderer* piece : pieces) {
        const MeshPtr& shape = piece->GetMesh();
        chunk.Pieces.push_back({piece, piece->InstanceId(), shape, shape->Version(), piece->Materials()});
        mergedRenderers.insert(piece->InstanceId());
        piece->SetEnabled(false);
        piece->GetNode()->ClearChanged();
    }
    _regions.Settle(key, std::move(chunk.Batches));
    chunk.Batches.clear();
}

void StructureBatcher::AddBatches(Chunk& chunk, const std::vector<Renderer*>& pieces) {
    OrderedMap<MaterialPtr, std::vector<CombinePart>> byMaterial;
    for (const Renderer* piece : pieces) {
        const MeshData& data = piece->GetMesh()->Data();
        for (int slot = 0; slot < data.SubMeshCount(); ++slot) {
            const SubMesh& subMesh = data.SubMeshes[slot];
            const MaterialPtr material = piece->GetMaterial(slot);
            if (material && subMesh.Topology == MeshTopology::Triangles && !subMesh.Indices.empty())
                byMaterial[material].push_back({&data, slot, piece->GetNode()->LocalToWorld()});
        }
    }
    const auto& entries = byMaterial.values_container();
    // The plain opaque materials share one shadow, combined beside the materials' own meshes.
    MaterialPtr caster;
    std::vector<bool> sharesShadow(entries.size());
    std::vector<CombinePart> shadowParts;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Material& material = *entries[i].first;
        if (!caster && SharesShadow(material, nullptr)) caster = entries[i].first;
        sharesShadow[i] = caster && SharesShadow(material, caster.get());
        if (sharesShadow[i]) shadowParts.insert(shadowParts.end(), entries[i].second.begin(), entries[i].second.end());
    }

    // Each mesh is combined on its own, so the pool shares the work and the result never depends on it.
    const int count = static_cast<int>(entries.size());
    std::vector<MeshData> combined(entries.size());
    MeshData shadow;
    ParallelFor(count + 1, [&](int i) {
        if (i < count)
            combined[i] = Combine(entries[i].second);
        else if (!shadowParts.empty())
            shadow = CombineMeshes(shadowParts);
    });

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MaterialPtr& material = entries[i].first;
        const std::string name = "Merged " + material->Name;
        MeshRenderer* batch = MeshRenderer::Create(name, _root, Mesh::Create(name, std::move(combined[i])), material);
        batch->Properties.SetFloat("_Merged", 1.0f);
        if (sharesShadow[i]) batch->Shadows = ShadowMode::Off;
        chunk.Batches.emplace_back(batch->GetNode());
    }
    if (!shadowParts.empty())
        chunk.Batches.emplace_back(NewShadowCaster("Merged shadow", _root, std::move(shadow), caster)->GetNode());
}

bool StructureBatcher::MergedPiece::Stale() const {
    return !Body || Body->Enabled() || Body->GetMesh() != Shape || Shape->Version() != ShapeVersion ||
           Body->GetNode()->HasChanged() || Body->Materials() != Materials;
}

// Catches the changes that no event announces, such as a wall whose inner side a distant deck has turned.
void StructureBatcher::VerifyNext() {
    if (_chunks.empty()) return;
    auto next = _chunks.upper_bound(_lastVerified);
    if (next == _chunks.end()) next = _chunks.begin();
    _lastVerified = next->first;
    if (std::ranges::any_of(next->second.Pieces, &MergedPiece::Stale)) Dirty(next->first, next->second);
}

}  // namespace OstrelKethra::Client
