/*
 * Finds a model for an item by trying three sources in turn: the game's own models, the art
 * library, then a shape built in code. The first two return no pose when they have nothing for the
 * item, and that sends BuildItem on to the next. The code-built shape is the last resort and is
 * taken from those made ahead if it is there, or else made on the spot. Whichever source serves,
 * the caller gets the pose to turn the parent by.
 */
#include "icons/models/ItemModels.h"

#include "effects/charges/ChargeArt.h"
#include "icons/models/Placement.h"
#include "icons/models/ShapesMadeAhead.h"
#include "icons/models/StructureModels.h"
#include "icons/shapes/ItemShapes.h"
#include "icons/shapes/Minerals.h"
#include "meshes/art/ArtLibrary.h"
#include "platform/render/Renderer.h"
#include "shared/combat/Attachments.h"
#include "shared/combat/Weapons.h"
#include "weapons/WeaponModels.h"
#include "weapons/parts/DiyWeapons.h"
#include "weapons/tools/ToolModels.h"

namespace OstrelKethra::Client::IconModels {
namespace {

Pose WeaponPose(ItemId id) {
    using enum ItemId;
    // These four are tested before the general firearm case, which would otherwise take any of
    // them that counts as a firearm.
    if (id == Pistol || id == HeavyPistol || id == PipeShotgun || id == FlareGun) return Long(6, 16, 8);
    if (id == RocketLauncher) return Long(34, 12, 8);
    if (Weapons::IsFirearm(id)) return Long(37, 12, 7);
    return id == Spear || id == IronSpear ? Long(45, 10, 10) : Long(40, 12, 12);
}

enum class GameModel { None, Structure, Tool, Sight, Charge, Weapon };

// The first match wins, so the order decides for an item that several tables know. BuildGameModel
// and HasGameModel both ask here and so cannot disagree.
GameModel GameModelOf(ItemId id) {
    if (id == ItemId::GarageDoor || id == ItemId::Turret) return GameModel::Structure;
    if (ToolModels::Has(id)) return GameModel::Tool;
    if (Attachments::IsAttachment(id)) return GameModel::Sight;
    if (ChargeArt::Has(id)) return GameModel::Charge;
    // The crossbow has its own shape in any case, the bow only when DiyWeapons has nothing for it.
    const bool hasOwnIconShape = id == ItemId::Crossbow || (id == ItemId::Bow && !DiyWeapons::Get(id));
    return WeaponModels::Has(id) && !hasOwnIconShape ? GameModel::Weapon : GameModel::None;
}

// The very model that the player holds.
std::optional<Pose> BuildGameModel(ItemId id, Node* parent) {
    constexpr bool HighQuality = true;
    constexpr bool Shadows = false;
    const MaterialPtr lit = TemplateMaterial();
    switch (GameModelOf(id)) {
        case GameModel::None: return std::nullopt;
        case GameModel::Structure:
            // GameModelOf lets only the garage door and the turret through to here.
            return BuildStructure(id == ItemId::GarageDoor ? StructureKind::GarageDoor : StructureKind::Turret, parent);
        case GameModel::Tool:
            MeshRenderer::Create("Tool", parent, ToolModels::Get(id), ToolModels::MaterialsFor(id));
            return Long(42, 14, 12);
        case GameModel::Sight:
            WeaponModels::SpawnSight(id, parent, lit, HighQuality, Shadows);
            return id == ItemId::Scope ? Long(30, 20, 14) : Pose{26, 30};
        case GameModel::Charge:
            ChargeArt::Spawn(id, parent, lit, Shadows, /*centred=*/true)
                .Led->SetMaterial(ChargeArt::LedMaterial(true, lit));
            return id == ItemId::BlastCharge ? Pose{38, 32} : Pose{32, 36};
        case GameModel::Weapon: WeaponModels::Spawn(id, parent, lit, HighQuality, Shadows); return WeaponPose(id);
    }
    return std::nullopt;
}

std::optional<Pose> BuildArtModel(ItemId id, const ArtLibrary& art, Node* parent, IconMesh& mesh) {
    // The placing call is an argument, so it has run by now. If it failed, the empty pose makes
    // BuildItem fall back on the code-built shape.
    const auto posed = [](bool placed, Pose pose) { return placed ? std::optional(pose) : std::nullopt; };
    switch (id) {
        case ItemId::Stone: return posed(RockPile(parent, RockKind::Plain, 4), {30, 26});
        case ItemId::Rock: return posed(RockPile(parent, RockKind::Plain, 1), {24, 20});
        case ItemId::MetalOre:
        case ItemId::SulfurOre: {
            const bool sulfur = id == ItemId::SulfurOre;
            if (!RockPile(parent, sulfur ? RockKind::Sulfur : RockKind::Metal, 3)) return std::nullopt;
            // Only drawn into the builder here; BuildItem turns the builder into a node
            // afterwards.
            Nuggets(mesh, sulfur);
            return Pose{30, 26};
        }
        case ItemId::LowGradeFuel: return posed(FitArt(parent, art.Jerrycan, 0.4f), {18, -30});
        case ItemId::BlueFuel: return posed(FitArt(parent, art.BlueFuel, 0.4f), {18, -30});
        case ItemId::LockedCrate: return posed(FitArt(parent, art.Strongbox, 0.6f), {24, -32});
        default: return std::nullopt;
    }
}

}  // namespace

Pose BuildItem(ItemId id, Node* parent) {
    std::optional<Pose> pose = BuildGameModel(id, parent);
    IconMesh mesh;
    if (const ArtLibrary* art = ArtLibrary::Instance(); art && !pose) pose = BuildArtModel(id, *art, parent, mesh);
    if (pose) {
        if (!mesh.Empty()) FromBuilder(parent, mesh, ShapesMadeAhead::NodeName(id));
        return *pose;
    }
    // The shared pointer keeps the shape alive to the end of this function, even if another thread
    // replaces it among those kept.
    std::shared_ptr<const MadeShape> shape = ShapesMadeAhead::Find(id);
    // Used for this one model and not kept for the next.
    if (!shape) shape = std::make_shared<const MadeShape>(ShapesMadeAhead::Make(id));
    // A shape that draws nothing adds no node but still has its turn.
    if (shape->Built.Mesh) FromBuilt(parent, shape->Built, ShapesMadeAhead::NodeName(id));
    return shape->Turn;
}

bool HasGameModel(ItemId id) {
    return GameModelOf(id) != GameModel::None;
}

}  // namespace OstrelKethra::Client::IconModels
