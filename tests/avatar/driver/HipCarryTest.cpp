#include "avatar/driver/HipCarry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace OstrelKethra::Testing {
namespace {

using Client::HipCarry;

constexpr float Frame = 1.0f / 60.0f;
constexpr int SampleFrames = 6;  // Another player's place comes every 0.1 s.

// Another player spinning twice a second while walking ahead: the view turns 12° a frame, the eased velocity's way of
// travel turns fast after each sample and slowly before the next, 72° a sample in all.
float TravelAfterSample(int frame) {
    constexpr float Share[SampleFrames]{0.23f, 0.43f, 0.60f, 0.74f, 0.86f, 1.0f};
    return 72.0f * static_cast<float>(frame / SampleFrames) + 72.0f * Share[frame % SampleFrames] - 51.0f;
}

TEST(HipCarryTest, AViewTurningEvenlyCarriesTheHipsEvenlyWhateverWayTheVelocityTurns) {
    HipCarry carry;
    float least = 1e9f, most = -1e9f;
    for (int frame = 0; frame < 180; ++frame) {
        const float rate = carry.Step(12.0f * static_cast<float>(frame), TravelAfterSample(frame), Frame);
        if (frame < 120) continue;
        least = std::min(least, rate);
        most = std::max(most, rate);
    }
    EXPECT_NEAR(least, 720.0f, 5.0f);
    EXPECT_NEAR(most, 720.0f, 5.0f);
}

// Another player's flick comes over one interval between their samples, or two where a sample is lost: no faster than
// a view may turn evenly, but leaving the way of travel behind, which swings round only once the flick is drawn.
TEST(HipCarryTest, AnotherPlayersFlickDrawnOverTheirSamplesIsTakenForAFlickAndAnEvenSpinIsNot) {
    struct Flick {
        float Degrees;
        int Frames;
    };
    for (const Flick flick : {Flick{45.0f, SampleFrames}, Flick{90.0f, SampleFrames}, Flick{45.0f, 2 * SampleFrames},
                              Flick{90.0f, 2 * SampleFrames}, Flick{-135.0f, SampleFrames}}) {
        HipCarry carry;
        for (int frame = 0; frame < 60; ++frame) carry.Step(0.0f, 0.0f, Frame);
        float aim = 0.0f, travel = 0.0f;
        bool flicked = false;
        for (int frame = 0; frame < flick.Frames + SampleFrames; ++frame) {
            if (frame < flick.Frames) aim += flick.Degrees / static_cast<float>(flick.Frames);
            // The eased velocity starts round a sample after the flick began.
            if (frame >= SampleFrames) travel += 0.25f * (flick.Degrees - travel);
            carry.Step(aim, travel, Frame);
            flicked = flicked || carry.Flicking();
        }
        EXPECT_TRUE(flicked) << flick.Degrees << "° over " << flick.Frames << " frames";
    }
    HipCarry spin;
    bool flicked = false;
    for (int frame = 0; frame < 180; ++frame) {
        spin.Step(12.0f * static_cast<float>(frame), TravelAfterSample(frame), Frame);
        if (frame >= 60) flicked = flicked || spin.Flicking();
    }
    EXPECT_FALSE(flicked) << "spinning twice a second";
}

TEST(HipCarryTest, AfterAFlickTheHipsFollowTheWayOfTravelAsItSwingsRoundAndThenTheViewAgain) {
    HipCarry carry;
    for (int frame = 0; frame < 30; ++frame) carry.Step(0.0f, 0.0f, Frame);
    // Flicked 120° at once; the way of travel swings round after it at 400° a second.
    float travel = 0.0f, carried = 0.0f;
    const int flickFrames = static_cast<int>(HipCarry::FlickSeconds / Frame);
    for (int frame = 0; frame < flickFrames; ++frame) {
        travel = std::min(120.0f, travel + 400.0f * Frame);
        const float rate = carry.Step(120.0f, travel, Frame);
        EXPECT_LT(rate, 400.0f) << "frame " << frame;
        EXPECT_GE(rate, 0.0f) << "frame " << frame;
        carried += rate * Frame;
    }
    EXPECT_GT(carried, 60.0f) << "the hips follow the way of travel round";
    // The flick is behind `FlickSeconds` after the way of travel caught up with the view; then the view's own turn is
    // carried again, and nothing of the flick: the view holds still.
    for (int frame = 0; frame < flickFrames && carry.Flicking(); ++frame) carry.Step(120.0f, 120.0f, Frame);
    EXPECT_FALSE(carry.Flicking());
    EXPECT_NEAR(carry.Step(120.0f, 120.0f, Frame), 0.0f, 1e-3f);
}

TEST(HipCarryTest, AWalkBegunAgainAfterAStopCarriesTheViewAtOnceWhateverFlickCameBefore) {
    HipCarry carry;
    for (int frame = 0; frame < 30; ++frame) carry.Step(0.0f, 0.0f, Frame);
    carry.Step(120.0f, 0.0f, Frame);
    carry.Reset();
    // Off again with the view turning 90° a second and the way of travel held: the view's turn is what carries.
    float rate = 0.0f;
    for (int frame = 0; frame < 6; ++frame) {
        const float view = 120.0f + 1.5f * static_cast<float>(frame);
        rate = carry.Step(view, 0.0f, Frame);
    }
    EXPECT_GT(rate, 10.0f);
}

}  // namespace
}  // namespace OstrelKethra::Testing
