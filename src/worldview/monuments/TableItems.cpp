#include "worldview/monuments/TableItems.h"

#include <utility>

#include "base/OrderedMap.h"
#include "platform/math/Scalar.h"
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

PartsBySurface PartsOf(const std::vector<MeshRenderer*>& pieces, const std::vector<MeshPtr>& shapes) {
    PartsBySurface bySurface;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        MeshRenderer* piece = pieces[index];
        const MeshData& data = shapes[index]->Data();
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
        _items.Shapes.push_back(renderer->GetMesh()->ShareStreams());
        if (bounds) {
            bounds->Encapsulate(renderer->WorldBounds());
        } else {
            bounds = renderer->WorldBounds();
        }
    }
    if (pieces.empty()) return;
    _items.Pieces.insert(_items.Pieces.end(), pieces.begin(), pieces.end());
    _items.LargestItem = Max(_items.LargestItem, bounds->Size().MaxComponent());
    if (_items.Extent) {
        _items.Extent->Encapsulate(*bounds);
    } else {
        _items.Extent = bounds;
    }
}

struct TableItems::Joining {
    Group Items;
    Node* Hall;
    PartsBySurface Parts;
    ShadowGathering Shadow;
    std::vector<MeshRenderer*> Joined;  // A mesh of each surface, in order.
    bool LastSent = true;               // Whether the last joined mesh has gone to the GPU.
    bool CasterMade = false;
    MeshRenderer* Caster = nullptr;
};

TableItems::TableItems(float cullHeight) : _cullHeight(cullHeight) {}

TableItems::~TableItems() = default;

float TableItems::DistanceSq(Vector3 point) const {
    const std::optional<Bounds>& extent = _joining ? _joining->Items.Extent : _items.Extent;
    return extent ? extent->DistanceSq(point) : Infinity;
}

// Each of the many meshes that a hall holds is made in a call of its own, and then sent in another, and none is shown
// before all are: made at once, they held a frame for over 50 ms. In the call after it is made, each gives its shadow
// to the caster and goes to the GPU, so that no more than one holds its copy beside the driver's at a time.
bool TableItems::JoinSome(Node* parent) {
    if (!_joining) {
        if (_items.Pieces.empty()) return true;
        Group items = std::exchange(_items, {});
        PartsBySurface parts = PartsOf(items.Pieces, items.Shapes);
        Node* hall = Node::Create("Table items", parent);
        _joining = std::make_unique<Joining>(Joining{
            .Items = std::move(items), .Hall = hall, .Parts = std::move(parts), .Shadow = ShadowGathering(hall)});
    }
    Joining& joining = *_joining;
    if (!joining.LastSent) {
        MeshRenderer& last = *joining.Joined.back();
        joining.Shadow.Take(last);
        Send(*last.GetMesh());
        joining.LastSent = true;
    } else if (joining.Joined.size() < joining.Parts.size()) {
        MakeOne(joining);
    } else if (!joining.CasterMade) {
        MakeCaster(joining);
    } else {
        Show(joining);
        _joining.reset();
        return true;
    }
    return false;
}

// Sent now: most of the showcase is far from where a player stands, and its copy would wait for a draw.
void TableItems::Send(Mesh& mesh) {
    mesh.DropCpuCopy();
    mesh.SendToGpu();
}

void TableItems::MakeOne(Joining& joining) const {
    const auto& [surface, parts] = *(joining.Parts.begin() + static_cast<std::ptrdiff_t>(joining.Joined.size()));
    MeshPtr mesh = Mesh::Create("Table items " + surface.Material->Name, CombineMeshes(parts));
    MeshRenderer* renderer = MeshRenderer::Create(mesh->Name, joining.Hall, mesh, surface.Material);
    renderer->Shadows = surface.Shadows;
    renderer->ReceiveShadows = surface.ReceiveShadows;
    renderer->ForceRenderingOff = true;
    joining.Joined.push_back(renderer);
    joining.LastSent = false;
}

void TableItems::MakeCaster(Joining& joining) const {
    joining.CasterMade = true;
    MeshRenderer* caster = joining.Shadow.Finish("Table items shadow");
    if (!caster) return;
    caster->ForceRenderingOff = true;
    Send(*caster->GetMesh());
    joining.Caster = caster;
}

// The meshes go out of sight as a whole where the largest item would have gone, so no item is lost from sight sooner.
void TableItems::Show(Joining& joining) const {
    for (MeshRenderer* piece : joining.Items.Pieces) piece->DestroyNow();
    LodLevel level;
    if (joining.Caster) joining.Joined.push_back(joining.Caster);
    for (MeshRenderer* renderer : joining.Joined) {
        renderer->ForceRenderingOff = false;
        level.Renderers.emplace_back(renderer);
    }
    auto* lod = joining.Hall->AddComponent<LodGroup>(std::vector{std::move(level)});
    lod->SetScreenHeight(0, _cullHeight * lod->Size / Max(joining.Items.LargestItem, 1e-3f));
}

}  // namespace OstrelKethra::Client
