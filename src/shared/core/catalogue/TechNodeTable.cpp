/*
 * Lists every node of the tech tree with its parent and price. Three small builders, one for each
 * kind of node, fill in just the fields that the kind uses and leave the rest at their defaults.
 * Links run upward only, by parent id. The later pages hang from nodes of the page before, so the
 * three tiers form a single tree.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "shared/core/Items.h"
#include "shared/core/Research.h"
#include "shared/core/TechTree.h"
#include "shared/core/catalogue/Catalogue.h"

namespace OstrelKethra::Shared::Catalogue {
namespace {

using TechTree::RootI;
using TechTree::RootII;
using TechTree::RootIII;

// Cannot be 0, because that is the id of the first root.
constexpr int NoParent = -1;

// The only builder that sets a title; the other kinds carry a recipe or a piece instead.
TechNode Root(int id, int tier, std::string_view title, int parent, int cost) {
    return {.Id = id, .Kind = TechKind::Root, .Tier = tier, .Parent = parent, .Cost = cost, .Title = title};
}

// The node stores the id of a recipe, not the item, so the recipe has to be found first. This runs
// while the node table is being built, so the lookup must not depend on that table.
TechNode Teaches(int id, int tier, ItemId item, int parent, int cost) {
    const Recipe* recipe = Research::ForItem(item);
    // Stops the whole build with the item's name, so that a node that teaches nothing never gets
    // into the table.
    if (recipe == nullptr) throw std::logic_error(fmt::format("no workbench recipe for {}", NameOf(item)));
    return {.Id = id, .Kind = TechKind::Recipe, .Tier = tier, .Recipe = recipe->Id, .Parent = parent, .Cost = cost};
}

// For building pieces, which are opened by their kind and need no recipe lookup.
TechNode Permits(int id, int tier, StructureKind piece, int parent, int cost) {
    return {.Id = id, .Kind = TechKind::Piece, .Tier = tier, .Piece = piece, .Parent = parent, .Cost = cost};
}

}  // namespace

// Node ids are saved and sent, so they are never reused. The order here is the order of siblings on a page.
std::vector<TechNode> MakeTechNodeTable() {
    // Every parent stands above its children. Ids need not rise: 48 and 49 come before 42, next to
    // their parent 41. The second root hangs from node 9 and the third from node 36. A pistol from
    // nothing takes nodes 0, 6, 9, 30, 31 and 32, which cost 0 + 20 + 25 + 75 + 50 + 75 = 245.
    return {
        // Id, tier, what it gives, parent, cost.
        Root(RootI, 1, "Основы", NoParent, 0),
        Teaches(1, 1, ItemId::Blade, 0, 15),
        Teaches(2, 1, ItemId::Machete, 1, 25),
        Teaches(3, 1, ItemId::Sword, 2, 40),
        Teaches(4, 1, ItemId::IronSpear, 1, 25),
        Teaches(5, 1, ItemId::HeavyAxe, 1, 40),
        Teaches(6, 1, ItemId::Pipe, 0, 20),
        Teaches(7, 1, ItemId::PipeShotgun, 6, 30),
        Teaches(8, 1, ItemId::PipeGun, 7, 40),
        Teaches(9, 1, ItemId::Gear, 6, 25),
        Teaches(10, 1, ItemId::Crossbow, 9, 40),
        Teaches(11, 1, ItemId::Gunpowder, 0, 30),
        Teaches(12, 1, ItemId::Shell, 11, 30),
        Teaches(13, 1, ItemId::Satchel, 11, 50),
        Teaches(14, 1, ItemId::MedKit, 0, 20),
        Teaches(15, 1, ItemId::LeatherGloves, 0, 15),
        Teaches(16, 1, ItemId::LeatherBoots, 15, 20),
        Teaches(17, 1, ItemId::WoodChest, 15, 20),
        Teaches(18, 1, ItemId::BoneChest, 17, 25),
        Teaches(19, 1, ItemId::FlareGun, 6, 35),

        Root(RootII, 2, "Механика", 9, 75),
        Teaches(31, 2, ItemId::Spring, 30, 50),
        Teaches(32, 2, ItemId::Pistol, 31, 75),
        Teaches(33, 2, ItemId::Ammo, 32, 60),
        Teaches(34, 2, ItemId::HeavyPistol, 32, 100),
        Teaches(35, 2, ItemId::Ammo50, 34, 75),
        Teaches(36, 2, ItemId::Smg, 31, 125),
        Teaches(37, 2, ItemId::Chainsaw, 31, 100),
        Teaches(38, 2, ItemId::SheetMetal, 30, 60),
        Teaches(39, 2, ItemId::MetalHelmet, 38, 75),
        Teaches(40, 2, ItemId::MetalChest, 39, 100),
        Permits(41, 2, StructureKind::MetalDoor, 38, 100),
        Permits(48, 2, StructureKind::GarageDoor, 41, 125),
        Permits(49, 2, StructureKind::DoubleMetalDoor, 41, 90),
        Teaches(42, 2, ItemId::StoneCrusher, 38, 90),
        Teaches(43, 2, ItemId::Katana, 30, 80),
        Teaches(44, 2, ItemId::TacticalGloves, 30, 50),
        Teaches(45, 2, ItemId::MilitaryBoots, 44, 60),
        Teaches(46, 2, ItemId::Flare, 30, 75),

        Root(RootIII, 3, "Оружейная", 36, 200),
        Teaches(61, 3, ItemId::Rifle, 60, 150),
        Teaches(62, 3, ItemId::RifleAmmo, 61, 100),
        Teaches(63, 3, ItemId::AssaultRifle, 62, 250),
        Teaches(64, 3, ItemId::MachineGun, 63, 400),
        Teaches(65, 3, ItemId::DrumSmg, 60, 200),
        Teaches(66, 3, ItemId::Turret, 65, 400),
        Teaches(67, 3, ItemId::BlastCharge, 60, 250),
        Teaches(68, 3, ItemId::RocketLauncher, 67, 400),
        Teaches(69, 3, ItemId::Rocket, 68, 300),
        Permits(70, 3, StructureKind::ArmoredDoor, 60, 250),
    };
}

}  // namespace OstrelKethra::Shared::Catalogue
