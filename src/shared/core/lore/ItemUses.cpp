// What an item is for.
#include <array>

#include <fmt/format.h>

#include "base/Math.h"
#include "base/Numbers.h"
#include "base/Utf8.h"
#include "shared/combat/Attachments.h"
#include "shared/combat/WearRules.h"
#include "shared/combat/animals/Animals.h"
#include "shared/core/Gathering.h"
#include "shared/core/Items.h"
#include "shared/core/Recycling.h"
#include "shared/core/SmelterRules.h"
#include "shared/core/Smelting.h"
#include "shared/core/Survival.h"
#include "shared/core/Upkeep.h"
#include "shared/core/lore/LoreLines.h"
#include "shared/vehicles/TruckSim.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Shared::ItemLore {
namespace {

constexpr std::size_t MostCrafts = 8;
constexpr std::size_t MostPieces = 7;

// The pieces worth naming, the most telling first.
constexpr auto BuildKinds = [] {
    using enum StructureKind;
    // AddBuilding walks this array in order, so a kind's place here is its place in the text, and
    // a kind missing from it is not named there. The size is deduced, so a new kind needs only its
    // name added.
    return std::array{Foundation,      Wall,        Doorway,       WindowWall, LowWall,
                      Floor,           Roof,        Stairs,        Door,       MetalDoor,
                      ArmoredDoor,     Box,         LargeBox,      Bag,        Cupboard,
                      Furnace,         Workbench1,  Turret,        RoofPitch,  RoofHip,
                      GableWall,       GarageFrame, DoubleDoorway, GarageDoor, DoubleDoor,
                      DoubleMetalDoor, WindowBars,  Embrasure,     Shutters};
}();

std::string Amount(float value) {
    return FormatLocal(value, "0.#######");
}

// The damage is added whatever the item is good at, so the list handed to List is never empty. The
// other jobs appear only where the gathering and animal rules give a value above zero.
std::string MeleeText(const ItemDef& def) {
    Texts jobs;
    if (Gathering::Bite(def, def.Id, NodeKind::Tree) > 0) jobs.emplace_back("рубит деревья");
    if (Gathering::Bite(def, def.Id, NodeKind::Stone) > 0) jobs.emplace_back("бьёт камень и руду");
    if (Animals::HarvestEfficiency(def.Id) > 0.0f) jobs.emplace_back("разделывает туши");
    jobs.push_back("урон " + Amount(def.PlayerDamage));
    return List(jobs);
}

// EffectText follows the percent sign with nothing between, so it has to bring its own separator
// when it is not empty.
std::string ArmorText(const ItemDef& def) {
    return fmt::format("{}, защита {}%{}", Utf8::ToLower(Items::SlotName(def.Slot)), Items::ProtectionPercent(def),
                       WearRules::EffectText(def.Id));
}

// Gives one line or none: a use without a case here falls to the default, and the card then rests
// on what the Add functions find.
Lines OwnUse(const ItemDef& def) {
    switch (def.Use) {
        case ItemUse::Melee: return {{"В руке", MeleeText(def)}};
        case ItemUse::Ranged:
            return {{"Стрельба", "урон " + Amount(def.PlayerDamage) + ", патроны: " + Items::LowerName(def.Ammo)}};
        case ItemUse::Food:
            return {
                {"Еда", "сытость +" + Amount(def.Restore) + (def.Water > 0.0f ? ", жажда +" + Amount(def.Water) : "")}};
        case ItemUse::Heal: return {{"Лечение", "здоровье +" + Amount(def.Restore)}};
        case ItemUse::Explosive: return {{"Рейд", "бросок, урон постройкам " + Amount(def.StructureDamage)}};
        case ItemUse::Armor: return {{"Надеть", ArmorText(def)}};
        case ItemUse::Hammer: return {LoreLine{"Стройка", "в руке: улучшает, чинит, поворачивает и сносит постройки"}};
        case ItemUse::Drink:
            return {{"Питьё", fmt::format("наполните у пресной воды, затем пейте: {} глотков", Survival::FlaskSips)}};
        default: return {};
    }
}

// The link is stored on the weapon, which names its ammunition, so it is found by going through
// all items. For anything that no weapon fires the list stays empty and AddList adds no line.
void AddAmmunition(Lines& lines, ItemId item) {
    Texts weapons;
    for (const ItemDef& weapon : Items::All()) {
        if (weapon.Use == ItemUse::Ranged && weapon.Ammo == item) weapons.push_back(Items::LowerName(weapon.Id));
    }
    AddList(lines, "Патроны", "для: ", weapons);
    // TurretRules::Ammo names the same item, and the two have to change together.
    if (item == ItemId::RifleAmmo) lines.push_back({"Автотурель", "в ящик турели: один патрон на выстрел"});
}

void AddCrafting(Lines& lines, ItemId item) {
    Texts results;
    for (const Recipe& recipe : Items::Recipes()) {
        const std::string& name = Items::LowerName(recipe.Result);
        // Results are compared by their lower-case names, so two recipes for one item list it
        // once, and so would two items sharing a name. Hidden recipes are left out.
        if (!recipe.Hidden && Mentions(recipe.Costs, item) && std::ranges::count(results, name) == 0)
            results.push_back(name);
    }
    AddList(lines, "Крафт", "", results, MostCrafts);
}

void AddBuilding(Lines& lines, ItemId item) {
    Texts pieces;
    for (const StructureKind kind : BuildKinds) {
        if (Mentions(StructureDefs::Cost(kind), item)) pieces.push_back(Utf8::ToLower(StructureDefs::Name(kind)));
    }
    AddList(lines, "Стройка", "", pieces, MostPieces);
    for (const BuildGrade grade : {BuildGrade::Wood, BuildGrade::Stone, BuildGrade::Metal, BuildGrade::Steel}) {
        // The wall stands in for all pieces: an item counts for a grade if upgrading a wall to it
        // costs that item. One item can earn a line for several grades.
        if (!Mentions(StructureDefs::UpgradeCost(StructureKind::Wall, grade), item)) continue;
        lines.push_back({"Улучшение", fmt::format("киянкой: постройки до уровня «{}»",
                                                  Utf8::ToLower(StructureDefs::GradeName(grade)))});
    }
}

// The checks are independent, so an item that is both fuel and smeltable gets both lines. The
// early return has to stay after the first two, or fuel that smelts into nothing would lose its
// line.
void AddOven(Lines& lines, ItemId item) {
    if (item == Smelting::Fuel) lines.push_back({"Топливо", "горит в печи, оставляя уголь"});
    if (item == ItemId::Charcoal) lines.push_back({"Печь", "сжигается при выплавке стали"});
    const ItemId output = Smelting::Output(item);
    if (output == ItemId::None) return;
    const int count = Smelting::InputPer(item);
    // A count of 1 shows only the arrow and the product; a count of 5 adds «(5 шт. + уголь на
    // слиток)».
    lines.push_back({"Печь", "переплавка → " + Items::LowerName(output) +
                                 (count >= 2 ? fmt::format(" ({} шт. + уголь на слиток)", count) : "")});
}

void AddTruck(Lines& lines, ItemId item) {
    for (const ItemCost& part : TruckSim::Repair) {
        if (part.Item == item) lines.push_back({"Ремонт", fmt::format("ржавый пикап: нужно {} шт.", part.Count)});
    }
    if (item == ItemId::LowGradeFuel)
        lines.push_back({"Пикап", "горючее для починенного пикапа: заливается в бак (отдельная ячейка в окне кузова)"});
}

void AddSmelter(Lines& lines, ItemId item) {
    const SmelterProfile& smelter = SmelterRules::Profile(0);
    if (item == ItemId::BlueFuel) {
        // The noun is fixed text while the number comes from the profile: «канистры» agrees with 2
        // to 4 in Russian, but 5 would need «канистр».
        lines.push_back({"Плавильня", fmt::format("топливо большой плавильни: {} канистры, чтобы вскрыть запертый ящик",
                                                  smelter.FuelPerRun)});
    } else if (item == ItemId::LockedCrate) {
        lines.push_back({"Плавильня", fmt::format("вскрывается в большой плавильне на складе: {} канистры синего "
                                                  "топлива, {} с нагрева, добыча выпадает перед плавильней",
                                                  smelter.FuelPerRun, ToInt(smelter.HeatSeconds))});
    }
}

}  // namespace

// The order of the calls is the order of the lines on the card. Each step adds lines only if it
// applies, so every valid item can go through all of them and may still end with an empty card.
// Invalid ids leave before Items::Get is asked about them.
std::vector<LoreLine> Uses(ItemId item) {
    if (!Items::IsValid(item)) return {};
    Lines lines = OwnUse(Items::Get(item));
    AddAmmunition(lines, item);
    AddCrafting(lines, item);
    AddBuilding(lines, item);
    if (Attachments::IsAttachment(item))
        lines.push_back(
            {"Прицел", fmt::format("ставится на: {} — выберите оружие в инвентаре", Attachments::FitsText(item))});
    if (Upkeep::Accepts(item)) lines.push_back({"Шкаф", "положите в шкаф — содержание построек от гниения"});
    AddOven(lines, item);
    if (item == ItemId::Scrap) lines.push_back({"Изучение", "тратится на изучение рецептов у верстака"});
    AddTruck(lines, item);
    if (item == ItemId::Flare)
        lines.push_back(
            {"Сигнал", "выстрел вверх, в открытое небо: через полминуты самолёт сбросит рядом ящик с припасами"});
    if (!Recycling::Output(item).empty())
        lines.push_back({"Переработка", "в переработчике → " + Recycling::OutputText(item)});
    AddSmelter(lines, item);
    return lines;
}

}  // namespace OstrelKethra::Shared::ItemLore
