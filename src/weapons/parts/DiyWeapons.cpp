/*
 * Turns resource models into lists of parts placed relative to the model's root, and hands them
 * out as one merged mesh or as a tree of nodes. Get and Quiver choose an anchor set, and Load
 * reads it through ReadModel and ReadPart and keeps the outcome in a static cache. Combine and
 * Build then work from the cached parts without touching the resource's nodes again.
 */
#include "weapons/parts/DiyWeapons.h"

#include <algorithm>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "base/Log.h"
#include "meshes/builders/FinishMesh.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "weapons/WeaponModels.h"
#include "weapons/art/WeaponArt.h"

namespace OstrelKethra::Client::DiyWeapons {
namespace {

// Shares of the screen's height down to which each level is drawn.
constexpr float FullDetailHeight = 0.06f;
// With 1000 pixels of screen height, full detail holds down to 60 pixels and the coarser level
// down to 4.
constexpr float Lod1Height = 0.004f;

bool Contains(Roles roles, std::string_view role) {
    return std::ranges::find(roles, role) != roles.end();
}

// When a name repeats, the last one counts.
Node* FindLast(Node& root, std::string_view name) {
    Node* last = nullptr;
    root.ForEachNode([&](Node& node) {
        if (node.Name() == name) last = &node;
    });
    return last;
}

// Gives an empty mesh for a null node or one without a MeshRenderer, so the result of FindLast can
// be passed straight in.
SlottedMesh MeshOn(const Node* node) {
    const auto* renderer = node ? node->GetComponent<MeshRenderer>() : nullptr;
    return renderer ? SlottedMesh{renderer->GetMesh(), SlotsOf(renderer)} : SlottedMesh{};
}

std::optional<PartMesh> ReadPart(Node& root, const WeaponAnchors::Part& entry) {
    const Node* node = FindLast(root, entry.Name);
    SlottedMesh mesh = MeshOn(node);
    // Also catches a node that was not found, so `node` is not null below.
    if (!mesh) return std::nullopt;
    // Cancels the root's own placement and folds in every parent between root and part, so a
    // nested part needs no hierarchy later.
    const Matrix4 toRoot = root.WorldToLocal() * node->LocalToWorld();
    return PartMesh{.Name = entry.Name,
                    .Role = entry.Role,
                    .Full = std::move(mesh),
                    .Lod1 = MeshOn(FindLast(root, entry.Name + Lod1Suffix)),
                    .Pos = toRoot.Position(),
                    .Rot = toRoot.Rotation(),
                    .Scale = toRoot.LossyScale()};
}

std::optional<Model> ReadModel(const WeaponAnchors::Set& set) {
    // Keeps a pointer to the set, not a copy, and the cache keeps the model. That is why the set
    // has to live on.
    Model model{.Anchors = &set, .Triangles = set.Tris};
    if (Node* root = Resources::LoadModel(ResourceName(set))) {
        for (const WeaponAnchors::Part& entry : set.Parts) {
            if (std::optional<PartMesh> part = ReadPart(*root, entry)) model.Parts.push_back(std::move(*part));
        }
    }
    // Parts that can't be read are left out, and the model still counts as long as one remains.
    if (!model.Parts.empty()) return model;
    Log::Warning("DiyWeapons: no model {} (the code-built one is used)", set.Model);
    return std::nullopt;
}

// Writes one entry to every list per vertex. A source whose normals or UVs don't match its vertex
// count gets Up or zero instead, which keeps the lists of a merged mesh aligned.
void AppendVertices(MeshData& target, const MeshData& source, const Matrix4& matrix) {
    const std::size_t count = source.Positions.size();
    for (std::size_t i = 0; i < count; ++i) {
        target.Positions.push_back(matrix.MultiplyPoint(source.Positions[i]));
        target.Normals.push_back(source.Normals.size() == count ? matrix.MultiplyVector(source.Normals[i]).Normalized()
                                                                : Vector3::Up);
        target.Uv0.push_back(source.Uv0.size() == count ? source.Uv0[i] : Vector2{});
        target.Colors32.push_back(source.ColorAt(static_cast<int>(i)));
    }
}

// `position` matters only when the group is made here. A child that already has the name stays
// where it is.
Node* RoleGroup(Node* root, std::string_view role, Vector3 position) {
    Node* group = root->Find(role);
    return group ? group : Node::Create(std::string(role), root, position);
}

}  // namespace

// The pointer leads into Parts, so it holds only while that vector is unchanged.
const PartMesh* Model::Find(std::string_view name) const {
    const auto part = std::ranges::find(Parts, name, &PartMesh::Name);
    return part == Parts.end() ? nullptr : &*part;
}

bool Model::HasRole(std::string_view role) const {
    return std::ranges::find(Parts, role, &PartMesh::Role) != Parts.end();
}

std::string ResourceName(const WeaponAnchors::Set& set) {
    return fmt::format("{}/{}", set.Folder, set.Model);
}

const Model* Load(const WeaponAnchors::Set* set) {
    // Keyed by the model's name without its folder, so names have to differ across folders. A
    // failed read is stored as an empty entry and is neither tried nor logged again. Map entries
    // don't move as others are added, so pointers given out earlier stay valid.
    static std::map<std::string, std::optional<Model>> cache;
    if (!set) return nullptr;
    auto entry = cache.find(set->Model);
    if (entry == cache.end()) entry = cache.emplace(set->Model, ReadModel(*set)).first;
    return entry->second ? &*entry->second : nullptr;
}

const Model* Get(ItemId item) {
    if (!Enabled) return nullptr;
    const WeaponAnchors::Set* set = WeaponAnchors::Get(item);
    if (const Model* model = Load(set)) return model;
    // Only a real set falls back to the item's DIY set. An item without a set ends here with null.
    return set && set->IsReal() ? Load(WeaponAnchors::GetDiy(item)) : nullptr;
}

const Model* Quiver() {
    return Enabled ? Load(&WeaponAnchors::Quiver()) : nullptr;
}

std::vector<int> SlotsOf(const Renderer* renderer) {
    std::vector<int> slots;
    if (!renderer) return slots;
    for (const MaterialPtr& material : renderer->Materials()) {
        const int slot = material ? WeaponArt::DiySlot(material->Name) : -1;
        // Every material yields an entry, with steel for a null or unknown one. Skipping any would
        // shift the later slots against their sub-meshes.
        slots.push_back(slot < 0 ? WeaponArt::DiySteel : slot);
    }
    return slots;
}

SlottedMesh Combine(const Model& model, Roles roles, Vector3 origin, std::string name, bool lod1) {
    MeshData combined;
    std::map<int, std::vector<int>> indicesBySlot;
    for (const PartMesh& part : model.Parts) {
        if (!roles.empty() && !Contains(roles, part.Role)) continue;
        // A part without a coarser mesh joins with its full one, so it isn't missing from the
        // merged result.
        const SlottedMesh& source = lod1 && part.Lod1 ? part.Lod1 : part.Full;
        if (!source.Mesh->IsReadable()) {
            Log::Warning("DiyWeapons: mesh not readable {}", source.Mesh->Name);
            continue;
        }
        const MeshData& data = source.Mesh->Data();
        // Has to be read before the vertices are appended. If 100 are there already, the part's
        // index 3 becomes 103.
        const int firstVertex = combined.VertexCount();
        // The part's matrix applies first, then the shift. A point at z 0.5 in the root, with the
        // origin at 0.2, ends at 0.3.
        AppendVertices(combined, data, Matrix4::Translate(-origin) * part.Matrix());
        for (std::size_t subMesh = 0; subMesh < data.SubMeshes.size(); ++subMesh) {
            std::vector<int>& indices =
                indicesBySlot[subMesh < source.Slots.size() ? source.Slots[subMesh] : WeaponArt::DiySteel];
            for (const int index : data.SubMeshes[subMesh].Indices) indices.push_back(firstVertex + index);
        }
    }
    if (combined.Positions.empty()) return {};

    std::vector<int> slots;
    // One sub-mesh per slot, however many parts use it. The map is sorted, so parts with slots {2,
    // 0} and {2} give sub-meshes for 0 and 2, and `slots` lists them in that order.
    for (auto& [slot, indices] : indicesBySlot) {
        slots.push_back(slot);
        combined.SubMeshes.push_back({std::move(indices)});
    }
    return {FinishMesh(std::move(name), std::move(combined)), std::move(slots)};
}

void Build(const Model& model, Node* root, const MaterialTable& materials, bool shadows, bool viewModel, Vector3 hinge,
           Roles skipRoles) {
    LodLevel near{.ScreenHeight = FullDetailHeight}, far{.ScreenHeight = Lod1Height};
    for (const PartMesh& part : model.Parts) {
        if (Contains(skipRoles, part.Role)) continue;
        // The group stands at the hinge and the part gives up the same offset. With the hinge at z
        // 0.1, a part at 0.3 sits at 0.2 in its group: its place at rest is unchanged, but turning
        // the group swings it about the hinge.
        const Vector3 pivot = part.Role == WeaponAnchors::ExtraRole ? hinge : Vector3::Zero;
        Node* node = WeaponModels::Part(RoleGroup(root, part.Role, pivot), part.Name, part.Full, materials, shadows,
                                        part.Pos - pivot);
        node->SetLocalRotation(part.Rot);
        node->SetLocalScale(part.Scale);
        near.Renderers.push_back(node->GetComponent<Renderer>());
        // A view model gets no coarser meshes, and so no LodGroup below.
        if (viewModel || !part.Lod1) continue;
        far.Renderers.push_back(
            WeaponModels::Part(node, part.Name + Lod1Suffix, part.Lod1, materials, false)->GetComponent<Renderer>());
    }
    if (!far.Renderers.empty()) root->AddComponent<LodGroup>(std::vector{std::move(near), std::move(far)});
}

Node* SpawnQuiver(Node* parent, const MaterialPtr& lit, bool hq, bool shadows) {
    const Model* model = Quiver();
    // Checked before the node is made, so a failure leaves nothing under `parent`.
    if (!model) return nullptr;
    Node* root = Node::Create("Quiver", parent);
    Build(*model, root, WeaponArt::Materials(lit, hq), shadows, false);
    Node::Create("ArrowDraw", root, ToVector3(model->Anchors->ArrowDraw));
    return root;
}

}  // namespace OstrelKethra::Client::DiyWeapons
