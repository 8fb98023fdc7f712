/*
 * Combines the submeshes of still pieces by material on the worker pool, then swaps the results in
 * for the pieces' own drawing. The constructor sorts the submeshes, records how each piece looked
 * and starts the task. The caller is expected to check Current before PutInPlace, which creates
 * the merged renderers and disables the pieces. Entry i of _surfaces, _sharesShadow and
 * Combined::Surfaces belongs to one and the same material.
 */
#include "worldview/structures/ChunkMerge.h"

#include "base/OrderedMap.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Node.h"
#include "worldview/ShadowCaster.h"

namespace OstrelKethra::Client {
namespace {

using PartsByMaterial = OrderedMap<MaterialPtr, std::vector<CombinePart>>;

// Each vertex also carries its piece's origin, by which the shader varies one piece from the next.
MeshData Combine(const std::vector<CombinePart>& parts) {
    MeshData combined = CombineMeshes(parts);
    combined.Uv3.resize(combined.Positions.size());
    // The walk counts on the combined mesh keeping the parts' triangles in one submesh, in the
    // order of `parts`. With parts of 36 and 12 indices, entries 0 to 35 give their vertices the
    // first origin and 36 to 47 the second.
    auto index = combined.SubMeshes.front().Indices.begin();
    for (const CombinePart& part : parts) {
        const Vector4 origin(part.Transform.Position(), 1.0f);
        const auto end = index + std::ssize(part.Source->SubMeshes[part.SubMeshIndex].Indices);
        for (; index != end; ++index) combined.Uv3[*index] = origin;
    }
    return combined;
}

PartsByMaterial PartsOf(const std::vector<Renderer*>& pieces) {
    PartsByMaterial byMaterial;
    for (const Renderer* piece : pieces) {
        const MeshData& data = piece->GetMesh()->Data();
        for (int slot = 0; slot < data.SubMeshCount(); ++slot) {
            const SubMesh& subMesh = data.SubMeshes[slot];
            const MaterialPtr material = piece->GetMaterial(slot);
            if (material && subMesh.Topology == MeshTopology::Triangles && !subMesh.Indices.empty())
                byMaterial[material].push_back({&data, slot, piece->GetNode()->LocalToWorld()});
        }
    }
    return byMaterial;
}

}  // namespace

// A replaced mesh, a new version of the same mesh, a moved node or another material each make the
// answer false. Body is tested first because the later tests dereference it.
bool ChunkMerge::Piece::LooksTheSame() const {
    return Body && Body->GetMesh() == Shape && Shape->Version() == ShapeVersion && !Body->GetNode()->HasChanged() &&
           Body->Materials() == Materials;
}

ChunkMerge::ChunkMerge(const std::vector<Renderer*>& pieces) {
    PartsByMaterial byMaterial = PartsOf(pieces);
    for (Renderer* piece : pieces) {
        const MeshPtr& shape = piece->GetMesh();
        _pieces.push_back({piece, piece->InstanceId(), shape, shape->Version(), piece->Materials()});
        // From here on HasChanged means "moved since the merge began", which is what LooksTheSame
        // asks.
        piece->GetNode()->ClearChanged();
    }

    // The plain opaque materials share one shadow, combined beside the materials' own meshes.
    std::vector<std::vector<CombinePart>> surfaceParts;
    std::vector<CombinePart> shadowParts;
    for (auto entry = byMaterial.begin(); entry != byMaterial.end(); ++entry) {
        const MaterialPtr& material = entry->first;
        std::vector<CombinePart>& parts = entry.value();
        // The first material that qualifies by itself becomes the caster, and later ones are
        // compared with it. A material that does not match keeps its own shadow.
        if (!_caster && SharesShadow(*material, nullptr)) _caster = material;
        const bool shares = _caster && SharesShadow(*material, _caster.get());
        // The parts are copied for the shadow before the move below empties the list.
        if (shares) shadowParts.insert(shadowParts.end(), parts.begin(), parts.end());
        _surfaces.push_back(material);
        _sharesShadow.push_back(shares);
        surfaceParts.push_back(std::move(parts));
    }
    if (shadowParts.empty()) _caster = nullptr;

    // Each mesh is combined on its own, so the pool shares the work and the result never depends on it. The parts
    // point into the pieces' meshes, which the work holds, and which nothing edits in place.
    std::vector<MeshPtr> sources;
    for (const Piece& piece : _pieces) sources.push_back(piece.Shape);
    _combined = RunTask(
        [sources = std::move(sources), surfaceParts = std::move(surfaceParts), shadowParts = std::move(shadowParts)] {
            const int count = static_cast<int>(surfaceParts.size());
            Combined combined{std::vector<MeshData>(surfaceParts.size()), {}};
            // The one extra round makes the shadow: with three materials, rounds 0 to 2 fill
            // Surfaces and round 3 fills Shadow. Each round writes its own slot, so the rounds
            // need no lock.
            ParallelFor(count + 1, [&](int i) {
                if (i < count)
                    combined.Surfaces[i] = Combine(surfaceParts[i]);
                else if (!shadowParts.empty())
                    combined.Shadow = ShadowShape(CombineMeshes(shadowParts));
            });
            return combined;
        });
}

ChunkMerge::~ChunkMerge() {
    // PutInPlace leaves the task empty, so nothing is handed over after it.
    if (_combined) Job([combined = std::move(_combined)]() mutable { combined = {}; });
}

bool ChunkMerge::Current() const {
    for (const Piece& piece : _pieces) {
        if (!piece.LooksTheSame() || !piece.Body->IsActiveAndEnabled()) return false;
    }
    return true;
}

std::vector<Owned<Node>> ChunkMerge::PutInPlace(Node* root) {
    // Moves the meshes out of the result, so it can be called once for a merge. The pieces' bodies
    // are dereferenced unchecked below, hence Current must hold at the call.
    Combined& combined = _combined.Get();
    std::vector<Owned<Node>> batches;
    for (std::size_t i = 0; i < _surfaces.size(); ++i) {
        const MaterialPtr& material = _surfaces[i];
        const std::string name = "Merged " + material->Name;
        MeshRenderer* batch =
            MeshRenderer::Create(name, root, Mesh::Create(name, std::move(combined.Surfaces[i])), material);
        batch->Properties.SetFloat("_Merged", 1.0f);
        // The single caster draws this surface's shadow, which would otherwise be drawn twice.
        if (_sharesShadow[i]) batch->Shadows = ShadowMode::Off;
        batches.emplace_back(batch->GetNode());
    }
    if (_caster)
        batches.emplace_back(NewShadowCaster("Merged shadow", root, std::move(combined.Shadow), _caster)->GetNode());

    for (const Piece& piece : _pieces) {
        piece.Body->SetEnabled(false);
        piece.Body->GetNode()->ClearChanged();
    }
    _combined = {};  // What is left of it is empty.
    return batches;
}

}  // namespace OstrelKethra::Client
