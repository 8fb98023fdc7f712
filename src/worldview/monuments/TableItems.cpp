#include "worldview/monuments/TableItems.h"

#include <utility>

#include "base/OrderedMap.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "worldview/ShadowCaster.h"

namespace OstrelKethra::Client {
namespace {

const Keyword WindKeyword = "_WIND";
const Keyword VeinsKeyword = "_VEINS";  // Drawn from the object's own coordinates, which joining changes.

// Pieces of one material, shadow and placement are drawn by one mesh.
struct Surface {
    MaterialPtr Material;
    ShadowMode Shadows;
    bool ReceiveShadows;

    bool operator==(const Surface&) const = default;
};

struct SurfaceHash {
    std::size_t operator()(const Surface& surface) const {
        return std::hash<const void*>()(surface.Material.get()) * 4 + static_cast<std::size_t>(surface.Shadows) * 2 +
               (surface.ReceiveShadows ? 1 : 0);
    }
};

using PartsBySurface = tsl::ordered_map<Surface, std::vector<CombinePart>, SurfaceHash>;

PartsBySurface PartsOf(const std::vector<MeshRenderer*>& pieces) {
    PartsBySurface bySurface;
    for (MeshRenderer* piece : pieces) {
        const MeshData& data = piece->GetMesh()->Data();
        for (int slot = 0; slot < data.SubMeshCount(); ++slot) {
            const SubMesh& subMesh = data.SubMeshes[slot];
            MaterialPtr material = piece->GetMaterial(slot);
            if (!material || subMesh.Topology != MeshTopology::Triangles || subMesh.Indices.empty()) continue;
            bySurface[{std::move(material), piece->Shadows, piece->ReceiveShadows}].push_back(
                {&data, slot, piece->GetNode()->LocalToWorld()});
        }
    }
    return bySurface;
}

}  // namespace

bool TableItems::Joinable(const Renderer& renderer) {
    if (!renderer.Enabled() || renderer.ForceRenderingOff || renderer.Shadows == ShadowMode::ShadowsOnly) return false;
    const MeshPtr& mesh = renderer.GetMesh();
    if (!mesh || !mesh->IsReadable() || mesh->IsDynamic() || !mesh->Data().BoneWeights.empty() ||
        !mesh->Data().BlendShapes.empty() || !renderer.Properties.IsEmpty()) {
        return false;
    }
    for (const MaterialPtr& material : renderer.Materials()) {
        if (!material || material->Queue() > RenderQueue::LastOpaque || material->IsKeywordEnabled(WindKeyword) ||
            material->IsKeywordEnabled(VeinsKeyword)) {
            return false;
        }
    }
    return true;
}

void TableItems::Add(Node& model) {
    std::vector<MeshRenderer*> pieces;
    std::optional<Bounds> bounds;
    for (MeshRenderer* renderer : model.GetComponentsInChildren<MeshRenderer>()) {
        if (!Joinable(*renderer)) continue;
        pieces.push_back(renderer);
        if (bounds) {
            bounds->Encapsulate(renderer->WorldBounds());
        } else {
            bounds = renderer->WorldBounds();
        }
    }
    if (pieces.empty()) return;
    _items.Pieces.insert(_items.Pieces.end(), pieces.begin(), pieces.end());
    _items.LargestItem = Max(_items.LargestItem, bounds->Size().MaxComponent());
}

// The meshes go out of sight as a whole where the largest item would have gone, so no item is lost from sight sooner.
void TableItems::Join(Node* parent) {
    const Group group = std::exchange(_items, {});
    if (group.Pieces.empty()) return;
    Node* hall = Node::Create("Table items", parent);
    std::vector<MeshRenderer*> joined;
    for (const auto& [surface, parts] : PartsOf(group.Pieces)) {
        MeshPtr mesh = Mesh::Create("Table items " + surface.Material->Name, CombineMeshes(parts));
        MeshRenderer* renderer = MeshRenderer::Create(mesh->Name, hall, mesh, surface.Material);
        renderer->Shadows = surface.Shadows;
        renderer->ReceiveShadows = surface.ReceiveShadows;
        joined.push_back(renderer);
    }
    for (MeshRenderer* piece : group.Pieces) piece->DestroyNow();
    LodLevel level;
    // Sent at once: most of the showcase is far from where a player stands, and its copies would wait for a draw.
    if (MeshRenderer* caster = AddShadowCaster("Table items shadow", hall, joined)) {
        level.Renderers.emplace_back(caster);
        caster->GetMesh()->DropCpuCopy();
        caster->GetMesh()->SendToGpu();
    }
    for (MeshRenderer* renderer : joined) {
        renderer->GetMesh()->DropCpuCopy();
        renderer->GetMesh()->SendToGpu();
        level.Renderers.emplace_back(renderer);
    }
    auto* lod = hall->AddComponent<LodGroup>(std::vector{std::move(level)});
    lod->SetScreenHeight(0, _cullHeight * lod->Size / Max(group.LargestItem, 1e-3f));
}

}  // namespace OstrelKethra::Client
