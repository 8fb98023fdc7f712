/*
 * Places art library models as deployables and loot, with play sizes looked up by kind. Build
 * handles single props through Props and Fit, while BuildChest joins a body to a lid on a hinge
 * node, which goes to SetLid together with the same kind. Both check their models before placing
 * anything, so a failed call leaves the parent as it was. SetLit works on models already placed
 * and swaps their fire materials.
 */
#include "meshes/props/PropModels.h"

#include <algorithm>

#include "meshes/art/ArtLibrary.h"
#include "meshes/props/PropMaterials.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client::PropModels {
namespace {

using ModelSpawn::PropLods;
using ModelSpawn::RockLods;
using ModelSpawn::SmallLods;
using LibraryModel = ModelEntry ArtLibrary::*;

struct Prop {
    StructureKind Kind;
    LibraryModel Model;
    Vector3 Size;
    float Yaw;
    ModelSpawn::Lods Lods;
};

// The two sacks share one model, and both are 0.92 times as deep as wide: 0.47 * 0.92 = 0.4324 and
// 0.31 * 0.92 = 0.2852.
constexpr Prop Props[] = {
    {StructureKind::Bag, &ArtLibrary::SleepingBag, {0.8f, 0.16f, 1.95f}, 0, SmallLods},
    {StructureKind::Cupboard, &ArtLibrary::Cupboard, {0.75f, 1.85f, 0.5f}, 0, PropLods},
    {StructureKind::LootBag, &ArtLibrary::Sack, {0.47f, 0.5f, 0.4324f}, -20, SmallLods},
    {StructureKind::ItemSack, &ArtLibrary::Sack, {0.31f, 0.33f, 0.2852f}, 30, SmallLods},
    {StructureKind::Furnace, &ArtLibrary::Furnace, {1, 1.45f, 0.62f}, 0, PropLods},
    {StructureKind::Recycler, &ArtLibrary::Recycler, {1.64f, 1.71f, 1.1f}, 0, PropLods},
    {StructureKind::TireStack, &ArtLibrary::Tire, {0.74f, 0.16f, 0.74f}, 47, PropLods},  // Size and turn per tyre.
    {StructureKind::Smelter, &ArtLibrary::Smelter, {3.2f, 2.53f, 1.64f}, 0, RockLods},
    {StructureKind::Strongbox, &ArtLibrary::Strongbox, {0.62f, 0.34f, 0.42f}, 0, SmallLods},
    {StructureKind::BlueFuelCan, &ArtLibrary::BlueFuel, {0.3f, 0.42f, 0.15f}, 0, SmallLods},
};

struct Chest {
    LibraryModel Body;
    LibraryModel Lid;
    Vector3 Size;  // Of body and lid together.
    float HingeHeight;
    float LidLift;  // The sine of the open lid's angle: its front edge rises by about 3 cm.
    ModelSpawn::Lods Lods;
};

constexpr Chest WoodChest{&ArtLibrary::WoodBox, &ArtLibrary::WoodBoxLid, {0.9f, 0.45f, 0.5f}, 0.37f, 0.06f, SmallLods};
constexpr Chest SteelChest{&ArtLibrary::SteelBox, &ArtLibrary::SteelBoxLid, {1.5f, 0.6f, 1}, 0.354f, 0.03f, PropLods};

MaterialPtr FireIdle;  // The last cold fire material that was swapped out; all furnaces share it.

const Prop* PropOf(StructureKind kind) {
    const Prop* prop = std::ranges::find(Props, kind, &Prop::Kind);
    return prop != std::end(Props) ? prop : nullptr;
}

const Chest& ChestOf(StructureKind kind) {
    return kind == StructureKind::LargeBox ? SteelChest : WoodChest;
}

void StackTires(const ModelEntry& entry, Node* parent, const Prop& tire) {
    for (int level = 0; level < 3; ++level) {
        // Level 0 stands at (-0.012, 0, -0.01) unturned, level 1 at (0, 0.16, 0.01) turned by 47
        // degrees, and level 2 at (0.012, 0.32, -0.01) turned by 94.
        const Vector3 foot{(level - 1) * 0.012f, tire.Size.Y * level, level == 1 ? 0.01f : -0.01f};
        Fit(entry, parent, tire.Size, foot, tire.Yaw * level, tire.Lods);
    }
}

// Going out, an ember gives way to FireIdle if one has been remembered. A material that matches
// neither case, or an empty slot, comes back unchanged.
MaterialPtr FireMaterial(const MaterialPtr& current, bool lit, const MaterialPtr& ember) {
    if (!lit) return current == ember && FireIdle ? FireIdle : current;
    if (!current || !current->Name.starts_with("furnace_fire")) return current;
    FireIdle = current;
    return ember;
}

}  // namespace

const ModelEntry* Entry(StructureKind kind, const ArtLibrary* art) {
    const Prop* prop = PropOf(kind);
    return prop && art ? &(art->*prop->Model) : nullptr;
}

bool Has(StructureKind kind, const ArtLibrary* art) {
    const ModelEntry* entry = Entry(kind, art);
    return entry && entry->Valid();
}

void Fit(const ModelEntry& entry, Node* parent, Vector3 size, Vector3 foot, float yawDegrees, ModelSpawn::Lods lods) {
    ModelSpawn::Stand(entry, parent, foot, yawDegrees, ModelSpawn::ToSize(entry.Bounds.Size(), size), lods);
}

bool Build(Node* parent, StructureKind kind, const ArtLibrary* art) {
    if (!Has(kind, art)) return false;
    // Has found both a row and a valid model, so neither PropOf nor `art` can be null here.
    const Prop& prop = *PropOf(kind);
    if (kind == StructureKind::TireStack)
        StackTires(art->*prop.Model, parent, prop);
    else
        Fit(art->*prop.Model, parent, prop.Size, {}, prop.Yaw, prop.Lods);
    return true;
}

Node* BuildChest(Node* parent, StructureKind kind, const ArtLibrary* art) {
    if (!art) return nullptr;
    const Chest& chest = ChestOf(kind);
    const ModelEntry& body = art->*chest.Body;
    const ModelEntry& lid = art->*chest.Lid;
    if (!body.Valid() || !lid.Valid()) return nullptr;

    // Height is measured over body and lid joined. Width and depth take the larger of the two, so
    // an offset between them does not count as size.
    Bounds both = body.Bounds;
    both.Encapsulate(lid.Bounds);
    const Vector3 modelSize = Vector3::Max(body.Bounds.Size(), lid.Bounds.Size()).WithY(both.Size().Y);
    const Vector3 scale = ModelSpawn::ToSize(modelSize, chest.Size);
    // Puts the middle of the body over the parent's origin and the lowest point of the pair at
    // height 0.
    const Vector3 origin = -Vector3::Scale(body.Bounds.Center.WithY(both.Min().Y), scale);

    ModelSpawn::Place(body, parent, origin, Quaternion::Identity, scale, chest.Lods, true);
    Node* hinge = Node::Create("LidHinge", parent, {0, chest.HingeHeight, -chest.Size.Z / 2});
    // Taking off the hinge's own offset leaves the shut lid where it would lie directly under
    // `parent`.
    ModelSpawn::Place(lid, hinge, origin - hinge->LocalPosition(), Quaternion::Identity, scale, chest.Lods, true);
    return hinge;
}

// The negative turn about the right axis raises the front, since the hinge is at the back. For the
// wooden chest asin(0.06) is about 3.4 degrees, which lifts the edge by 0.06 * 0.5 = 0.03.
void SetLid(Node* hinge, StructureKind kind, float open) {
    if (hinge)
        hinge->SetLocalRotation(Quaternion::AngleAxis(-Clamp01(open) * AsinDeg(ChestOf(kind).LidLift), Vector3::Right));
}

void SetLit(Node* models, bool lit, const ArtLibrary* art) {
    if (!models || !art || !art->Ember) return;
    models->ForEachComponent<Renderer>([&](Renderer& renderer) {
        ReplaceMaterials(renderer, [&](const MaterialPtr& current) { return FireMaterial(current, lit, art->Ember); });
    });
}

}  // namespace OstrelKethra::Client::PropModels
