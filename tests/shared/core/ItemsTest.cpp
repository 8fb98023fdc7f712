/*
 * Checks the item tables and the texts and yields derived from them. The first test makes sure
 * that ids and table positions agree, and the others rely on that when they look items up by id.
 * The rest compare generated descriptions, gathering yields, lore lines and loot chances with
 * literal values, so a change to one item or recipe can alter expectations in several tests here.
 */
#include "shared/core/Items.h"

#include <gtest/gtest.h>

#include "shared/core/Gathering.h"
#include "shared/core/ItemLore.h"
#include "shared/loot/LootTable.h"

namespace OstrelKethra::Shared {
namespace {

using enum ItemId;

// Joins the heads of the lines into one string, so a single comparison covers which lines exist
// and their order.
std::string Heads(const std::vector<LoreLine>& lines) {
    std::vector<std::string> heads;
    for (const LoreLine& line : lines) heads.push_back(line.Head);
    return ItemLore::List(heads);
}

TEST(Items, EveryIdHasItsOwnCompleteEntry) {
    // Starts at 1 because id 0 is None, which has no entry to describe. The table is indexed by
    // id, so an entry in the wrong place would give one item the data of another.
    for (std::size_t id = 1; id < ItemIdCount; ++id) {
        const ItemDef& def = Items::Defs()[id];
        EXPECT_EQ(static_cast<std::size_t>(def.Id), id);
        EXPECT_FALSE(def.Name.empty() || def.Desc.empty()) << NameOf(def.Id);
    }
    // Checked before the loop, which dereferences the result of FindRecipe for each id up to this
    // count.
    ASSERT_EQ(std::ssize(Items::Recipes()), Items::RecipeCount);
    for (int id = 0; id < Items::RecipeCount; ++id) EXPECT_EQ(Items::FindRecipe(id)->Id, id);
    // An unknown id byte must give the None entry, not read past the end of the table.
    EXPECT_EQ(Items::Get(static_cast<ItemId>(255)).Id, None);
    EXPECT_EQ(Items::Get(Smg).Cooldown, 60.0f / 800.0f);
}

TEST(Items, StatsLines) {
    const std::pair<ItemId, const char*> cases[] = {
        {Hatchet, "Урон 26, удар раз в 0.7 с, постройкам 12, дерево +75 (метки)"},
        {Rock, "Урон 10, удар раз в 0.85 с, постройкам 2, дерево +16, камень и руда +12 (блеск)"},
        {Spear, "Урон 30, удар раз в 0.95 с, постройкам 3, можно метнуть (держите ПКМ), дерево +4"},
        {Bow, "Урон 40, полное натяжение 0.9 с, стрела"},
        {Smg, "Урон 21, автоматический, 800 выстр/мин, магазин 30, перезарядка 2.6 с, патроны 9мм"},
        {PipeGun, "Урон 80 (8 дробин), 60 выстр/мин, магазин 1, перезарядка 2.6 с, самодельный патрон"},
        {RocketLauncher, "Урон 60, 30 выстр/мин, магазин 1, перезарядка 4.5 с, взрыв 6 м, ракета"},
        {Berries, "Сытость +20, жажда +6, в стопке до 20"},
        {MetalHelmet, "Голова, защита 20%, закрывает лицо"},
        {FootWraps, "Обувь, защита 2%, урон от падения −15%"},
        {Gear, "компонент для крафта, в переработчике — обломки 10, металлолом 13, в стопке до 20"},
        {Turret, ""},
    };
    // The lines show what the player gets in total: the pipe gun lists 80 for its eight pellets
    // together. The turret has no stats to tell, so its text is empty.
    for (const auto& [item, text] : cases) EXPECT_EQ(Items::StatsText(Items::Get(item)), text);
}

TEST(Gathering, TheFitDecidesWhetherAHitYields) {
    const struct {
        ItemId Held;
        // Amounts per hit on a tree and on a sulfur node. Zero means the held item does not fit
        // that node at all: the sword cuts wood but gets nothing from rock.
        int Tree, Rock;
    } cases[] = {{None, 0, 0}, {Rock, 16, 12}, {Sword, 16, 0}, {Pickaxe, 0, 70}, {Chainsaw, 39, 3}, {Pistol, 0, 0}};
    for (const auto& [held, tree, rock] : cases) {
        EXPECT_EQ(Gathering::Bite(Items::Get(held), held, NodeKind::Tree), tree);
        EXPECT_EQ(Gathering::Bite(Items::Get(held), held, NodeKind::Sulfur), rock);
        // A bush gives 10 whatever is held, even with empty hands or a pistol.
        EXPECT_EQ(Gathering::Bite(Items::Get(held), held, NodeKind::Bush), 10);
    }
    // The arguments after the kind are what is left and the full amount. At half a metal node is
    // in layer 1, and at nothing left it is in layer 0; a tree stays in layer 0 even when nearly
    // used up.
    EXPECT_EQ(Gathering::LayerAt(NodeKind::Metal, 50.0f, 100.0f), 1);
    EXPECT_EQ(Gathering::LayerAt(NodeKind::Metal, 0.0f, 100.0f), 0);
    EXPECT_EQ(Gathering::LayerAt(NodeKind::Tree, 10.0f, 100.0f), 0);
}

TEST(ItemLore, KindsAndLinesFollowTheRuleTables) {
    EXPECT_EQ(ItemLore::Kind(RifleAmmo), "Боеприпасы");
    EXPECT_EQ(ItemLore::Kind(Spear), "Оружие и инструмент");
    EXPECT_EQ(ItemLore::Kind(HandWraps), "Одежда и броня — перчатки");
    EXPECT_EQ(Heads(ItemLore::Uses(Wood)), "Крафт, Стройка, Улучшение, Шкаф, Топливо");
    EXPECT_EQ(Heads(ItemLore::Uses(MetalFragments)), "Крафт, Стройка, Улучшение, Шкаф, Печь, Ремонт");
    // Uses at() so that a missing line throws and fails the test instead of reading outside the
    // vector.
    EXPECT_EQ(ItemLore::Uses(Rock).at(0).Text, "рубит деревья, бьёт камень и руду, разделывает туши, урон 10");
    // Long lists are cut off, and the end of the text tells how many entries were left out.
    EXPECT_TRUE(ItemLore::Uses(Wood).at(1).Text.ends_with("крыша и ещё 16"));
    EXPECT_EQ(ItemLore::Sources(Steel).at(0), (LoreLine{"Печь", "из 4 металлолом + уголь"}));
    EXPECT_EQ(ItemLore::Sources(LowGradeFuel).at(1).Text, "руками, где угодно: жир 3, волокно 1 → 2 шт.");
    EXPECT_EQ(ItemLore::Sources(Hide).at(0).Text,
              "разделка туши (лучше ножом или топором): кабан 4, олень 5, волк 3, медведь 10");
    // Count is one past the last item. Like None it must yield empty lists, not a lookup outside
    // the tables.
    EXPECT_TRUE(ItemLore::Sources(None).empty() && ItemLore::Uses(Count).empty());
}

TEST(ItemLore, ChanceGrowsWithTheNumberOfRolls) {
    // The pool weights add up to 40, so one roll gives the gear with 1/40 = 2.5% and the rope with
    // 97.5%. The scrap has weight 0 but is in Always, which does not depend on a roll.
    LootTable table{.Always = {{Scrap, 1, 1, 0.0f}}, .Pool = {{Gear, 1, 1, 1.0f}, {Rope, 1, 1, 39.0f}}};
    EXPECT_EQ(ItemLore::Chance(table, Scrap), "всегда");
    EXPECT_EQ(ItemLore::Chance(table, Rope), "часто");
    EXPECT_EQ(ItemLore::Chance(table, Gear), "редко");
    EXPECT_EQ(ItemLore::Chance(table, Wood), std::nullopt);
    table.RollsMin = 3;
    table.RollsMax = 4;
    // Three rolls find the gear with 1 - 0.975^3, about 7.3%, and four with about 9.6%, which
    // moves it up from rare to sometimes.
    EXPECT_EQ(ItemLore::Chance(table, Gear), "иногда");
}

}  // namespace
}  // namespace OstrelKethra::Shared
