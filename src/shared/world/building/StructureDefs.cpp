/*
 * Holds the name, hit points and prices of the kinds of structure, and answers questions about
 * them. `ListKinds` states the figures, and `DefOf` files them by kind on first use; most lookups
 * go through it. Graded pieces are sized in units, which multiply the hit points and price of
 * their grade, while other pieces have fixed hit points and ignore the grade. `RepairCost` builds
 * on both, taking damage from `MaxHp` and prices from `BaseCost`.
 */
#include "shared/world/building/StructureDefs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/Math.h"
#include "shared/defenders/TurretRules.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/Structure.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Shared::StructureDefs {
namespace {

constexpr float RepairShare = 0.5f;  // Of the base cost, for a piece with no hit points left.

// The figures for one unit of a piece. A wall has 4 units, so in stone it has 600 hit points and
// costs 100 stone.
struct GradeDef {
    std::string_view Name;
    int HpPerUnit;
    ItemCost CostPerUnit;
};

// The rows must follow the values of `BuildGrade`, which index them. Straw has no price here
// because placing the piece pays for it.
constexpr std::array<GradeDef, 5> Grades = {{
    {"Солома", 15, {}},
    {"Дерево", 70, {ItemId::Wood, 25}},
    {"Камень", 150, {ItemId::Stone, 25}},
    {"Металлолом", 300, {ItemId::MetalFragments, 15}},
    {"Сталь", 500, {ItemId::Steel, 5}},
}};

std::size_t GradeIndex(BuildGrade grade) {
    // A grade above `TopGrade` is read as straw, which keeps the index inside the table as long as
    // `TopGrade` is no higher than the last row.
    return grade <= TopGrade ? static_cast<std::size_t>(grade) : 0;
}

// The defaults also serve kinds that are not listed. Zero units mean that there is nothing to
// upgrade, and one hit point keeps `RepairCost` from dividing by zero.
struct KindDef {
    StructureKind Kind = StructureKind::None;
    std::string_view Name{};
    int Units = 0;
    float FixedHp = 1.0f;
    std::vector<ItemCost> PlaceCost{};
    std::array<ItemCost, Grades.size()> GradeCost{};
};

KindDef Graded(StructureKind kind, std::string_view name, int units, std::vector<ItemCost> placeCost = {}) {
    KindDef def{.Kind = kind, .Name = name, .Units = units, .PlaceCost = std::move(placeCost)};
    // Worked out in advance so that `UpgradeCost` can return a view of a stored price. The price
    // of placing is given outright and is not multiplied by the units.
    std::ranges::transform(Grades, def.GradeCost.begin(), [units](const GradeDef& grade) {
        return ItemCost{grade.CostPerUnit.Item, grade.CostPerUnit.Count * units};
    });
    return def;
}

KindDef Fixed(StructureKind kind, std::string_view name, float hp, std::vector<ItemCost> placeCost = {}) {
    return {.Kind = kind, .Name = name, .FixedHp = hp, .PlaceCost = std::move(placeCost)};
}

std::vector<KindDef> ListKinds() {
    using enum StructureKind;
    // The order is free, since `DefOf` files each entry under its kind. If a kind were listed
    // twice, the later entry would win.
    return {
        Graded(Foundation, "Фундамент", 4, {{ItemId::Wood, 40}}),
        Graded(Wall, "Стена", 4, {{ItemId::Wood, 30}}),
        Graded(Floor, "Перекрытие", 3, {{ItemId::Wood, 25}}),
        Graded(Roof, "Крыша", 3, {{ItemId::Wood, 30}}),
        Graded(Stairs, "Лестница", 3, {{ItemId::Wood, 35}}),
        Graded(Doorway, "Дверной проём", 3, {{ItemId::Wood, 25}}),
        Graded(WindowWall, "Стена с окном", 3, {{ItemId::Wood, 25}}),
        Graded(LowWall, "Низкая стена", 2, {{ItemId::Wood, 15}}),
        Graded(StairsU, "Лестница с разворотом", 4),
        Graded(StairsL, "Лестница с поворотом", 4),
        Graded(StairsShort, "Короткая лестница", 2),
        Graded(TriFoundation, "Треугольный фундамент", 2, {{ItemId::Wood, 20}}),
        Graded(TriFloor, "Треугольное перекрытие", 2, {{ItemId::Wood, 13}}),
        Graded(TriRoof, "Треугольная крыша", 2, {{ItemId::Wood, 15}}),
        Graded(RoofPitch, "Скатная крыша", 3, {{ItemId::Wood, 30}}),
        Graded(RoofHip, "Угол скатной крыши", 3, {{ItemId::Wood, 30}}),
        Graded(GableWall, "Фронтон", 2, {{ItemId::Wood, 15}}),
        Graded(GarageFrame, "Проём для ворот", 3, {{ItemId::Wood, 25}}),
        Graded(DoubleDoorway, "Двойной дверной проём", 3, {{ItemId::Wood, 25}}),

        Fixed(Door, "Деревянная дверь", 200.0f, {{ItemId::Wood, 40}, {ItemId::MetalOre, 5}}),
        Fixed(Box, "Ящик", 100.0f, {{ItemId::Wood, 50}}),
        Fixed(Bag, "Спальник", 40.0f, {{ItemId::Cloth, 20}}),
        Fixed(Cupboard, "Шкаф", 150.0f, {{ItemId::Wood, 100}, {ItemId::Stone, 50}}),
        Fixed(LootBag, "Рюкзак", 50.0f),
        Fixed(Furnace, "Печь", 250.0f, {{ItemId::Stone, 150}, {ItemId::Wood, 50}}),
        Fixed(Campfire, "Костёр", 60.0f),
        Fixed(Workbench1, "Верстак", 150.0f, {{ItemId::Wood, 200}, {ItemId::Stone, 50}}),
        Fixed(Workbench2, "Верстак", 250.0f),
        Fixed(Workbench3, "Верстак", 350.0f),
        Fixed(LargeBox, "Большой ящик", 200.0f, {{ItemId::Wood, 200}, {ItemId::MetalFragments, 25}}),
        Fixed(Barrel, "Бочка", 120.0f),
        Fixed(Crate, "Ящик с хламом", 1000.0f),
        Fixed(MilitaryCrate, "Военный ящик", 1000.0f),
        Fixed(Recycler, "Переработчик", 1000.0f),
        Fixed(FuelBarrel, "Бочка с горючим", 120.0f),
        Fixed(FoodCrate, "Ящик с припасами", 1000.0f),
        Fixed(ItemSack, "Мешочек", 30.0f),
        Fixed(Pallet, "Поддон", 1.0f),
        Fixed(ScrapDrum, "Железная бочка", 1.0f),
        Fixed(CrateStack, "Пустые ящики", 1.0f),
        Fixed(TireStack, "Покрышки", 1.0f),
        Fixed(ScrapSheets, "Листы железа", 1.0f),
        Fixed(MetalDoor, "Железная дверь", 600.0f, {{ItemId::MetalFragments, 150}, {ItemId::Wood, 20}}),
        Fixed(ArmoredDoor, "Укреплённая железная дверь", 1200.0f,
              {{ItemId::MetalFragments, 300}, {ItemId::SheetMetal, 4}, {ItemId::Gear, 2}}),
        Fixed(Turret, "Автотурель", 500.0f, {{ItemId::Turret, 1}}),
        Fixed(Grave, "Надгробие", 50.0f),
        Fixed(Smelter, "Большая плавильня", 1000.0f),
        Fixed(Strongbox, "Запертый ящик", 1000.0f),
        Fixed(BlueFuelCan, "Канистра синего топлива", 1000.0f),
        Fixed(SupplyCrate, "Груз с самолёта", 1000.0f),
        Fixed(GarageDoor, "Гаражные ворота", 1500.0f, {{ItemId::GarageDoor, 1}}),
        Fixed(DoubleDoor, "Двойная деревянная дверь", 300.0f, {{ItemId::Wood, 70}, {ItemId::MetalOre, 10}}),
        Fixed(DoubleMetalDoor, "Двойная железная дверь", 900.0f, {{ItemId::MetalFragments, 250}, {ItemId::Wood, 30}}),
        Fixed(WindowBars, "Оконная решётка", 400.0f, {{ItemId::MetalFragments, 40}}),
        Fixed(Embrasure, "Бойница", 700.0f, {{ItemId::MetalFragments, 100}}),
        Fixed(Shutters, "Ставни", 150.0f, {{ItemId::Wood, 40}}),
    };
}

const KindDef& DefOf(StructureKind kind) {
    // Filled once and then left alone. It must live as long as the program, because callers hold
    // references and cost lists that point into it. Kinds that `ListKinds` leaves out keep an
    // empty name, no prices and one hit point.
    static const auto byKind = [] {
        std::array<KindDef, 256> table;
        for (const KindDef& def : ListKinds()) table[static_cast<std::size_t>(def.Kind)] = def;
        return table;
    }();
    return byKind[static_cast<std::size_t>(kind)];
}

}  // namespace

bool IsDeployable(StructureKind kind) {
    return IsPlayerDeployable(kind) || Loot::IsDropBag(kind) || Loot::IsWorldLoot(kind);
}

int Units(StructureKind kind) {
    return DefOf(kind).Units;
}

int HpPerUnit(BuildGrade grade) {
    return Grades[GradeIndex(grade)].HpPerUnit;
}

float MaxHp(StructureKind kind, BuildGrade grade) {
    return IsGraded(kind) ? static_cast<float>(Units(kind) * HpPerUnit(grade)) : DefOf(kind).FixedHp;
}

float MaxHp(const Structure& structure) {
    return MaxHp(structure.Kind, structure.Grade);
}

CostList Cost(StructureKind kind) {
    return DefOf(kind).PlaceCost;
}

CostList UpgradeCost(StructureKind kind, BuildGrade grade) {
    // Pieces without units have no grades to buy.
    if (Units(kind) == 0) return {};
    const std::size_t index = GradeIndex(grade);
    // This is the whole price of the grade, whatever the piece is made of now: a wall costs 15 * 4
    // = 60 metal fragments in metal. Straw, at index 0, gives the price of placing instead.
    return index == 0 ? Cost(kind) : CostList(&DefOf(kind).GradeCost[index], 1);
}

CostList DoorUpgradeCost(StructureKind kind) {
    // Static, so that the lists outlive the call. A wooden door pays the 150 fragments of a metal
    // door but not its 20 wood; a metal door pays what an armoured one costs beyond those
    // fragments.
    static constexpr ItemCost ToMetal[] = {{ItemId::MetalFragments, 150}};
    static constexpr ItemCost ToArmored[] = {{ItemId::MetalFragments, 150}, {ItemId::SheetMetal, 4}, {ItemId::Gear, 2}};
    static constexpr ItemCost ToDoubleMetal[] = {{ItemId::MetalFragments, 250}};
    switch (kind) {
        case StructureKind::Door: return ToMetal;
        case StructureKind::MetalDoor: return ToArmored;
        case StructureKind::DoubleDoor: return ToDoubleMetal;
        // An empty list here means that the kind has no better door, not that the upgrade is free.
        default: return {};
    }
}

CostList BaseCost(StructureKind kind, BuildGrade grade) {
    return IsGraded(kind) ? UpgradeCost(kind, grade) : Cost(kind);
}

std::vector<ItemCost> RepairCost(StructureKind kind, BuildGrade grade, float hp) {
    const float maxHp = MaxHp(kind, grade);
    // An undamaged piece must leave here, or the minimum of one below would still charge for it.
    if (hp >= maxHp) return {};
    const float damage = (maxHp - hp) / maxHp;
    // A turret's price of placing is one whole turret, which rounding up would demand for the
    // slightest damage, so its repair has a base of its own.
    const CostList base = kind == StructureKind::Turret ? CostList(TurretRules::RepairBase) : BaseCost(kind, grade);
    std::vector<ItemCost> cost(base.begin(), base.end());
    for (ItemCost& line : cost) {
        // A stone wall at 300 of 600 hit points has lost half, so it needs 0.5 * (100 * 0.5) = 25
        // stone. Rounding up and the minimum make each item of the base cost at least one, however
        // small the damage. A piece without a base price is repaired for nothing.
        line.Count = std::max(1, CeilToInt(damage * (static_cast<float>(line.Count) * RepairShare)));
    }
    return cost;
}

std::string_view Name(StructureKind kind) {
    // The parts of wrecks are not in `ListKinds`, so their names have to come from `Wrecks`.
    return Wrecks::IsWreck(kind) ? Wrecks::PartName(kind) : DefOf(kind).Name;
}

std::string_view GradeName(BuildGrade grade) {
    return Grades[GradeIndex(grade)].Name;
}

}  // namespace OstrelKethra::Shared::StructureDefs
