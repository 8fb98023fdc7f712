/*
 * Pins down how goods are turned into others and what a base costs to keep: oven, smelter,
 * recycler, hand salvage and upkeep. The oven, smelter and recycler tests fill inventory slots,
 * advance the rule by a time step or one item, then compare the whole slot list, so both the
 * amounts and the slot positions count. Progress lives in a separate state object that has to be
 * passed along with the same inventory from step to step. The remaining tests compare plain
 * results with tables.
 */
#include <gtest/gtest.h>

#include "shared/core/Recycling.h"
#include "shared/core/Salvage.h"
#include "shared/core/SmelterRules.h"
#include "shared/core/Smelting.h"
#include "shared/core/Upkeep.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Shared {
namespace {

using enum ItemId;
using Stacks = std::vector<ItemStack>;

// Each test gets a fresh oven. Slots 0 to 2 hold what is cooked, slot 3 the fuel and slots 4 to 6
// the output.
struct Oven : testing::Test {
    OvenStep Step(float dt) { return Smelting::Step(StructureKind::Furnace, Contents, State, dt); }
    int Made(ItemId item) const { return Smelting::OutputCountOf(Contents, item); }

    Inventory Contents{Smelting::Slots};
    OvenState State;
};

TEST_F(Oven, MakesOneUnitAStepAndCarriesTheRestOver) {
    Contents.Slots = {{MetalOre, 5}, {}, {}, {Wood, 9}, {}, {}, {}};
    // One unit takes 2 seconds, yet a 5 second step makes just one and keeps 3 seconds. The next
    // step, even with dt 0, turns 2 of those into the second unit.
    EXPECT_TRUE(Step(5.0f).Changed);
    EXPECT_EQ(Made(MetalFragments), 1);
    EXPECT_EQ(State.SlotProgress[0], 3.0f);
    Step(0.0f);
    EXPECT_EQ(Made(MetalFragments), 2);
    Contents.Slots[0] = {Tuber, 1};
    Step(0.0f);
    // Progress belongs to the item being cooked; swapping the ore for a tuber must drop the time
    // left over.
    EXPECT_EQ(State.SlotProgress[0], 0.0f);
}

TEST_F(Oven, SteelTakesFourFragmentsAndACharcoal) {
    Contents.Slots = {{MetalFragments, 11}, {}, {}, {}, {Charcoal, 1}, {}, {}};
    // Setting the fuel directly keeps the oven burning without wood, so no new charcoal appears
    // that could feed the second step.
    State.FuelLeft = 100.0f;
    Step(6.0f);
    EXPECT_FALSE(Step(6.0f).Changed);
    // 11 - 4 = 7 fragments remain. The charcoal was used up, which frees slot 4 for the steel.
    EXPECT_EQ(Contents.Slots, (Stacks{{MetalFragments, 7}, {}, {}, {}, {Steel, 1}, {}, {}}));
    Smelting::AddOutput(Contents, Charcoal, 5);
    Step(6.0f);
    // After the second steel 3 fragments are left, one short of the four needed.
    EXPECT_FALSE(Smelting::CanCook(Contents, 0));
    EXPECT_EQ(Made(Steel), 2);
}

TEST_F(Oven, GoesOutWithoutWoodOrRoomForCharcoal) {
    // The output has room for exactly one more charcoal. The first step fills it; the second must
    // stop and leave the last wood unburnt.
    Contents.Slots = {{}, {}, {}, {Wood, 2}, {Charcoal, 999}, {Steel, 1}, {Steel, 1}};
    EXPECT_TRUE(Step(2.0f).Burning);
    EXPECT_FALSE(Step(2.0f).Burning);
    EXPECT_TRUE(State.StoppedFull);
    EXPECT_EQ(Contents.CountOf(Wood), 1);
    Contents.Clear();
    EXPECT_FALSE(Step(2.0f).Burning);
    EXPECT_FALSE(State.StoppedFull);
}

TEST(Smelting, RelayoutLosesNothing) {
    Inventory old;
    old.Slots = {{Wood, 1000}, {Wood, 5}, {RawMeat, 2}, {Pistol, 1, 9}, {Stone, 1}, {Hatchet, 1, 0, None, 4}};
    Inventory leftover;
    // Wood goes to the fuel slot first and its surplus to the output, while raw meat moves to an
    // input. The hatchet lands in leftover although two inputs are empty, because it cannot be
    // cooked.
    EXPECT_EQ(Smelting::Relayout(old, leftover).Slots,
              (Stacks{{RawMeat, 2}, {}, {}, {Wood, 1000}, {Wood, 5}, {Pistol, 1, 9}, {Stone, 1}}));
    EXPECT_EQ(leftover.Slots[0], old.Slots[5]);
}

TEST(SmelterRules, ARunBurnsItsFuelAtOnceAndNeedsTheCrateToTheEnd) {
    const SmelterProfile& profile = SmelterRules::Profile(-1);
    Inventory smelter;
    smelter.Slots = {{LockedCrate, 1}, {BlueFuel, 5}};
    SmelterState state;
    ASSERT_TRUE(SmelterRules::Start(smelter, state, profile));
    EXPECT_FALSE(SmelterRules::Start(smelter, state, profile));
    EXPECT_EQ(SmelterRules::Step(smelter, state, profile, 37.5f), SmelterStep::Heating);
    // 37.5 seconds is half of the 75 second run, hence 50.
    EXPECT_EQ(SmelterRules::HeatByte(state, profile), 50);
    EXPECT_EQ(SmelterRules::Step(smelter, state, profile, 37.5f), SmelterStep::Done);
    EXPECT_EQ(smelter.Slots, (Stacks{{}, {BlueFuel, 3}}));

    smelter.Slots[0] = {LockedCrate, 1};
    ASSERT_TRUE(SmelterRules::Start(smelter, state, profile));
    smelter.Slots[0] = {};
    EXPECT_EQ(SmelterRules::Step(smelter, state, profile, 1.0f), SmelterStep::Aborted);
    smelter.Slots[0] = {LockedCrate, 1};
    // Starting took 2 canisters each time, 5 to 3 to 1, and the abort returned none, so one
    // canister is now too few.
    EXPECT_EQ(SmelterRules::CannotStart(&smelter, profile), "Нужно синее топливо: 2 канистры в правую клетку");
}

TEST(Recycling, GivesBackHalfAndSalvageLess) {
    const struct {
        ItemId Item;
        const char* Output;
        // ByHand is a quarter of Content rounded down, as in 45 to 11 or 1 to 0, but half for the
        // rifle frame: 25 to 12. Content also exists for items the recycler refuses, such as the
        // turret.
        int Content, ByHand;
    } cases[] = {
        {Pistol, "металлолом 30, обломки 9", 20, 5},
        {Rifle, "металлолом 50, стальная труба 1, дерево 20, обломки 17", 45, 11},
        {MetalChest, "металлолом 40, листовой металл 1, швейный набор 1", 16, 4},
        {RifleFrame, "обломки 25, металлолом 75", 25, 12},
        {Turret, "не перерабатывается", 120, 30},
        {Hammer, "не перерабатывается", 0, 0},
        {Scrap, "не перерабатывается", 1, 0},
    };
    for (const auto& [item, output, content, byHand] : cases) {
        EXPECT_EQ(Recycling::OutputText(item), output);
        EXPECT_EQ(Salvage::ScrapContent(item), content);
        EXPECT_EQ(Salvage::HandScrap(item), byHand);
    }
}

TEST(Recycling, SkipsASlotWhoseOutputWouldNotFit) {
    Inventory recycler;
    recycler.Slots = {{Wood, 1}, {Gear, 2}, {Rope, 1}};
    EXPECT_TRUE(Recycling::RecycleOne(recycler));
    EXPECT_FALSE(Recycling::RecycleOne(recycler));
    // Wood cannot be recycled, and a gear gives two kinds of output with no free slot for them.
    // The single rope empties its own slot, which then takes the cloth. HasWork stays true because
    // the gears are merely blocked.
    EXPECT_EQ(recycler.Slots, (Stacks{{Wood, 1}, {Gear, 2}, {Cloth, 12}}));
    EXPECT_TRUE(Recycling::HasWork(recycler));
}

TEST(Upkeep, TheTaxRisesWithTheSizeOfTheBase) {
    const Structure foundation{.Kind = StructureKind::Foundation, .Grade = BuildGrade::Wood};
    const Structure box{.Kind = StructureKind::Box};
    std::vector<const Structure*> base(10, &foundation);
    base.resize(40, &box);
    EXPECT_EQ(Upkeep::DailyCost(base), (Upkeep::Amounts{100, 0, 0, 0}));
    base.resize(60, &foundation);
    // Ten foundations cost 10 each, thirty cost 12.5 each: the rate grows with the size. The
    // thirty boxes add neither cost nor size.
    EXPECT_EQ(Upkeep::DailyCost(base), (Upkeep::Amounts{375, 0, 0, 0}));
    EXPECT_FLOAT_EQ(Upkeep::TaxRate(1000), 0.313125f);
    // The scarcest material decides: 50 in stock against 100 a day lasts half a day, 43200
    // seconds. With no daily cost the answer is -1, which FormatTime shows as endless.
    EXPECT_EQ(Upkeep::ProtectedSeconds({100, 0, 10, 0}, {50, 0, 99, 0}), 43200.0);
    EXPECT_EQ(Upkeep::ProtectedSeconds({}, {50, 0, 0, 0}), -1.0);
    EXPECT_EQ(Upkeep::Needs(StructureKind::MetalDoor, BuildGrade::Straw), MetalFragments);
    EXPECT_EQ(Upkeep::Needs(StructureKind::Turret, BuildGrade::Straw), None);
    EXPECT_EQ(Upkeep::DecayDamage(StructureKind::ArmoredDoor, BuildGrade::Straw, 3600.0f), 50.0f);
}

// Minutes round down, except that a time above zero shows at least one. The compact form drops the
// minutes from ten hours on and never switches to days, so 90000 seconds reads as 25 hours.
TEST(Upkeep, FormatsTheProtectedTime) {
    const struct {
        double Seconds;
        const char *Long, *Compact;
    } cases[] = {{-1, "∞", "∞"},
                 {0, "0м", "0м"},
                 {30, "1м", "1м"},
                 {3599, "59м", "59м"},
                 {35999, "9ч 59м", "9ч 59м"},
                 {36000, "10ч 0м", "10ч"},
                 {90000, "1д 1ч", "25ч"}};
    for (const auto& [seconds, longForm, compact] : cases) {
        EXPECT_EQ(Upkeep::FormatTime(seconds, false), longForm);
        EXPECT_EQ(Upkeep::FormatTime(seconds, true), compact);
    }
}

}  // namespace
}  // namespace OstrelKethra::Shared
