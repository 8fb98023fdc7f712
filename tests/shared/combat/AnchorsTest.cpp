/*
 * Checks the anchor data that places hands, sights and parts on weapon models, and the rules for
 * fitting sights to guns. WeaponAnchors chooses between a diy and a real set for an item, and that
 * choice flows on into GunSights and the attachment mounts. It rests on process-wide state, a
 * switch plus a record of which imported models were found, so tests that change it go through the
 * ImportedModels fixture. The attachment tests cover the sight line a fitted sight gives and the
 * inventory exchange behind fitting one.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <set>

#include "shared/combat/Attachments.h"
#include "shared/combat/WeaponAnchors.h"
#include "shared/combat/Weapons.h"
#include "shared/core/Inventory.h"

namespace OstrelKethra::Shared {
namespace {

using Attachments::Result;
using WeaponAnchors::Set;

// Puts the global model choice back after each test: real models allowed but none found, which
// makes the lookups give diy sets.
class ImportedModels : public testing::Test {
protected:
    void TearDown() override {
        WeaponAnchors::SetUseReal(true);
        WeaponAnchors::FindImportedModels([](const Set&) { return false; });
    }
};

TEST_F(ImportedModels, AGunAimsAlongTheSightsOfTheModelThatIsThere) {
    EXPECT_EQ(WeaponAnchors::Get(ItemId::MachineGun)->Model, "diy_MachineGun");
    EXPECT_EQ(GunSights::Get(ItemId::MachineGun).RearY, 0.078f);
    EXPECT_FALSE(WeaponAnchors::Has(ItemId::Chainsaw));

    // Reports an imported model for everything except the pistol. The pickaxe still resolves to
    // its diy set below, so accepting a set here does not guarantee a real model for the item.
    WeaponAnchors::FindImportedModels([](const Set& set) { return set.Item != ItemId::Pistol; });
    EXPECT_EQ(GunSights::Get(ItemId::MachineGun).RearY, 0.036f);
    EXPECT_EQ(Attachments::MountOf(ItemId::MachineGun).Y, 0.046f);
    EXPECT_EQ(WeaponAnchors::Get(ItemId::MetalHatchet)->Model, "real_Hatchet");
    EXPECT_EQ(WeaponAnchors::Get(ItemId::MetalPickaxe)->Model, "diy_Pickaxe");
    EXPECT_EQ(WeaponAnchors::Get(ItemId::Pistol)->Model, "diy_Pistol");

    // The switch overrides what was found, and the sight line returns to its diy height at once.
    WeaponAnchors::SetUseReal(false);
    EXPECT_EQ(GunSights::Get(ItemId::MachineGun).RearY, 0.078f);
}

// Checks the geometry of one set. Z grows towards the muzzle, so a firearm must run grip, trigger,
// muzzle, with the rear sight behind the front one. Items that are not firearms stop after the
// body and grip checks.
void ExpectSound(const Set& set) {
    SCOPED_TRACE(set.Model);
    EXPECT_EQ(set.Parts.front().Name, WeaponAnchors::Body);
    EXPECT_NEAR(Vec3(set.GripAxis).Length(), 1, 1e-3f);
    if (!Weapons::IsFirearm(set.Item)) return;
    EXPECT_NEAR(Vec3(set.MagOut).Length(), 1, 1e-3f);
    EXPECT_LT(set.SightRear.Z, set.SightFront.Z);
    EXPECT_LT(set.Grip.Z, set.Trigger.Z);
    EXPECT_LT(set.Trigger.Z, set.Muzzle.Z);
    // A zero butt position stands for a gun without a stock.
    EXPECT_TRUE(set.StockButt.IsZero() || set.StockButt.Z < set.Grip.Z);
}

TEST(WeaponAnchors, EverySetIsWellFormed) {
    std::set<std::string> models;
    for (int id = 0; id < 256; ++id) {
        for (const Set* set :
             {WeaponAnchors::GetDiy(static_cast<ItemId>(id)), WeaponAnchors::GetReal(static_cast<ItemId>(id))}) {
            // Several ids may share a model; the insert succeeds just the first time a name is
            // seen, so each model is checked once.
            if (set && models.insert(set->Model).second) ExpectSound(*set);
        }
    }
    EXPECT_EQ(models.size(), 18u + 17u);
    EXPECT_EQ(WeaponAnchors::Quiver().Model, "diy_Quiver");
    EXPECT_EQ(WeaponAnchors::GetReal(ItemId::MachineGun)->Parts.back().Name, "Part_Belt_11");
    EXPECT_EQ(WeaponAnchors::GetDiy(ItemId::Smg)->Find(WeaponAnchors::Mag)->Role, "Mag");
    // Find gives null for a part the set lacks, and even a firearm may have no separate magazine.
    EXPECT_EQ(WeaponAnchors::GetDiy(ItemId::HeavyPistol)->Find(WeaponAnchors::Mag), nullptr);
    EXPECT_EQ(WeaponAnchors::GetDiy(ItemId::Pistol)->Grip.ToString(), "(0, -0.07, -0.045)");
}

TEST(Attachments, AFittedSightGivesItsOwnLineAndView) {
    const SightLine scope = Attachments::Line(ItemId::AssaultRifle, ItemId::Scope);
    EXPECT_FLOAT_EQ(scope.RearY, 0.088f);
    EXPECT_FLOAT_EQ(scope.FrontZ, 0.14f);
    EXPECT_NEAR(GunSights::SightError(scope, 0, 0.1f, 0.2f), 0, 1e-3f);
    EXPECT_GT(GunSights::SightError(scope, 2, 0, -0.3f), 2);
    // A sight that does not fit leaves the gun on its own iron sights, and likewise keeps the
    // field of view at 55 for the Smg below.
    EXPECT_EQ(Attachments::Line(ItemId::Pistol, ItemId::HoloSight), GunSights::Get(ItemId::Pistol));
    EXPECT_EQ(Attachments::AdsFov(ItemId::Rifle, ItemId::HoloSight, 44), 41);
    EXPECT_EQ(Attachments::AdsFov(ItemId::Smg, ItemId::Scope, 55), 55);
    // Two commas mean three guns in the list.
    EXPECT_EQ(std::ranges::count(Attachments::FitsText(ItemId::Scope), ','), 2);
}

TEST(Attachments, FittingNeverLosesOrMakesASight) {
    Inventory bag(2);
    bag.Slots = {{.Item = ItemId::Rifle, .Count = 1, .Mod = ItemId::Scope}, {ItemId::HoloSight, 2}};
    const Inventory before = bag;
    EXPECT_EQ(Attachments::Attach(bag, 2, ItemId::Scope), Result::NotAGun);
    // Slot 1 holds sights, not a gun; slot 2 above is past the end of the bag and gets the same
    // answer.
    EXPECT_EQ(Attachments::Attach(bag, 1, ItemId::Scope), Result::NotAGun);
    EXPECT_EQ(Attachments::Attach(bag, 0, ItemId::Wood), Result::DoesNotFit);
    // None asks to take the sight off, but both slots are occupied, so the scope has nowhere to
    // go.
    EXPECT_EQ(Attachments::Attach(bag, 0, ItemId::None), Result::NoRoom);
    // Taking one of two holo sights leaves the stack in place, so no slot opens up for the scope.
    EXPECT_EQ(Attachments::Attach(bag, 0, ItemId::HoloSight), Result::NoRoom);
    EXPECT_EQ(Attachments::Attach(bag, 0, ItemId::Scope), Result::Ok);
    // The refusals, and refitting the sight already mounted, must leave the bag untouched.
    EXPECT_EQ(bag, before);

    // With a single holo sight left, using it empties its slot, and the removed scope moves in
    // there.
    bag.Slots[1].Count = 1;
    EXPECT_EQ(Attachments::Attach(bag, 0, ItemId::HoloSight), Result::Ok);
    EXPECT_EQ(bag.Slots[0].Mod, ItemId::HoloSight);
    EXPECT_EQ(bag.CountOf(ItemId::Scope), 1);
    bag.Remove(ItemId::Scope, 1);
    EXPECT_EQ(Attachments::Attach(bag, 0, ItemId::Scope), Result::NoneInBag);
    EXPECT_EQ(Attachments::Attach(bag, 0, ItemId::None), Result::Ok);
    EXPECT_EQ(bag.CountOf(ItemId::HoloSight), 1);
}

}  // namespace
}  // namespace OstrelKethra::Shared
