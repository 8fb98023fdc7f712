/*
 * Decides from the circumstances alone, with no state kept between calls, whether a frame is
 * painted and shown and how fast the loop runs. Headless is tested first, so such a run ignores
 * the target rate and the window's visibility.
 */
#include "platform/system/FramePlan.h"

namespace OstrelKethra::Platform {
namespace {

constexpr int HeadlessFrameRate = 60;
// Often enough for the simulation and the connection to run smoothly, seldom enough to leave the processor idle.
constexpr int OutOfSightFrameRate = 30;

// No limit (0 or less) counts as faster than any limit: against 30, both 0 and 144 give 30, while
// 20 stays 20.
int SlowerOf(int framesPerSecond, int limit) {
    return framesPerSecond > 0 && framesPerSecond < limit ? framesPerSecond : limit;
}

}  // namespace

FramePlan PlanFrame(const FrameCircumstances& circumstances) {
    if (circumstances.Headless) {
        return {.Paint = circumstances.PictureWanted,
                .Present = false,
                .FrameRate = circumstances.Uncapped ? 0 : HeadlessFrameRate};
    }
    if (circumstances.OutOfSight) {
        return {.Paint = circumstances.PictureWanted,
                .Present = false,
                .FrameRate = SlowerOf(circumstances.TargetFrameRate, OutOfSightFrameRate)};
    }
    const bool unlimited = circumstances.TargetFrameRate <= 0;
    // At a PaintRate of 20, a frame 0.03 s after the last painted one is held back, being under
    // 0.05 s.
    const bool heldBack = !circumstances.PictureWanted && circumstances.PaintRate > 0 &&
                          circumstances.SecondsSincePainted < 1.0 / circumstances.PaintRate;
    return {.Paint = !heldBack,
            .Present = !heldBack,
            .FrameRate = unlimited && circumstances.UnheldVSyncRate > 0 ? circumstances.UnheldVSyncRate
                                                                        : circumstances.TargetFrameRate,
            .HeldBack = heldBack};
}

}  // namespace OstrelKethra::Platform
