/*
 * Builds the item table from constant rows, grouped by how an item is used. Each group has its own
 * row type with just the columns that it needs, and a small function that turns a row into an
 * `ItemDef`. All of them end in `Add`, which fills in the description and stores the definition at
 * the index of its id. The order of rows and groups therefore has no effect on the result, as long
 * as no id appears twice. Gun cooldowns are the one number taken from elsewhere, namely from
 * `Weapons`.
 */
#include <utility>

#include "shared/combat/Weapons.h"
#include "shared/core/catalogue/Catalogue.h"

namespace OstrelKethra::Shared::Catalogue {
namespace {

using enum ItemId;

// Serves both plain materials and components; what tells them apart is the array that a row stands
// in.
struct MaterialRow {
    ItemId Id;
    const char* Name;
    int Stack;
};

// Items that are merely carried and stacked, as far as this table goes: their rows set no use,
// damage or cooldown. The ammunition of every gun below, and of the bow, is listed here as well.
constexpr MaterialRow Materials[] = {
    {Wood, "Дерево", 1000},
    {Stone, "Камень", 1000},
    {MetalOre, "Руда", 500},
    {Cloth, "Волокно", 200},
    {Ammo, "Патроны 9мм", 128},
    {MetalFragments, "Металлолом", 1000},
    {SulfurOre, "Серная руда", 500},
    {Sulfur, "Сера", 500},
    {Charcoal, "Уголь", 1000},
    {Resin, "Смола", 500},
    {LowGradeFuel, "Горючее", 200},
    {Gunpowder, "Порох", 500},
    {Arrow, "Стрела", 64},
    {RifleAmmo, "Патроны 7.62", 128},
    {Scrap, "Обломки", 1000},
    {AnimalFat, "Жир", 200},
    {Bone, "Кости", 500},
    {Hide, "Шкура", 100},
    {Ammo50, "Патроны .50", 64},
    {Shell, "Самодельный патрон", 32},
    {Rocket, "Ракета", 6},
    {Steel, "Сталь", 500},
    {HoloSight, "Коллиматор", 1},
    {Scope, "Оптический прицел", 1},
    {WheelSet, "Комплект колёс", 1},
    {EnginePart, "Детали двигателя", 5},
    {CarBattery, "Аккумулятор", 1},
    {Turret, "Автотурель", 1},
    {BlueFuel, "Синее топливо", 5},
    {LockedCrate, "Запертый ящик", 1},
    {Flare, "Сигнальная ракета", 5},
    {GarageDoor, "Гаражные ворота", 1},
};

// A row moved from here to `Materials` loses its `Component` flag, though it would still compile.
constexpr MaterialRow Components[] = {
    {Gear, "Шестерни", 20},
    {Spring, "Пружина", 20},
    {Pipe, "Стальная труба", 20},
    {Rope, "Верёвка", 50},
    {Tarp, "Брезент", 20},
    {SewingKit, "Швейный набор", 20},
    {SheetMetal, "Листовой металл", 20},
    {Blade, "Стальное полотно", 20},
    {PistolFrame, "Рамка пистолета", 10},
    {SmgFrame, "Корпус пистолета-пулемёта", 10},
    {RifleFrame, "Ствольная коробка винтовки", 10},
    {Electronics, "Электроника", 50},
};

// The row is filled by position, and its last four columns are all floats, so two swapped numbers
// go unnoticed by the compiler.
struct ConsumableRow {
    ItemId Id;
    const char* Name;
    ItemUse Use;
    int Stack;
    // Berries, for instance, restore 20, give 6 water, and have a cooldown of 0.5 and a range of
    // 2.5.
    float Restore, Water, Cooldown, Range;
};

// Water is independent of the use: most of the food gives some too, while the drink restores 0 and
// gives 20 water.
constexpr ConsumableRow Consumables[] = {
    {Berries, "Ягоды", ItemUse::Food, 20, 20.0f, 6.0f, 0.5f, 2.5f},
    {Bandage, "Бинт", ItemUse::Heal, 5, 25.0f, 0.0f, 1.5f, 2.5f},
    {Tuber, "Клубень", ItemUse::Food, 20, 8.0f, 3.0f, 0.5f, 2.5f},
    {BakedTuber, "Печёный клубень", ItemUse::Food, 20, 35.0f, 2.0f, 0.5f, 2.5f},
    {MedKit, "Аптечка", ItemUse::Heal, 3, 60.0f, 0.0f, 3.0f, 2.5f},
    {RawMeat, "Сырое мясо", ItemUse::Food, 20, 5.0f, 0.0f, 0.5f, 2.5f},
    {CookedMeat, "Жареное мясо", ItemUse::Food, 20, 40.0f, 0.0f, 0.5f, 2.5f},
    {WaterBottle, "Фляга", ItemUse::Drink, 1, 0.0f, 20.0f, 0.9f, 3.2f},
    {CannedFood, "Консервы", ItemUse::Food, 10, 30.0f, 5.0f, 0.8f, 2.5f},
};

// There is no stack column, so melee items keep the default stack of `ItemDef`.
struct MeleeRow {
    ItemId Id;
    const char* Name;
    float PlayerDamage, StructureDamage, Cooldown, Range;
    // What one hit yields from wood and from ore; a zero means that the tool gets nothing there.
    int GatherWood, GatherOre;
};

// Names are not unique: two hatchets and two pickaxes share theirs, so only the id tells them
// apart. Yield has to be weighed with cooldown: the chainsaw gives 39 wood a hit against 75 for
// the hatchet, but 39 / 0.18 is about 217 and 75 / 0.7 about 107.
constexpr MeleeRow MeleeItems[] = {
    {Rock, "Булыжник", 10.0f, 2.0f, 0.85f, 2.2f, 16, 12},
    {Hatchet, "Топор", 26.0f, 12.0f, 0.7f, 2.3f, 75, 15},
    {Pickaxe, "Кирка", 24.0f, 10.0f, 0.8f, 2.3f, 15, 70},
    {Spear, "Деревянное копьё", 30.0f, 3.0f, 0.95f, 3.5f, 4, 0},
    {MetalHatchet, "Топор", 26.0f, 12.0f, 0.65f, 2.5f, 75, 15},
    {MetalPickaxe, "Кирка", 24.0f, 10.0f, 0.75f, 2.5f, 15, 70},
    {Club, "Дубина", 24.0f, 6.0f, 1.05f, 2.3f, 12, 10},
    {Machete, "Мачете", 34.0f, 4.0f, 0.55f, 2.3f, 30, 0},
    {BoneKnife, "Костяной нож", 16.0f, 1.0f, 0.4f, 1.9f, 2, 0},
    {BoneClub, "Костяная дубина", 28.0f, 4.0f, 1.0f, 2.3f, 6, 8},
    {Katana, "Катана", 44.0f, 4.0f, 0.8f, 2.9f, 12, 0},
    {IronSpear, "Железное копьё", 42.0f, 5.0f, 1.0f, 3.8f, 5, 0},
    {Sword, "Меч", 52.0f, 5.0f, 1.0f, 2.7f, 16, 4},
    {StoneHatchet, "Каменный топорик", 14.0f, 5.0f, 0.85f, 2.2f, 38, 10},
    {HeavyAxe, "Тяжёлый топор", 36.0f, 17.0f, 1.1f, 2.4f, 105, 21},
    {StoneCrusher, "Камнекрушитель", 34.0f, 15.0f, 1.2f, 2.4f, 15, 112},
    {Chainsaw, "Бензопила", 9.0f, 2.0f, 0.18f, 2.2f, 39, 3},
};

// Has no cooldown column, since `AddGun` takes that value from the weapon's own definition and the
// two cannot drift apart.
struct GunRow {
    ItemId Id;
    const char* Name;
    ItemId Ammunition;
    float PlayerDamage, StructureDamage, Range;
};

// Every id here must also be known to `Weapons::Get`. Several guns may share one kind of
// ammunition, as three of them do with `Ammo`.
constexpr GunRow Guns[] = {
    {Pistol, "Пистолет 9мм", Ammo, 25.0f, 2.0f, 150.0f},
    {Crossbow, "Арбалет", Arrow, 55.0f, 2.0f, 120.0f},
    {Rifle, "Карабин", RifleAmmo, 60.0f, 3.0f, 500.0f},
    {Smg, "Пистолет-пулемёт 9мм", Ammo, 21.0f, 2.0f, 150.0f},
    {HeavyPistol, "Тяжёлый пистолет .50", Ammo50, 55.0f, 4.0f, 180.0f},
    {AssaultRifle, "Автомат 7.62", RifleAmmo, 35.0f, 3.0f, 400.0f},
    {MachineGun, "Пулемёт 7.62", RifleAmmo, 35.0f, 4.0f, 500.0f},
    {PipeGun, "Самопал", Shell, 80.0f, 1.0f, 60.0f},
    {RocketLauncher, "Ракетная труба", Rocket, 60.0f, 0.0f, 350.0f},
    {DrumSmg, "Барабанник", Ammo, 24.0f, 2.0f, 160.0f},
    {PipeShotgun, "Обрез-самопал", Shell, 72.0f, 1.0f, 40.0f},
    {FlareGun, "Сигнальный пистолет", Flare, 20.0f, 0.0f, 120.0f},
};

// Has no column for damage to players, so that field keeps its default in the item definition.
struct ExplosiveRow {
    ItemId Id;
    const char* Name;
    int Stack;
    float StructureDamage, Cooldown, Range;
};

constexpr ExplosiveRow Explosives[] = {
    {Satchel, "Заряд", 5, 160.0f, 1.5f, 3.0f},
    {BlastCharge, "Заряд C4", 5, 480.0f, 2.0f, 3.0f},
};

struct ArmorRow {
    ItemId Id;
    const char* Name;
    ArmorSlot Slot;
    float Protection;
    // Left out in most rows, which then get false; only the steel helmet sets it.
    bool CoversFace = false;
};

// Protection is a fraction. The highest values of the five slots add up to 0.2 + 0.35 + 0.12 +
// 0.08 + 0.06 = 0.81, a sum worth checking when a piece is added or raised.
constexpr ArmorRow Armor[] = {
    {WoodHelmet, "Деревянный шлем", ArmorSlot::Head, 0.1f},
    {WoodChest, "Деревянный нагрудник", ArmorSlot::Body, 0.2f},
    {FiberPants, "Штаны из волокна", ArmorSlot::Legs, 0.08f},
    {MetalHelmet, "Стальной шлем", ArmorSlot::Head, 0.2f, true},
    {MetalChest, "Стальной нагрудник", ArmorSlot::Body, 0.35f},
    {BoneHelmet, "Костяной шлем", ArmorSlot::Head, 0.15f},
    {BoneChest, "Костяной нагрудник", ArmorSlot::Body, 0.27f},
    {HideVest, "Кожаная куртка", ArmorSlot::Body, 0.15f},
    {HidePants, "Кожаные штаны", ArmorSlot::Legs, 0.12f},
    {FootWraps, "Обмотки для ног", ArmorSlot::Feet, 0.02f},
    {LeatherBoots, "Кожаные сапоги", ArmorSlot::Feet, 0.05f},
    {MilitaryBoots, "Армейские ботинки", ArmorSlot::Feet, 0.08f},
    {HandWraps, "Обмотки для рук", ArmorSlot::Hands, 0.02f},
    {LeatherGloves, "Кожаные перчатки", ArmorSlot::Hands, 0.04f},
    {TacticalGloves, "Тактические перчатки", ArmorSlot::Hands, 0.06f},
};

// Every definition passes through here. A second one with the same id silently replaces the first.
void Add(ItemTable& table, ItemDef def) {
    // Overwrites `Desc`, so a text set by the caller would be lost.
    def.Desc = Description(def.Id);
    // The id is the index, so its value must lie below `ItemIdCount`; the array access is not
    // checked.
    table[static_cast<std::size_t>(def.Id)] = std::move(def);
}

void AddPart(ItemTable& table, const MaterialRow& row) {
    Add(table, {.Id = row.Id, .Name = row.Name, .Stack = row.Stack, .Component = true});
}

void AddConsumable(ItemTable& table, const ConsumableRow& row) {
    // Designated initializers must follow the order in which `ItemDef` declares its fields, and
    // fields that are not named take their defaults. The same holds for the other functions here.
    Add(table, {.Id = row.Id,
                .Name = row.Name,
                .Stack = row.Stack,
                .Use = row.Use,
                .Cooldown = row.Cooldown,
                .Range = row.Range,
                .Restore = row.Restore,
                .Water = row.Water});
}

void AddMelee(ItemTable& table, const MeleeRow& row) {
    Add(table, {.Id = row.Id,
                .Name = row.Name,
                .Use = ItemUse::Melee,
                .PlayerDamage = row.PlayerDamage,
                .StructureDamage = row.StructureDamage,
                .Cooldown = row.Cooldown,
                .Range = row.Range,
                .GatherWood = row.GatherWood,
                .GatherOre = row.GatherOre});
}

// Takes the cooldown apart from the row, so that it serves both the guns and the bow, whose
// cooldown is given by hand.
void AddRanged(ItemTable& table, const GunRow& row, float cooldown) {
    Add(table, {.Id = row.Id,
                .Name = row.Name,
                .Use = ItemUse::Ranged,
                .PlayerDamage = row.PlayerDamage,
                .StructureDamage = row.StructureDamage,
                .Cooldown = cooldown,
                .Range = row.Range,
                .Ammo = row.Ammunition});
}

void AddGun(ItemTable& table, const GunRow& row) {
    // The result is used without a null check, so a new row in `Guns` needs its weapon definition
    // first.
    AddRanged(table, row, Weapons::Get(row.Id)->Cooldown());
}

void AddExplosive(ItemTable& table, const ExplosiveRow& row) {
    Add(table, {.Id = row.Id,
                .Name = row.Name,
                .Stack = row.Stack,
                .Use = ItemUse::Explosive,
                .StructureDamage = row.StructureDamage,
                .Cooldown = row.Cooldown,
                .Range = row.Range});
}

void AddArmor(ItemTable& table, const ArmorRow& row) {
    Add(table, {.Id = row.Id,
                .Name = row.Name,
                .Use = ItemUse::Armor,
                .Slot = row.Slot,
                .Protection = row.Protection,
                .CoversFace = row.CoversFace});
}

}  // namespace

ItemTable MakeItemTable() {
    // Ids that get no row below keep a default `ItemDef`, without even their own id set.
    ItemTable table;
    for (const MaterialRow& row : Materials) Add(table, {.Id = row.Id, .Name = row.Name, .Stack = row.Stack});
    for (const MaterialRow& row : Components) AddPart(table, row);
    for (const ConsumableRow& row : Consumables) AddConsumable(table, row);
    for (const MeleeRow& row : MeleeItems) AddMelee(table, row);
    for (const GunRow& row : Guns) AddGun(table, row);
    for (const ExplosiveRow& row : Explosives) AddExplosive(table, row);
    for (const ArmorRow& row : Armor) AddArmor(table, row);
    // The bow stays out of `Guns` because that path would ask `Weapons` for its cooldown.
    AddRanged(table, {Bow, "Лук", Arrow, 40.0f, 1.0f, 60.0f}, /*cooldown=*/0.3f);
    Add(table, {.Id = Hammer, .Name = "Киянка", .Use = ItemUse::Hammer, .Cooldown = 0.5f, .Range = 4.0f});
    return table;
}

}  // namespace OstrelKethra::Shared::Catalogue
