/*
 * Feeds hand-made frames to a FrameLog and checks the figures and report lines read back. Record
 * takes a frame's length in seconds, then its counters and its times, while the figures come back
 * in milliseconds.
 */
#include <gtest/gtest.h>

#include "runner/stage/FrameLog.h"

namespace OstrelKethra::Client {
namespace {

TEST(FrameLog, PercentilesTakeAWholeFrameBelowTheShare) {
    FrameLog log;
    for (const float milliseconds : {16.0f, 60.0f, 17.0f}) log.Record(milliseconds / 1000.0f, {}, {});
    // Sorted, the frames are 16, 17 and 60 ms. A share of 0.99 over the two steps between them
    // gives 1.98, cut down to index 1, so 17 is expected without any blend toward 60.
    for (const float share : {0.5f, 0.95f, 0.99f}) EXPECT_NEAR(log.PercentileMs(share), 17.0f, 1e-3f) << share;
    EXPECT_NEAR(log.PercentileMs(1.0f), 60.0f, 1e-3f);
    EXPECT_EQ(log.Hitches(), 1);
    // Frames over their summed time, about 32.3, not a mean of each frame's own rate.
    EXPECT_NEAR(log.Fps(), 3.0f / 0.093f, 1e-2f);
}

// The longest frame may have waited for its turn or for a core: its work and processor time are its own, and the most
// processor that a frame took may lie in another.
TEST(FrameLog, TheLongestFrameKeepsItsOwnWorkAndProcessorTime) {
    FrameLog log;
    log.Record(0.017f, {}, {.WorkSeconds = 0.016, .ProcessorSeconds = 0.015});
    log.Record(0.048f, {}, {.WorkSeconds = 0.030, .DriverSeconds = 0.010, .ProcessorSeconds = 0.012});
    log.Record(0.030f, {}, {.WorkSeconds = 0.029, .ProcessorSeconds = 0.021});
    EXPECT_NEAR(log.PercentileMs(1.0f), 48.0f, 1e-3f);
    // The driver's 10 ms count as work on top of the 30, still 8 ms short of the frame's 48.
    EXPECT_NEAR(log.WorkOfLongestMs(), 40.0, 1e-6);
    EXPECT_NEAR(log.ProcessorOfLongestMs(), 12.0, 1e-6);
    EXPECT_NEAR(log.MostProcessorMs(), 21.0, 1e-6);
}

TEST(FrameLog, ARunWithoutFramesReportsZeros) {
    FrameLog log;
    // With no frames the means have nothing to divide by, and must print as zeros rather than NaN.
    EXPECT_EQ(log.Timings(),
              "0.0 fps, frame avg 0.00 p50 0.0 p95 0.0 p99 0.0 worst 0.0 ms, hitches>50ms 0 | cpu main 0.0 render 0.0 "
              "gpu n/a ms, main thread 0.0 ms, with graphics calls 0.0 ms of processor");
    EXPECT_EQ(log.Counters(),
              "setpass 0 draws 0 batches 0 tris 0k casters 0 | gc/frame 0.0 KB (profiler 0.0 KB), gc0 collections 0");
    EXPECT_EQ(log.Longest(),
              "the worst frame's own work 0.0 ms and its main thread's processor 0.0 ms; the most processor in a frame "
              "0.0 ms");
    EXPECT_EQ(log.WorkOfLongestMs(), 0.0);
    EXPECT_EQ(log.ProcessorOfLongestMs(), 0.0);
    EXPECT_EQ(log.MostProcessorMs(), 0.0);
}

TEST(FrameLog, CountersAreMeansOverTheFrames) {
    FrameLog log;
    log.Record(0.02f, {.SetPassCalls = 4, .DrawCalls = 10, .Triangles = 3000, .AllocatedBytes = 3072}, {});
    log.Record(0.02f, {.SetPassCalls = 6, .DrawCalls = 30, .Triangles = 5000, .AllocatedBytes = 1024}, {});
    // 4096 bytes over two frames make 2048 each, shown as 2.0 KB of 1024 bytes.
    EXPECT_EQ(log.Counters(),
              "setpass 5 draws 20 batches 0 tris 4k casters 0 | gc/frame 2.0 KB (profiler 2.0 KB), gc0 collections 0");
}

}  // namespace
}  // namespace OstrelKethra::Client
