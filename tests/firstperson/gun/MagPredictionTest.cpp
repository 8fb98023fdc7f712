/*
 * Checks the magazine count shown between a shot and the server's answer. Serve writes what the
 * server says into the first slot, Shoot lowers the prediction on top of it, and Mag settles which
 * of the two counts.
 */
#include "firstperson/gun/MagPrediction.h"

#include <gtest/gtest.h>

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

struct Hotbar {
    Inventory Inv{Inventory::PlayerSlots};
    MagPrediction Mags;

    void Serve(int rounds, ItemId gun = ItemId::AssaultRifle) {
        Inv.Slots[0] = {.Item = gun, .Count = 1, .Ammo = rounds};
    }
    int Shoot() {
        // The count never goes below zero, so firing an empty gun predicts zero again.
        Mags.SetPredicted(Inv, 0, std::max(0, Mags.Mag(Inv, 0) - 1));
        return Mags.Mag(Inv, 0);
    }
};

TEST(MagPrediction, AShotCountsAtOnceAndTheServersConfirmationChangesNothing) {
    Hotbar bar;
    bar.Serve(30);
    EXPECT_EQ(bar.Mags.Mag(bar.Inv, 0), 30);
    EXPECT_EQ(bar.Shoot(), 29);
    EXPECT_EQ(bar.Shoot(), 28);
    // 29 is below the 30 served before but above the predicted 28, so it merely confirms a shot
    // and the prediction stands.
    bar.Serve(29);  // The first shot, confirmed late.
    EXPECT_EQ(bar.Mags.Mag(bar.Inv, 0), 28);
    bar.Serve(28);
    EXPECT_EQ(bar.Mags.Mag(bar.Inv, 0), 28);
}

TEST(MagPrediction, TheServersCountWinsWhenItRisesOrFallsBelow) {
    Hotbar bar;
    bar.Serve(3);
    bar.Shoot();
    EXPECT_EQ(bar.Mags.Mag(bar.Inv, 0), 2);
    bar.Serve(30);  // A reload that the server finished.
    EXPECT_EQ(bar.Mags.Mag(bar.Inv, 0), 30);
    bar.Serve(10);  // Rounds lost.
    EXPECT_EQ(bar.Mags.Mag(bar.Inv, 0), 10);
}

TEST(MagPrediction, AnotherItemInTheSlotForgetsTheOldPrediction) {
    Hotbar bar;
    bar.Serve(30);
    bar.Shoot();
    // The 29 predicted for the rifle must not be applied to the pistol.
    bar.Serve(17, ItemId::Pistol);
    EXPECT_EQ(bar.Mags.Mag(bar.Inv, 0), 17);
    EXPECT_EQ(bar.Shoot(), 16);
}

TEST(MagPrediction, AnEmptyGunStaysAtZeroAndASlotOutsideTheInventoryHoldsNothing) {
    Hotbar bar;
    bar.Serve(0);
    EXPECT_EQ(bar.Shoot(), 0);
    EXPECT_EQ(bar.Mags.Mag(bar.Inv, 99), 0);
}

}  // namespace
}  // namespace OstrelKethra::Testing
