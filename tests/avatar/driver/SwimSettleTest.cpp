// A swimmer starting to swim tips its trunk from treading upright to the stroke's incline, and its hips rise to keep
// the shoulders at the water. Modelled here as a trunk pivoting on the hips with the shoulders held at the line.
#include "avatar/driver/SwimSettle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Trunk = 0.6f;         // Metres from the hips to the shoulders.
constexpr float Treading = 74.0f;     // Degrees above horizontal, as the swim starts.
constexpr float Stroking = 24.0f;     // What the swim line tips it to.
constexpr float LongestJump = 0.04f;  // Metres the hips may move between two frames.

struct Frame {
    float Incline;
    float Hips;  // Metres above where they started.
};

// The swim line asking at once for the stroke's incline, and for the lift that holds the shoulders at the water with
// the trunk as far tipped as it is. The root may step up on one frame, as the motor's float does in a long one.
std::vector<Frame> StartSwimming(const std::vector<float>& frameSeconds, float rootStep = 0.0f) {
    constexpr std::size_t SteppingFrame = 4;
    SwimSettle settle;
    double now = 10.0;
    float root = 0.0f;
    std::vector<Frame> frames;
    for (const float dt : frameSeconds) {
        now += dt;
        if (frames.size() == SteppingFrame) root += rootStep;
        settle.Begin(now, dt);
        const float incline = settle.Tip(Stroking, Treading);
        const float heldHips = Trunk * (std::sin(Treading * DegToRad) - std::sin(incline * DegToRad));
        frames.push_back({incline, root + settle.Lift(heldHips - root, root)});
    }
    return frames;
}

std::vector<float> Repeated(float dt, float seconds) {
    return std::vector<float>(static_cast<std::size_t>(std::lround(seconds / dt)), dt);
}

float LargestJump(const std::vector<Frame>& frames) {
    float largest = frames.front().Hips;
    for (std::size_t i = 1; i < frames.size(); ++i)
        largest = Max(largest, std::abs(frames[i].Hips - frames[i - 1].Hips));
    return largest;
}

TEST(SwimSettleTest, NoFrameMovesTheHipsFurtherThanTheyMayMoveInOneWhateverItsLength) {
    std::vector<float> uneven;
    for (int i = 0; i < 20; ++i) uneven.insert(uneven.end(), {1.0f / 60.0f, 0.25f, 0.05f});
    for (const std::vector<float>& frames :
         {Repeated(1.0f / 60.0f, 2.0f), Repeated(1.0f / 30.0f, 2.0f), Repeated(0.05f, 3.0f), Repeated(0.1f, 4.0f),
          Repeated(0.25f, 6.0f), Repeated(1.0f / 3.0f, 8.0f), uneven}) {
        for (const float rootStep : {0.0f, 0.1f, -0.3f}) {
            SCOPED_TRACE(::testing::Message() << frames[1] << " s frames, root stepping " << rootStep << " m");
            const std::vector<Frame> swim = StartSwimming(frames, rootStep);
            EXPECT_LE(LargestJump(swim), LongestJump);
            EXPECT_NEAR(swim.back().Incline, Stroking, 0.01f) << "never settled";
        }
    }
}

// Within the frame lengths that a loaded machine shows, the swim takes the same time to start at any of them.
TEST(SwimSettleTest, TheSwimSettlesInTheSameTimeAtAnyFrameRate) {
    const std::vector<Frame> steady = StartSwimming(Repeated(1.0f / 60.0f, 0.5f));
    for (const float dt : {1.0f / 120.0f, 1.0f / 40.0f, 1.0f / 30.0f}) {
        SCOPED_TRACE(dt);
        const std::vector<Frame> other = StartSwimming(Repeated(dt, 0.5f));
        EXPECT_NEAR(other.back().Incline, steady.back().Incline, 0.01f);
        EXPECT_NEAR(other.back().Hips, steady.back().Hips, 0.001f);
    }
    EXPECT_GT(steady.back().Incline, Stroking + 5.0f) << "tipped over in less than half a second";
    EXPECT_NEAR(StartSwimming(Repeated(1.0f / 60.0f, 1.2f)).back().Incline, Stroking, 0.01f);
}

// A body that stood, or was posed otherwise, between two swims starts again from the trunk it has and no lift.
TEST(SwimSettleTest, ABodyThatStoodSinceStartsFromItsOwnPose) {
    SwimSettle settle;
    settle.Begin(5.0, 1.0f / 60.0f);
    settle.Tip(Stroking, Stroking);
    settle.Lift(0.3f, -0.5f);
    settle.Begin(9.0, 1.0f / 60.0f);
    EXPECT_NEAR(settle.Tip(Stroking, Treading), Treading - 1.0f, 0.001f);
    EXPECT_NEAR(settle.Lift(0.3f, -0.5f), 0.02f, 0.0001f);
}

// A body moved by more than a step, as by a teleport, stands where it was moved to.
TEST(SwimSettleTest, ABodyMovedFarIsNotHeldBack) {
    SwimSettle settle;
    for (int frame = 1; frame <= 60; ++frame) {
        settle.Begin(frame / 60.0, 1.0f / 60.0f);
        settle.Lift(0.3f, -0.5f);
    }
    settle.Begin(61 / 60.0, 1.0f / 60.0f);
    EXPECT_NEAR(settle.Lift(0.3f, 20.0f), 0.02f, 0.0001f) << "the lift starts afresh at the new place";
}

}  // namespace
}  // namespace OstrelKethra::Client
