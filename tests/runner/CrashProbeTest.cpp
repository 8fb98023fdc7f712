/*
 * Feeds a frame-time recorder made-up frames and checks the hitch report it writes. A run opens
 * with Begin, takes commands, marks and steps in the order they happen, and ends with Report.
 * Since the times are given and not measured, medians, ratios and frame numbers come out exact.
 */
#include "runner/checks/CrashProbe.h"

#include <gtest/gtest.h>

#include <vector>

namespace OstrelKethra::Client {
namespace {

constexpr float Steady = 0.016f;

// Hands back the same probe, so that a report can be asked for in the same expression.
CrashProbe& Record(CrashProbe& probe, int frames, float dt = Steady) {
    for (int i = 0; i < frames; ++i) probe.Step(dt);
    return probe;
}

TEST(CrashProbe, NineFramesAreTooFewAndTenMakeAReport) {
    CrashProbe probe;
    probe.Begin();
    EXPECT_EQ(Record(probe, 9).Report("short"), "hitch short: too few frames (9)");
    EXPECT_FALSE(probe.Recording());
    // Beginning again drops the nine frames of the run before: the next report counts 10, not 19.
    probe.Begin();
    const std::string report = Record(probe, 10).Report("ten");
    EXPECT_TRUE(
        report.starts_with("hitch ten: 10 frames, median 16.00 ms, p99 16.00 ms, worst 16.0 ms, 0 frames over "
                           "1.5x median"))
        << report;
    EXPECT_NE(report.find("0 impacts"), std::string::npos) << report;
}

TEST(CrashProbe, TheMedianOfAnEvenCountIsTheUpperMiddle) {
    const std::vector<float> values{4, 1, 3, 2};
    // The range leaves out its end. Sorted, the four values are 1, 2, 3, 4 and the upper middle is
    // 3; positions 1 and 2 hold 1 and 3, which gives 3 again; an empty range gives 0.
    EXPECT_EQ(CrashProbe::Median(values, 0, 4), 3.0f);
    EXPECT_EQ(CrashProbe::Median(values, 1, 3), 3.0f);
    EXPECT_EQ(CrashProbe::Median(values, 2, 2), 0.0f);
}

TEST(CrashProbe, AnImpactThatHitchesFailsAndIsSetBesideTheFramesBeforeIt) {
    CrashProbe probe;
    probe.Begin();
    probe.Command("ram tree 12");
    Record(probe, 100);
    // A mark belongs to the next frame stepped, so it has to come before the slow one: frames 0 to
    // 99 are steady and the impact is at frame 100.
    probe.Mark("my crash");
    Record(probe, 1, Steady * 3);
    Record(probe, 100);
    probe.Mark("a crash nearby");
    // 1.4 * 16 = 22.4 ms stays under the limit of 1.5, so this impact is listed without a FAIL.
    Record(probe, 1, Steady * 1.4f);
    Record(probe, 37);
    // Too near the end to tell whether the next few frames hitch, yet judged on those it has.
    probe.Mark("person knocked down");
    Record(probe, 2);
    const std::string report = probe.Report("crash");
    EXPECT_NE(report.find("impact 1 (my crash) at frame 100: worst 48.00 ms (+0) = 3.00x the 16.00 ms before"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("prediction error up to 0.000 m  FAIL hitch"), std::string::npos) << report;
    // The 37 steady frames that follow fill this impact's window of 30 before the next mark at
    // frame 239.
    EXPECT_NE(report.find("impact 2 (a crash nearby) at frame 201: worst 22.40 ms (+0) = 1.40x the 16.00 ms before, 0 "
                          "B allocated over 30 frames, 0 GCs, prediction error up to 0.000 m\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("impact 3 (person knocked down) at frame 239: worst 16.00 ms (+0) = 1.00x"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("\n  worst impact frame: 3.00x the median before it (limit 1.5x)\n  frames over"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("after an impact 1/3 (33%)"), std::string::npos) << report;
    EXPECT_NE(report.find("slowest frames: 48.0 ms (frame 100, 0 B, 0 frames from an impact, during \"ram tree 12\" "
                          "+100); 22.4 ms (frame 201, 0 B, 0 frames from an impact, during \"ram tree 12\" +201);"),
              std::string::npos)
        << report;
}

TEST(CrashProbe, NothingIsRecordedOutsideARun) {
    CrashProbe probe;
    Record(probe, 20);
    probe.Mark("my crash");
    EXPECT_EQ(probe.Frames(), 0);
    probe.Begin();
    // No command has been given since Begin, and asking about a frame is allowed even when none is
    // recorded.
    EXPECT_EQ(probe.During(0), "before the script");
}

}  // namespace
}  // namespace OstrelKethra::Client
