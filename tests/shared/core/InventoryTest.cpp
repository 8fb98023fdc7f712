/*
 * Tests the slot inventory and the rules built on it: stacking, byte form, armour, wear, slot
 * badges, graves and dropped sacks. Most tests set up slots, run one operation and compare the
 * full slot list, because the position of a stack matters as much as its count. Add and AddStack
 * return what did not fit, and the caller has to deal with that rest. An ItemStack also carries
 * rounds, an attachment and wear, which several tests follow through moves, breakage and encoding.
 */
#include "shared/core/Inventory.h"

#include <gtest/gtest.h>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "shared/core/Durability.h"
#include "shared/core/Graves.h"
#include "shared/core/HeldItems.h"
#include "shared/core/ItemSacks.h"
#include "shared/core/SlotBadges.h"

namespace OstrelKethra::Shared {
namespace {

using enum ItemId;
using Stacks = std::vector<ItemStack>;

// The fields are item, count, rounds loaded, attachment and wear.
constexpr ItemStack ScopedRifle{AssaultRifle, 1, 12, Scope, 7};

TEST(Inventory, TopsUpBeforeStartingAStackAndTakesFromTheBack) {
    Inventory pack(3);
    EXPECT_EQ(pack.Add(Wood, 1500), 0);
    // The half-full second stack takes 500 of the 700 before the other 200 open a third slot.
    EXPECT_EQ(pack.Add(Wood, 700), 0);
    EXPECT_EQ(pack.Slots, (Stacks{{Wood, 1000}, {Wood, 1000}, {Wood, 200}}));
    // The last slot has room for 800, so 100 come back.
    EXPECT_EQ(pack.Add(Wood, 900), 100);
    EXPECT_EQ(pack.Add(Pistol, 2), 2);
    pack.Remove(Wood, 2700);
    // Removal starts at the last slot: 2700 of 3000 go and the remaining 300 sit in the first.
    EXPECT_EQ(pack.Slots, (Stacks{{Wood, 300}, {}, {}}));
    EXPECT_EQ(pack.Add(None, 5), 5);
    EXPECT_TRUE(pack.Has(std::vector<ItemCost>{{Wood, 300}}));
    EXPECT_FALSE(pack.Has(std::vector<ItemCost>{{Wood, 1}, {Stone, 1}}));
}

TEST(Inventory, OnlyTheFirstOfAStackKeepsItsState) {
    Inventory pack(2);
    ItemStack rifles = ScopedRifle;
    rifles.Count = 3;
    // Three rifles need three slots and there are two, so one is returned. Rounds, scope and wear
    // stay with the first rifle; copying them to the second would create a scope and ammunition
    // from nothing.
    EXPECT_EQ(pack.AddStack(rifles), 1);
    EXPECT_EQ(pack.Slots, (Stacks{ScopedRifle, {AssaultRifle, 1}}));
    EXPECT_EQ(pack.AddStack(ScopedRifle), 1);
}

TEST(Inventory, TheItemDecidesWhichFieldsTravel) {
    Inventory pack(4);
    pack.Slots = {{Pistol, 1, 17, None, 3}, ScopedRifle, {WaterBottle, 1, 5}, {}};
    ByteWriter writer;
    pack.Write(writer);
    // The first byte is the slot count. Each slot has an id and a two-byte count, low byte first,
    // then just the fields its item uses: the pistol adds rounds and wear, the rifle also its
    // scope, the bottle one byte. An empty slot is three zeros.
    const std::vector<std::uint8_t> expected = {4, 10, 1, 0, 17, 3, 0, 54, 1, 0, 12, 81, 7, 0, 75, 1, 0, 5, 0, 0, 0};
    EXPECT_TRUE(std::ranges::equal(writer.Bytes(), expected));

    ByteReader reader(expected);
    EXPECT_EQ(Inventory::Read(reader), pack);
    ByteReader cutShort({expected.data(), expected.size() - 1});
    EXPECT_THROW(Inventory::Read(cutShort), MalformedData);
}

TEST(Inventory, ProtectionIsCapped) {
    Inventory wear(Items::WearSlots);
    wear.Slots = {{MetalHelmet, 1}, {MetalChest, 1}, {HidePants, 1}, {MilitaryBoots, 1}, {TacticalGloves, 1}};
    // The full set is capped at exactly 0.8. Setting the chest's count to 0 must remove its share
    // even though its id is still in the slot.
    EXPECT_EQ(Items::Protection(&wear), 0.8f);
    wear.Slots[1].Count = 0;
    EXPECT_FLOAT_EQ(Items::Protection(&wear), 0.46f);
    EXPECT_EQ(HeldItems::Shown(MetalHelmet), None);
    EXPECT_EQ(HeldItems::Shown(Bandage), Bandage);
}

TEST(Durability, ABrokenGunLeavesItsSightAndRounds) {
    Inventory pack(2);
    pack.Slots[0] = ScopedRifle;
    EXPECT_FALSE(Durability::Use(&pack, 0, 992));
    // Wear is now 7 + 992 = 999 and the text still says 1%, so a working item does not read as 0%.
    EXPECT_EQ(Durability::Text(pack.Slots[0]), "Прочность 1%");
    EXPECT_FALSE(Durability::Use(&pack, 2, 1));
    // The largest int on top of 999 must break the gun, not overflow into a negative wear.
    EXPECT_TRUE(Durability::Use(&pack, 0, std::numeric_limits<int>::max()));
    EXPECT_EQ(pack.Slots, (Stacks{{Scope, 1}, {RifleAmmo, 12}}));
    EXPECT_FALSE(Durability::Use(&pack, 0, 1));
}

TEST(SlotBadges, ShowWearAndAttachments) {
    EXPECT_EQ(SlotBadges::BarFill(0.0f, 40.0f, 6.0f), 0.0f);
    // 1% of 40 would be 0.4, so a bar that is not empty is widened to the minimum 6. Values above
    // 1 stop at the full width.
    EXPECT_EQ(SlotBadges::BarFill(0.01f, 40.0f, 6.0f), 6.0f);
    EXPECT_EQ(SlotBadges::BarFill(2.0f, 40.0f, 6.0f), 40.0f);
    EXPECT_FLOAT_EQ(SlotBadges::BarColor(0.25f).G, 0.62f);
    EXPECT_FLOAT_EQ(SlotBadges::BarColor(0.4f).G, 0.735f);
    EXPECT_FLOAT_EQ(SlotBadges::BarColor(9.0f).R, 0.55f);
    EXPECT_EQ(SlotBadges::SlotsText(ScopedRifle), "Модули 1/3: прицел ●, дуло ○, подствольник ○");
    // The pistol has just a muzzle slot, so a scope stored on it is not counted.
    EXPECT_EQ(SlotBadges::SlotsText({Pistol, 1, 0, Scope}), "Модули 0/1: дуло ○");
}

TEST(Graves, KeepSlotsInPlaceAndStowTheRestInOnePass) {
    Inventory pack(Inventory::PlayerSlots);
    pack.Slots[0] = {Wood, 990};
    pack.Slots[5] = {Wood, 1};
    Inventory wear(Items::WearSlots);
    wear.Slots[3] = {FootWraps, 1};
    const Inventory grave = Graves::Pack(pack, wear, Stacks{{Wood, 30}, {}, ScopedRifle});
    EXPECT_EQ(Stacks(grave.Slots.begin(), grave.Slots.begin() + 6),
              (Stacks{{Wood, 1000}, {Wood, 20}, ScopedRifle, {}, {}, {Wood, 1}}));
    // Worn items follow the 24 pack slots in their own order: 24 + 3 = 27.
    EXPECT_EQ(grave.Slots[27].Item, FootWraps);

    pack.Add(Rock, Inventory::PlayerSlots);
    // With the pack part full the loose stone is lost, even though wear slots are still empty.
    EXPECT_EQ(Graves::Pack(pack, wear, Stacks{{Stone, 1}}).CountOf(Stone), 0);
}

TEST(ItemSacks, LandOnAStaggeredRing) {
    // The ring radius alternates, 0.95 for index 0 and 1.1 for index 1, so neighbours do not line
    // up.
    EXPECT_EQ(ItemSacks::Spill({10.0f, 20.0f}, 0, 1, 77), (PlanVec{10.0f, 20.95f}));
    EXPECT_NEAR(ItemSacks::Spill({}, 1, 2, 0).Z, -1.1f, 1e-6f);
    EXPECT_NEAR(ItemSacks::Spill({}, 0, 2, -450).X, -0.95f, 1e-6f);
}

}  // namespace
}  // namespace OstrelKethra::Shared
