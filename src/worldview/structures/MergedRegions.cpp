/*
 * Gathers the settled chunks' merged meshes into larger ones, a region at a time. Unsettle and
 * Settle move a chunk between the unsettled set and its region's Fresh list, and Update starts a
 * join on the pool or finishes the one that is running. Finish moves the Fresh chunks to Taken and
 * hands their own nodes to the MeshRelease. One join runs at a time, and any change to its region
 * discards it, so Finish meets the same chunks that Start read.
 */
#include "worldview/structures/MergedRegions.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Node.h"
#include "worldview/ShadowCaster.h"

namespace OstrelKethra::Client {
namespace {

constexpr int RegionShift = 3;  // log2 of the chunks along a side.
static_assert(1 << RegionShift == MergedRegions::RegionChunks);
// A lone chunk would gain nothing from being joined, as it already has its own merged meshes.
constexpr std::size_t MinChunks = 2;

// Copies vertices [first, first + count) of a stream, or stand-ins where the source lacks a stream that others have.
template <typename T>
void AppendRange(SharedArray<T>& into, const SharedArray<T>& from, int first, int count, bool wanted, T standIn) {
    // A stream that no part has stays empty. One that some part has must get `count` entries from
    // every part, or the later vertices would be paired with the wrong values.
    if (!wanted) return;
    if (from.empty()) return void(into.insert(into.end(), count, standIn));
    into.insert(into.end(), from.begin() + first, from.begin() + first + count);
}

}  // namespace

MergedRegions::Look MergedRegions::Look::Of(const Renderer& batch) {
    return {batch.GetMesh()->Name, batch.Materials().front(), batch.Shadows, batch.ReceiveShadows, batch.Properties};
}

// Whether one renderer drawn with this look can draw the batch in its place.
bool MergedRegions::Look::Takes(const Renderer& batch) const {
    if (batch.Shadows != Shadows || batch.ReceiveShadows != ReceiveShadows) return false;
    if (!batch.Properties.SameValues(Properties)) return false;
    const MaterialPtr& material = batch.Materials().front();
    // Shadow casters need not have the same material, only ones that share a shadow, whereas
    // visible surfaces must match exactly.
    return Shadows == ShadowMode::ShadowsOnly ? SharesShadow(*material, Surface.get()) : material == Surface;
}

// The chunks' meshes are already in world space, and each part's vertices lie together.
MeshData MergedRegions::Concatenate(const Parts& parts) {
    const auto any = [&](auto stream) {
        return std::ranges::any_of(parts,
                                   [&](const auto& part) { return !(part.second.Source->Data().*stream).empty(); });
    };
    const bool normals = any(&MeshData::Normals), tangents = any(&MeshData::Tangents), uvs = any(&MeshData::Uv0);
    // A mesh holds one kind of colour here: if any part has float colours, every part's are
    // written as floats through ColorAt, and Colors32 stays empty.
    const bool floatColors = any(&MeshData::Colors), byteColors = !floatColors && any(&MeshData::Colors32);
    const bool origins = any(&MeshData::Uv3);

    MeshData joined;
    std::size_t vertices = 0;
    for (const auto& [chunk, part] : parts) vertices += part.VertexCount;
    joined.Positions.reserve(vertices);
    if (normals) joined.Normals.reserve(vertices);
    if (tangents) joined.Tangents.reserve(vertices);
    if (floatColors) joined.Colors.reserve(vertices);
    if (byteColors) joined.Colors32.reserve(vertices);
    if (uvs) joined.Uv0.reserve(vertices);
    if (origins) joined.Uv3.reserve(vertices);
    joined.SubMeshes.reserve(parts.size());
    for (const auto& [chunk, part] : parts) {
        const MeshData& source = part.Source->Data();
        const int first = part.FirstVertex;
        const int count = part.VertexCount;
        // Taken before the positions are appended, while it is still the index of this part's
        // first vertex in the joined mesh.
        const int base = joined.VertexCount();
        AppendRange(joined.Positions, source.Positions, first, count, true, {});
        AppendRange(joined.Normals, source.Normals, first, count, normals, Vector3::Up);
        AppendRange(joined.Tangents, source.Tangents, first, count, tangents, {1.0f, 0.0f, 0.0f, 1.0f});
        AppendRange(joined.Colors32, source.Colors32, first, count, byteColors, Color32{255, 255, 255, 255});
        for (int vertex = first; floatColors && vertex < first + count; ++vertex)
            joined.Colors.push_back(source.ColorAt(vertex));
        AppendRange(joined.Uv0, source.Uv0, first, count, uvs, {});
        AppendRange(joined.Uv3, source.Uv3, first, count, origins, {});

        // Every part adds exactly one submesh, even without triangles, because Finish numbers the
        // chunks' submeshes by their place in `parts`.
        std::vector<int>& indices = joined.SubMeshes.emplace_back().Indices;
        for (int subMesh = 0; subMesh < source.SubMeshCount(); ++subMesh) {
            if (part.SubMesh >= 0 && subMesh != part.SubMesh) continue;
            // Rebases the index from the source's range to the joined one: with first = 400 and
            // base = 1000, index 405 becomes 1005.
            for (const int index : source.SubMeshes[subMesh].Indices) indices.push_back(index - first + base);
        }
    }
    return joined;
}

MergedRegions::Key MergedRegions::RegionOf(Key chunk) {
    // The shift rounds down for negative chunks too: 7 gives 0, 8 gives 1 and -1 gives -1. A
    // division would put -1 in region 0 and make that region wider than the others.
    return {chunk.first >> RegionShift, chunk.second >> RegionShift};
}

// Any change to a region's chunks makes what is being joined out of date.
MergedRegions::Region& MergedRegions::RegionFor(Key chunk) {
    const Key key = RegionOf(chunk);
    // The chunks being joined are still in Fresh or in the old meshes, so dropping the task loses
    // nothing and a later Update can start again.
    if (_joining && _joining->Region == key) _joining.reset();
    return _regions[key];
}

void MergedRegions::Unsettle(Key chunk) {
    Region& region = RegionFor(chunk);
    Hide(region, chunk);
    LetGo(region.Fresh, chunk);
    // The set guards the count: a second Unsettle of the same chunk must not raise it again, since
    // one Settle lowers it once.
    if (_unsettled.insert(chunk).second) ++region.Unsettled;
}

// Also takes a chunk that was never unsettled, whose count is then left alone. With no batches the
// chunk simply leaves the region's lists.
void MergedRegions::Settle(Key chunk, std::vector<Owned<Node>> batches) {
    Region& region = RegionFor(chunk);
    Hide(region, chunk);
    if (_unsettled.erase(chunk)) --region.Unsettled;
    LetGo(region.Fresh, chunk);
    if (!batches.empty()) region.Fresh[chunk] = std::move(batches);
}

void MergedRegions::LetGo(std::vector<Joined>& meshes) {
    for (const Joined& mesh : meshes) _release.Hold(mesh.Batch.Get());
    meshes.clear();
}

void MergedRegions::LetGo(std::map<Key, std::vector<Owned<Node>>>& fresh, Key chunk) {
    const auto found = fresh.find(chunk);
    if (found == fresh.end()) return;
    _release.Hold(found->second);
    fresh.erase(found);
}

// Its triangles stay in the joined meshes, undrawn, until the region is joined again.
void MergedRegions::Hide(Region& region, Key chunk) {
    if (!region.Taken.erase(chunk)) return;
    for (Joined& mesh : region.Meshes) {
        const auto found = mesh.Chunks.find(chunk);
        if (found == mesh.Chunks.end()) continue;
        // Clearing the material stops this one submesh. The submesh itself stays, so the numbers
        // held for the other chunks remain right.
        if (Renderer* batch = mesh.Batch ? mesh.Batch->GetComponent<Renderer>() : nullptr)
            batch->SetMaterial(nullptr, found->second.SubMesh);
        // Start reads this map, so the next join leaves the hidden triangles out.
        mesh.Chunks.erase(found);
    }
}

bool MergedRegions::Ready(const Region& region) {
    if (region.Unsettled > 0 || region.Fresh.empty()) return false;
    // Once a region has joined meshes, a single fresh chunk is enough to join it again. Without
    // them, one fresh chunk alone waits for a second.
    return region.Fresh.size() + region.Taken.size() >= MinChunks || !region.Meshes.empty();
}

void MergedRegions::Update() {
    if (_joining) {
        if (!_joining->Meshes.IsDone()) return;
        // Finish reads the looks and chunks from _joining, so the reset has to come after it.
        Finish(_regions.at(_joining->Region), _joining->Meshes.Get());
        _joining.reset();
        return;
    }
    for (auto& [key, region] : _regions) {
        // Every chunk has left the region, so its joined meshes draw nothing and can go.
        if (region.Taken.empty() && region.Fresh.empty()) LetGo(region.Meshes);
        // Starts the first ready region in key order and leaves the others to later calls.
        if (Ready(region)) return Start(key, region);
    }
}

bool MergedRegions::Idle() const {
    // A lone chunk that is not Ready does not count as waiting, so it cannot keep this false.
    return _unsettled.empty() && !_joining && std::ranges::none_of(_regions, [](const auto& entry) {
               const auto& [key, region] = entry;
               return Ready(region);
           });
}

void MergedRegions::Start(Key key, Region& region) {
    Joining& joining = _joining.emplace(Joining{key, {}, {}, {}});
    const auto add = [&](const Look& look, Key chunk, Part part) {
        // Name is left out of the comparison, so equal looks under different names share one mesh,
        // which takes the first one's name.
        auto found = std::ranges::find_if(joining.Looks, [&](const Look& known) {
            return known.Surface == look.Surface && known.Shadows == look.Shadows &&
                   known.ReceiveShadows == look.ReceiveShadows && known.Properties.SameValues(look.Properties);
        });
        // Worked out before push_back, which may invalidate `found`. For a new look it equals the
        // old size, which is the index that the look is about to get.
        const std::size_t index = found - joining.Looks.begin();
        if (found == joining.Looks.end()) {
            joining.Looks.push_back(look);
            joining.Chunks.emplace_back();
        }
        joining.Chunks[index].emplace_back(chunk, std::move(part));
    };
    // Chunks already taken are copied out of the old joined meshes, as their own meshes have been
    // let go.
    for (const Joined& mesh : region.Meshes) {
        for (const auto& [chunk, part] : mesh.Chunks) add(mesh.Look, chunk, part);
    }
    for (const auto& [chunk, batches] : region.Fresh) {
        for (const Owned<Node>& node : batches) {
            const Renderer* batch = node ? node->GetComponent<Renderer>() : nullptr;
            if (!batch || !batch->GetMesh() || batch->Materials().size() != 1) continue;
            const auto known =
                std::ranges::find_if(joining.Looks, [&](const Look& look) { return look.Takes(*batch); });
            add(known == joining.Looks.end() ? Look::Of(*batch) : *known, chunk,
                {batch->GetMesh(), -1, 0, batch->GetMesh()->VertexCount()});
        }
    }
    // The task owns the meshes it reads, so that a chunk may split while it runs.
    joining.Meshes = RunTask([chunks = joining.Chunks] {
        std::vector<JoinedData> meshes(chunks.size());
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            meshes[i].Data = Concatenate(chunks[i]);
            meshes[i].Box = meshes[i].Data.ComputeBounds();
        }
        return meshes;
    });
}

void MergedRegions::Finish(Region& region, std::vector<JoinedData>& meshes) {
    LetGo(region.Meshes);
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        Joined& joined = region.Meshes.emplace_back(Joined{_joining->Looks[i], {}, {}});
        const Look& look = joined.Look;
        // The submesh count is read before the data is moved into the mesh below.
        const std::vector<MaterialPtr> surfaces(meshes[i].Data.SubMeshCount(), look.Surface);
        MeshPtr mesh = Mesh::Create(look.Name, std::move(meshes[i].Data), meshes[i].Box);
        int first = 0;
        // Follows the order in which Concatenate laid the parts out. For chunks of 300 and 200
        // vertices, the second gets submesh 1, first vertex 300 and count 200.
        for (int subMesh = 0; const auto& [chunk, part] : _joining->Chunks[i]) {
            joined.Chunks[chunk] = {mesh, subMesh++, first, part.VertexCount};
            first += part.VertexCount;
        }
        MeshRenderer* batch = MeshRenderer::Create(look.Name, _root, std::move(mesh), surfaces);
        batch->Shadows = look.Shadows;
        batch->ReceiveShadows = look.ReceiveShadows;
        batch->Properties = look.Properties;
        joined.Batch = batch->GetNode();
    }
    // The chunks' own nodes are given up only now that the joined renderers exist, so the region
    // is not left undrawn in between.
    for (auto& [chunk, batches] : region.Fresh) {
        region.Taken.insert(chunk);
        _release.Hold(batches);
    }
    region.Fresh.clear();
}

}  // namespace OstrelKethra::Client
