/*
 * Checks how a hold for the hand is found on a gun's fore-end, first by a direct search and then
 * through an object that keeps one answer per item. With HandGrip::Async on, a request may return
 * null while the search runs, so the tests ask or wait in short sleeps with an upper bound.
 */
#include "firstperson/ForeEndHold.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "hands/solver/HandGrip.h"
#include "support/GripBoxes.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

// A fore-end 4 cm wide and 3 cm high, 20 cm along z.
GripSurfacePtr ForeEnd() {
    // The box takes half extents, so 0.02 gives the width of 4 cm.
    return GripSurface::Build(BoxTriangles({0.02f, 0.015f, 0.1f}));
}

TEST(ForeEndHold, CentresTheHandOnTheSectionAndKeepsTheAnswer) {
    const GripSurfacePtr surface = ForeEnd();
    ASSERT_TRUE(surface);
    // The start is 8 mm and 6 mm off the middle. The search corrects both but leaves the place
    // along the barrel, z = 0.02, as asked.
    const ForeEndHold::Found found = ForeEndHold::Search(*surface, {0.008f, -0.006f, 0.02f}, Vector3::Forward);
    ASSERT_TRUE(found.Hold);
    EXPECT_NEAR(found.Hold->Position.X, 0.0f, 0.001f);
    EXPECT_NEAR(found.Hold->Position.Y, 0.0f, 0.001f);
    EXPECT_NEAR(found.Hold->Position.Z, 0.02f, 1e-5f);
    EXPECT_NE(found.Report.find("section 30 mm"), std::string::npos) << found.Report;

    // 5 cm up is well above the top face at 1.5 cm.
    EXPECT_FALSE(ForeEndHold::Search(*surface, {0.0f, 0.05f, 0.0f}, Vector3::Forward).Hold) << "outside the surface";
}

TEST(ForeEndHold, SearchesEachGunOnce) {
    HandGrip::Async = true;
    ForeEndHold holds;
    const GripSurfacePtr surface = ForeEnd();
    const ForeEndHold::Found* found = nullptr;
    for (int frame = 0; frame < 2000 && !found; ++frame) {
        found = holds.For(ItemId::Smg, surface, {0.0f, 0.0f, 0.0f}, Vector3::Forward);
        if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(found);
    EXPECT_FALSE(holds.Busy(ItemId::Smg));
    // Without a surface there is nothing to search, so the same pointer can only be the kept
    // answer.
    EXPECT_EQ(holds.For(ItemId::Smg, nullptr, {}, {}), found) << "kept, and the surface not asked again";

    HandGrip::Async = false;
    EXPECT_TRUE(holds.For(ItemId::Rifle, surface, {0.0f, 0.0f, 0.0f}, Vector3::Forward)) << "at once without workers";
    // The switch is shared by the whole program, so it is put back on.
    HandGrip::Async = true;
}

// The view model asks again only once the gun is no longer busy, so a finished search must stop counting as busy
// before anyone collects it.
TEST(ForeEndHold, AFinishedSearchWaitsToBeCollected) {
    HandGrip::Async = true;
    ForeEndHold holds;
    const GripSurfacePtr surface = ForeEnd();
    EXPECT_FALSE(holds.Busy(ItemId::Smg)) << "nothing started";
    if (holds.For(ItemId::Smg, surface, {0.0f, 0.0f, 0.0f}, Vector3::Forward)) GTEST_SKIP() << "done at once";
    for (int wait = 0; wait < 20000 && holds.Busy(ItemId::Smg); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The loop also ends when its bound runs out, so this tells a finished search from a wait that
    // timed out.
    EXPECT_FALSE(holds.Busy(ItemId::Smg));
    EXPECT_TRUE(holds.For(ItemId::Smg, surface, {0.0f, 0.0f, 0.0f}, Vector3::Forward));
}

}  // namespace
}  // namespace OstrelKethra::Testing
