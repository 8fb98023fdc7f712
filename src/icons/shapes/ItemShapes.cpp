/*
 * Chooses a drawing function and a viewing pose for an item, draws into the mesh and hands the
 * pose back. ShapeItem tries the table of ids first; without an entry there, Guess searches the
 * item's name for known words and finally falls back on its use, which always yields something.
 * Choosing is kept apart from drawing: the lookups return a PosedShape, and the mesh stays
 * untouched until Draw is called on the one that won.
 */
#include "icons/shapes/ItemShapes.h"

#include <algorithm>

#include "base/Utf8.h"
#include "icons/shapes/Arms.h"
#include "icons/shapes/Clothing.h"
#include "icons/shapes/Components.h"
#include "icons/shapes/Containers.h"
#include "icons/shapes/Food.h"
#include "icons/shapes/GunFrames.h"
#include "icons/shapes/Metalwork.h"
#include "icons/shapes/Minerals.h"
#include "icons/shapes/Plants.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Client::IconModels {
namespace {

// Holds a plain function pointer, so tables of shapes stay cheap to copy. Shape must be set, as
// Draw calls it unchecked; a Turn left out is a default Pose.
struct PosedShape {
    void (*Shape)(IconMesh&);
    Pose Turn{};

    // The pose is returned, not applied to the mesh: turning the model is up to the caller.
    Pose Draw(IconMesh& mesh) const {
        Shape(mesh);
        return Turn;
    }
};

// A shape with its further arguments filled in.
template <auto Shape, auto... Arguments>
void With(IconMesh& mesh) {
    // The arguments are part of the type, so each combination is its own function with the
    // signature PosedShape needs. With<Steak, true>, for instance, calls Steak(mesh, true). They
    // must be compile-time constants.
    Shape(mesh, Arguments...);
}

// An id without a case gives nullopt and is then guessed from its name and use. The default branch
// also keeps compilers from warning about a newly added id, so a missing case shows up just as a
// guessed icon.
std::optional<PosedShape> OwnShape(ItemId id) {
    using S = PosedShape;
    switch (id) {
        case ItemId::Wood: return S{Logs, {26, 28}};
        case ItemId::Stone: return S{StonePile, {30, 26}};
        case ItemId::MetalOre: return S{With<OrePile, false>, {30, 26}};
        case ItemId::SulfurOre: return S{With<OrePile, true>, {30, 26}};
        case ItemId::Rock: return S{HandRock, {24, 20}};
        case ItemId::Cloth: return S{Fibre, {34, -30}};
        case ItemId::MetalFragments: return S{Shards, {40, 30}};
        case ItemId::Sulfur: return S{SulfurCrystals, {26, 25}};
        case ItemId::Charcoal: return S{Charcoal};
        case ItemId::Resin: return S{Resin, {30, 30}};
        case ItemId::Gunpowder: return S{Powder, {30, 30}};
        case ItemId::Scrap: return S{BrassCogs, {30, 24}};
        case ItemId::Steel: return S{Ingots, {32, 28}};
        // These ids share one drawing, so a change to Canister alters them together, along with
        // names guessed as fuel or oil.
        case ItemId::LowGradeFuel:
        case ItemId::BlueFuel:
        case ItemId::LockedCrate: return S{Canister, {18, -30}};

        case ItemId::Berries: return S{Berries, {34, 20}};
        case ItemId::Tuber: return S{With<Tubers, false>};
        case ItemId::BakedTuber: return S{With<Tubers, true>};
        case ItemId::RawMeat: return S{With<Steak, false>, {42, 25}};
        case ItemId::CookedMeat: return S{With<Steak, true>, {42, 25}};
        case ItemId::AnimalFat: return S{Fat};
        case ItemId::Bone: return S{Bones, {40, 20}};
        case ItemId::Hide: return S{HideRoll, {30, 30}};
        // Uses the canteen; Bottle is reached through the name rules instead.
        case ItemId::WaterBottle: return S{Canteen, {16, 25}};
        case ItemId::CannedFood: return S{Cans, {22, 25}};
        case ItemId::Bandage: return S{Bandage, {34, 25}};
        case ItemId::MedKit: return S{MedKit, {28, 30}};

        case ItemId::Crossbow: return S{CrossbowIcon, Long(28, 16, 34)};
        case ItemId::Bow: return S{Bow, Long(-40, 12, 10)};
        case ItemId::Arrow: return S{Arrows, Long(42, 10, 14)};
        case ItemId::Ammo: return S{PistolRounds};
        case ItemId::RifleAmmo: return S{RifleRounds};
        case ItemId::Ammo50: return S{HeavyRounds};
        case ItemId::Shell: return S{Shells};
        case ItemId::Rocket: return S{Rocket, Long(30, 18, 14)};
        case ItemId::Flare: return S{FlareShells};

        case ItemId::WoodHelmet: return S{With<Helmet, Kit::Wood>, {18, 30}};
        case ItemId::MetalHelmet: return S{With<Helmet, Kit::Metal>, {18, 30}};
        case ItemId::BoneHelmet: return S{With<Helmet, Kit::Bone>, {18, 30}};
        case ItemId::WoodChest: return S{With<Chest, Kit::Wood>, {10, 22}};
        case ItemId::MetalChest: return S{With<Chest, Kit::Metal>, {10, 22}};
        case ItemId::BoneChest: return S{With<Chest, Kit::Bone>, {10, 22}};
        case ItemId::HideVest: return S{With<Chest, Kit::Hide>, {10, 22}};
        case ItemId::FiberPants: return S{With<Pants, Kit::Fibre>, {10, 18}};
        case ItemId::HidePants: return S{With<Pants, Kit::Hide>, {10, 18}};
        case ItemId::FootWraps: return S{With<Boot, Make::Wraps>, {14, -25}};
        case ItemId::LeatherBoots: return S{With<Boot, Make::Leather>, {14, -25}};
        case ItemId::MilitaryBoots: return S{With<Boot, Make::Military>, {14, -25}};
        case ItemId::HandWraps: return S{With<Glove, Make::Wraps>, {20, 15}};
        case ItemId::LeatherGloves: return S{With<Glove, Make::Leather>, {20, 15}};
        case ItemId::TacticalGloves: return S{With<Glove, Make::Military>, {20, 15}};

        case ItemId::Gear: return S{Gears, {50, 20}};
        case ItemId::Spring: return S{Springs, {30, 20}};
        case ItemId::Pipe: return S{Pipes, {30, 30}};
        case ItemId::Rope: return S{RopeCoil, {45, 20}};
        case ItemId::Tarp: return S{Tarp, {34, 25}};
        case ItemId::SewingKit: return S{SewingKit, {42, 25}};
        case ItemId::SheetMetal: return S{SheetMetal, {34, 30}};
        case ItemId::Blade: return S{BladeBlank, {50, 30}};
        case ItemId::PistolFrame: return S{PistolFrame, Long(4, 22, 10)};
        case ItemId::SmgFrame: return S{SmgFrame, Long(20, 20, 12)};
        case ItemId::RifleFrame: return S{RifleFrame, Long(28, 18, 12)};
        case ItemId::Electronics: return S{Circuit, {50, 25}};
        case ItemId::WheelSet: return S{WheelPair, {30, 30}};
        case ItemId::EnginePart: return S{EngineBits, {40, 25}};
        case ItemId::CarBattery: return S{Battery, {35, 25}};
        default: return std::nullopt;
    }
}

// Matches words anywhere inside the name and respects case. The words are lower case, so the
// caller must lower the name first. An empty name matches nothing, and a miss gives nullopt,
// leaving the choice to ShapeByUse.
std::optional<PosedShape> ShapeByName(std::string_view name) {
    struct Rule {
        std::vector<std::string_view> Words;
        PosedShape Shape;
    };
    // Built once, on the first call. Order matters, as the first matching rule wins: "canvas" and
    // "canteen" both contain "can", and would become tin cans if that rule stood above theirs.
    // Short words also match inside unrelated ones, as "tin" does in "painting", so new rules with
    // longer words belong higher up.
    static const Rule rules[] = {
        {{"water", "bottle", "flask", "canteen"}, {Bottle, {16, 25}}},
        {{"gear", "cog"}, {Gears, {50, 20}}},
        {{"rope"}, {RopeCoil, {45, 20}}},
        {{"tarp", "sheet", "canvas", "fabric"}, {FoldedCloth}},
        {{"pipe", "tube"}, {Pipes, {30, 30}}},
        {{"spring"}, {Spring, {25, 20}}},
        {{"blade"}, {BladeBlank, {50, 30}}},
        {{"fuel", "oil"}, {Canister, {18, -30}}},
        {{"tech", "electr", "circuit", "chip"}, {Circuit, {50, 25}}},
        {{"sew", "kit", "tool"}, {ToolBox}},
        {{"nail", "bolt", "screw"}, {ScrapPile}},
        {{"can", "tin", "bean"}, {TinCan, {22, 25}}},
        {{"fish"}, {Fish, {40, 20}}},
        {{"mushroom"}, {Mushroom, {20, 25}}},
        {{"seed"}, {Seeds}},
        {{"leather", "hide", "skin"}, {HideRoll}},
        {{"bone"}, {Bones}},
    };
    for (const Rule& rule : rules) {
        if (std::ranges::any_of(rule.Words, [&](std::string_view word) { return name.find(word) != name.npos; }))
            return rule.Shape;
    }
    return std::nullopt;
}

// The last resort, so it has an answer for any use: what has no case of its own becomes a crate.
PosedShape ShapeByUse(const ItemDef& item) {
    switch (item.Use) {
        case ItemUse::Melee: return {Club, Long(42, 18, 14)};
        case ItemUse::Food: return {TinCan, {22, 25}};
        case ItemUse::Heal: return {MedKit};
        case ItemUse::Explosive: return {Satchel};
        case ItemUse::Armor:
            if (item.Slot == ArmorSlot::Legs) return {With<Pants, Kit::Hide>, {14, 25}};
            // Slots other than legs and head end up as a chest piece.
            return {item.Slot == ArmorSlot::Head ? With<Helmet, Kit::Hide> : With<Chest, Kit::Hide>, {14, 25}};
        default: return {Crate};
    }
}

}  // namespace

Pose ShapeItem(ItemId id, IconMesh& mesh) {
    const std::optional<PosedShape> shape = OwnShape(id);
    // Exactly one of the two branches draws, so the mesh receives a single item.
    return shape ? shape->Draw(mesh) : Guess(id, mesh);
}

Pose Guess(ItemId id, IconMesh& mesh) {
    // The argument of value_or is evaluated even when the name matches, so Items::Get runs for
    // each id that comes here and must accept it. That costs a lookup but draws nothing extra. The
    // lowered name may be a temporary: it lives until the statement ends, and the chosen shape
    // keeps no view of it.
    return ShapeByName(Utf8::ToLower(NameOf(id))).value_or(ShapeByUse(Items::Get(id))).Draw(mesh);
}

}  // namespace OstrelKethra::Client::IconModels
