/*
 * Turns an item into a tree of nodes ready to draw. Spawn takes the item's model from Get, lets
 * the part model build its pieces first, then adds the coded meshes whose roles are still free,
 * and ends with markers and what bows and crossbows need besides. Models, meshes and root names
 * sit in function statics, so references handed out stay valid while later calls add more.
 */
#include "weapons/WeaponModels.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/format.h>

#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "weapons/WeaponBuilders.h"
#include "weapons/art/WeaponArt.h"
#include "weapons/bows/Bow.h"
#include "weapons/parts/DiyWeapons.h"

namespace OstrelKethra::Client::WeaponModels {
namespace {

using enum ItemId;

constexpr std::array MeleeWeapons{Spear, Club, Machete, BoneKnife, BoneClub, Katana, IronSpear, Sword};
constexpr std::array OtherWeapons{Pistol,         HeavyPistol, PipeShotgun,  FlareGun,   Smg,
                                  DrumSmg,        Rifle,       AssaultRifle, MachineGun, PipeGun,
                                  RocketLauncher, Bow,         Crossbow,     Hammer,     StoneHatchet};

const MaterialTable& TableFor(const MaterialPtr& lit, bool hq, bool viewModel) {
    return viewModel ? WeaponArt::ViewModelMaterials(lit, hq) : WeaponArt::Materials(lit, hq);
}

// Whatever the part model has not brought itself.
void AddCodeBuiltParts(const WeaponModel& model, Node* root, const MaterialTable& materials, bool shadows) {
    // A role that the part model already fills is skipped, so the root gets no second "Mag" beside
    // the first. An empty mesh adds no node.
    const auto add = [&](std::string_view role, const SlottedMesh& mesh, Vector3 at) {
        if (mesh && !(model.Diy && model.Diy->HasRole(role)))
            Part(root, std::string(role), mesh, materials, shadows, at);
    };
    add(WeaponAnchors::BodyRole, model.Body, {});
    add(WeaponAnchors::MagRole, model.Mag, {});
    add(WeaponAnchors::SlideRole, model.Slide, {});
    // This mesh is built about the hinge, so its node sits there and turning the node swings the
    // part in place. The other three stay at the root's origin.
    add(WeaponAnchors::ExtraRole, model.Extra, model.Rig.Hinge);
}

// Call this only for a model whose Diy is set. The muzzle anchor just decides whether there is a
// marker; its place comes from the rig.
void AddMarkers(const WeaponModel& model, Node* root) {
    const WeaponAnchors::Set& anchors = *model.Diy->Anchors;
    if (!anchors.Muzzle.IsZero()) Node::Create("Part_Muzzle", root, model.Rig.Muzzle);
    if (!anchors.StockButt.IsZero()) Node::Create("StockButt", root, ToVector3(anchors.StockButt));
}

}  // namespace

const WeaponModel& Get(ItemId item) {
    static std::map<ItemId, WeaponModel> cache;
    // Points into the cache above. A std::map does not move its elements, so these pointers
    // survive later insertions.
    static std::map<ItemId, const WeaponModel*> borrowed;
    if (const auto built = cache.find(item); built != cache.end()) return built->second;
    if (const auto alias = borrowed.find(item); alias != borrowed.end()) return *alias->second;
    // The nested call may itself add to the cache. Fallback has to lead to an item that does not
    // take this branch back again, or the recursion would not end.
    if ((item == DrumSmg || item == PipeShotgun) && !DiyWeapons::Get(item)) {
        const WeaponModel& standIn = Get(ModelAlias::Fallback(item));
        borrowed.emplace(item, &standIn);
        return standIn;
    }
    return cache.emplace(item, WeaponBuilders::Assemble(item)).first->second;
}

bool IsMelee(ItemId item) {
    return std::ranges::find(MeleeWeapons, item) != MeleeWeapons.end();
}

bool Has(ItemId item) {
    return IsMelee(item) || std::ranges::find(OtherWeapons, item) != OtherWeapons.end();
}

Node* Spawn(ItemId item, Node* parent, const MaterialPtr& lit, bool hq, bool shadows, bool viewModel) {
    const WeaponModel& model = Get(item);
    const MaterialTable& materials = TableFor(lit, hq, viewModel);
    Node* root = Node::Create(std::string(RootName(item)), parent);
    if (model.Diy) DiyWeapons::Build(*model.Diy, root, materials, shadows, viewModel, model.Rig.Hinge);
    AddCodeBuiltParts(model, root, materials, shadows);
    if (model.Diy) AddMarkers(model, root);
    // The slack string starts hidden. A crossbow without that part yields null here and is left as
    // it is.
    if (Node* slackString = item == Crossbow ? root->Find(WeaponAnchors::ExtraRole) : nullptr)
        slackString->SetActive(false);
    if (item == Bow) SpawnBowParts(root, materials, shadows);
    return root;
}

Node* SpawnSight(ItemId sight, Node* parent, const MaterialPtr& lit, bool hq, bool shadows, bool viewModel) {
    Node* root = Node::Create(fmt::format("Sight {}", NameOf(sight)), parent);
    Part(root, "Body", SightMesh(sight), TableFor(lit, hq, viewModel), shadows);
    return root;
}

std::string_view RootName(ItemId item) {
    static const std::array<std::string, ItemIdCount> names = [] {
        std::array<std::string, ItemIdCount> made;
        for (std::size_t index = 0; index < ItemIdCount; ++index)
            made[index] = fmt::format("Weapon {}", NameOf(static_cast<ItemId>(index)));
        return made;
    }();
    // An id beyond the last item throws here. The view points into a static string, so it outlives
    // the call.
    return names.at(static_cast<std::size_t>(item));
}

const SlottedMesh& CachedMesh(const std::string& key, const std::function<void(WeaponMesh&)>& build) {
    static std::map<std::string, SlottedMesh> cache;
    // This inserts an empty entry first. If the build yields an empty mesh, it runs again on the
    // next call; once filled, `build` is ignored, so two shapes must not share a key.
    SlottedMesh& entry = cache[key];
    if (entry) return entry;
    WeaponMesh builder;
    build(builder);
    return entry = SlottedMesh::From(builder, key);
}

Node* Part(Node* parent, std::string name, const SlottedMesh& mesh, const MaterialTable& materials, bool shadows,
           Vector3 at) {
    MeshRenderer* renderer = MeshRenderer::Create(std::move(name), parent, mesh.Mesh, mesh.Materials(materials));
    renderer->SetShadows(shadows, shadows);
    renderer->GetNode()->SetLocalPosition(at);
    return renderer->GetNode();
}

Node* FindPart(Node* root, std::string_view name) {
    return root ? root->FindDeep(name) : nullptr;
}

}  // namespace OstrelKethra::Client::WeaponModels
