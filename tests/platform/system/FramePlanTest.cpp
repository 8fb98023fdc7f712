/*
 * Checks PlanFrame, a decision made from plain data: given the circumstances of a frame, it says
 * whether to paint, whether to present and at what rate to run. Both tests walk a table whose rows
 * set the fields that matter and leave the rest at their defaults. The first table covers the
 * window and the frame rate, the second a separate limit on how often to paint.
 */
#include "platform/system/FramePlan.h"

#include <gtest/gtest.h>

namespace OstrelKethra::Platform {
namespace {

TEST(FramePlan, AWindowOutOfSightPaintsNothingAndTakesItsTurnsSlowly) {
    struct Case {
        const char* Name;
        FrameCircumstances Circumstances;
        bool Paint;
        bool Present;
        int FrameRate;
    };
    // Out of sight the rate is at most 30: 20 stays, 120 drops to 30, and -1 also becomes 30,
    // which a plain minimum would not give. In sight, UnheldVSyncRate replaces -1 but not a limit
    // of 100. Headless runs at 60 even with a target of 30, and at 0 when uncapped.
    const Case cases[] = {
        {"window in sight, vsync pacing", {.TargetFrameRate = -1}, true, true, -1},
        {"window in sight, phone rate", {.TargetFrameRate = 30}, true, true, 30},
        {"window in sight, vsync that presenting does not hold",
         {.TargetFrameRate = -1, .UnheldVSyncRate = 60},
         true,
         true,
         60},
        {"the same, a limit of its own", {.TargetFrameRate = 100, .UnheldVSyncRate = 60}, true, true, 100},
        {"minimised, vsync not held",
         {.OutOfSight = true, .TargetFrameRate = -1, .UnheldVSyncRate = 60},
         false,
         false,
         30},
        {"minimised, no limit of its own", {.OutOfSight = true, .TargetFrameRate = -1}, false, false, 30},
        {"minimised, a lower limit of its own", {.OutOfSight = true, .TargetFrameRate = 20}, false, false, 20},
        {"minimised, a higher limit of its own", {.OutOfSight = true, .TargetFrameRate = 120}, false, false, 30},
        {"minimised, a routine reads the frame", {.OutOfSight = true, .PictureWanted = true}, true, false, 30},
        {"headless", {.Headless = true, .TargetFrameRate = 30}, false, false, 60},
        {"headless, uncapped", {.Headless = true, .Uncapped = true}, false, false, 0},
        {"headless, picture", {.Headless = true, .PictureWanted = true}, true, false, 60},
    };
    for (const Case& expected : cases) {
        const FramePlan plan = PlanFrame(expected.Circumstances);
        EXPECT_EQ(plan.Paint, expected.Paint) << expected.Name;
        EXPECT_EQ(plan.Present, expected.Present) << expected.Name;
        EXPECT_EQ(plan.FrameRate, expected.FrameRate) << expected.Name;
    }
}

TEST(FramePlan, AHeldPaintRateLeavesOutThePicturesBetween) {
    struct Case {
        const char* Name;
        FrameCircumstances Circumstances;
        bool Paint;
        bool HeldBack;
    };
    // A rate of 20 allows a picture every 0.05 s, so 0.03 is too soon and exactly 0.05 is due.
    // HeldBack is set when the hold alone stops the paint, not when being out of sight or headless
    // does.
    const Case cases[] = {
        {"too soon after the last", {.PaintRate = 20, .SecondsSincePainted = 0.03}, false, true},
        {"its turn has come", {.PaintRate = 20, .SecondsSincePainted = 0.05}, true, false},
        {"read back all the same", {.PictureWanted = true, .PaintRate = 20, .SecondsSincePainted = 0.0}, true, false},
        {"no hold", {.SecondsSincePainted = 0.0}, true, false},
        {"minimised: the window's own rule",
         {.OutOfSight = true, .PaintRate = 20, .SecondsSincePainted = 1.0},
         false,
         false},
        {"headless: the same", {.Headless = true, .PaintRate = 20, .SecondsSincePainted = 1.0}, false, false},
    };
    for (const Case& expected : cases) {
        const FramePlan plan = PlanFrame(expected.Circumstances);
        EXPECT_EQ(plan.Paint, expected.Paint) << expected.Name;
        // None of these rows paints out of sight. One that did would not present, as the first
        // table shows, so adding it would mean extending this condition.
        EXPECT_EQ(plan.Present, expected.Paint && !expected.Circumstances.Headless) << expected.Name;
        EXPECT_EQ(plan.HeldBack, expected.HeldBack) << expected.Name;
    }
}

}  // namespace
}  // namespace OstrelKethra::Platform
