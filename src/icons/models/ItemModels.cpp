#include "icons/models/ItemModels.h"

#include <fmt/format.h>

#include "effects/charges/ChargeArt.h"
#include "icons/models/Placement.h"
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
    if (id == Pistol || id == HeavyPistol || id == PipeShotgun || id == FlareGun) return Long(6, 16, 8);
    if (id == RocketLauncher) return Long(34, 12, 8);
    if (Weapons::IsFirearm(id)) return Long(37, 12, 7);
    return id == Spear || id == IronSpear ? Long(45, 10, 10) : Long(40, 12, 12);
}

// The very model that the player holds.
std::optional<Pose> BuildGameModel(ItemId id, Node* parent) {
    constexpr bool HighQuality = true;
    constexpr bool Shadows = false;
    const MaterialPtr lit = TemplateMaterial();
    if (id == ItemId::GarageDoor) return BuildStructure(StructureKind::GarageDoor, parent);
    if (id == ItemId::Turret) return BuildStructure(StructureKind::Turret, parent);
    if (ToolModels::Has(id)) {
        MeshRenderer::Create("Tool", parent, ToolModels::Get(id), ToolModels::MaterialsFor(id));
        return Long(42, 14, 12);
    }
    if (Attachments::IsAttachment(id)) {
        WeaponModels::SpawnSight(id, parent, lit, HighQuality, Shadows);
        return id == ItemId::Scope ? Long(30, 20, 14) : Pose{26, 30};
    }
    if (ChargeArt::Has(id)) {
        ChargeArt::Spawn(id, parent, lit, Shadows, /*centred=*/true)
            .Led->SetMaterial(ChargeArt::LedMaterial(true, lit));
        return id == ItemId::BlastCharge ? Pose{38, 32} : Pose{32, 36};
    }
    const bool hasOwnIconShape = id == ItemId::Crossbow || (id == ItemId::Bow && !DiyWeapons::Get(id));
    if (!WeaponModels::Has(id) || hasOwnIconShape) return std::nullopt;
    WeaponModels::Spawn(id, parent, lit, HighQuality, Shadows);
    return WeaponPose(id);
}

std::optional<Pose> BuildArtModel(ItemId id, const ArtLibrary& art, Node* parent, IconMesh& mesh) {
    const auto posed = [](bool placed, Pose pose) { return placed ? std::optional(pose) : std::nullopt; };
    switch (id) {
        case ItemId::Stone: return posed(RockPile(parent, RockKind::Plain, 4), {30, 26});
        case ItemId::Rock: return posed(RockPile(parent, RockKind::Plain, 1), {24, 20});
        case ItemId::MetalOre:
        case ItemId::SulfurOre: {
            const bool sulfur = id == ItemId::SulfurOre;
            if (!RockPile(parent, sulfur ? RockKind::Sulfur : RockKind::Metal, 3)) return std::nullopt;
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
    if (!pose) pose = ShapeItem(id, mesh);
    if (!mesh.Empty())
        FromBuilder(parent, mesh, id == ItemId::Crossbow ? "Crossbow icon" : fmt::format("Item {}", NameOf(id)));
    return *pose;
}

}  // namespace OstrelKethra::Client::IconModels
