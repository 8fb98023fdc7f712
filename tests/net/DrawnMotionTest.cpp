#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "net/client/remote/DrawnMotion.h"

namespace OstrelKethra::Shared {
namespace {

using Sample = RemotePlayer::Sample;

constexpr double Interval = 0.1;  // Seconds between the server's samples.
constexpr float Degrees = 180.0f / 3.1415927f;

float YawOf(Vec3 v) {
    return std::atan2(v.X, v.Z) * Degrees;
}

float Wrapped(float degrees) {
    return std::remainder(degrees, 360.0f);
}

// A body walking a circle at `Speed` m/s, `Off` degrees right of its view, which turns `Rate` degrees a second, as
// sampled every interval.
struct Circle {
    float Speed = 4.5f, Rate = 720.0f, Off = 45.0f;

    float Radius() const { return Speed / (Rate / Degrees); }
    float HeadingAt(double time) const { return Off + Rate * static_cast<float>(time); }
    Sample At(int index) const {
        const double time = index * Interval;
        const float heading = HeadingAt(time) / Degrees, start = Off / Degrees;
        const Vec3 pos =
            Vec3{std::cos(start) - std::cos(heading), 0.0f, std::sin(heading) - std::sin(start)} * Radius();
        return {.Time = time, .Pos = pos, .Yaw = std::fmod(HeadingAt(time) - Off + 3600.0f, 360.0f)};
    }
    // As the client draws it between samples `index` and the next, `progress` of the way.
    std::optional<Vec3> Drawn(int index, float progress) const {
        const Sample before = At(index - 1), from = At(index), to = At(index + 1);
        return DrawnMotion::At(&before, from, to, progress);
    }
};

// Drawn on the lines between its samples a body twice a second round turns its way 72 degrees at once at each one,
// while its view turns evenly; its drawn motion turns with the view, evenly from frame to frame and through the
// samples, and points where the body went at that moment.
TEST(DrawnMotionTest, AWayKeptToATurningViewTurnsEvenlyThroughTheSamples) {
    constexpr int Frames = 6;  // Of 60 a second between two samples.
    const Circle circle;
    std::vector<Vec3> drawn;
    for (int index = 3; index < 7; ++index) {
        for (int frame = 0; frame < Frames; ++frame) {
            const std::optional<Vec3> motion = circle.Drawn(index, static_cast<float>(frame) / Frames);
            ASSERT_TRUE(motion);
            drawn.push_back(*motion);
        }
    }
    const float chord = 2.0f * circle.Radius() * std::sin(circle.Rate * Interval / 2.0f / Degrees) / Interval;
    for (std::size_t at = 0; at < drawn.size(); ++at) {
        SCOPED_TRACE(testing::Message() << "frame " << at);
        const double time = 3 * Interval + static_cast<double>(at) / 60.0;
        EXPECT_NEAR(Wrapped(YawOf(drawn[at]) - circle.HeadingAt(time)), 0.0f, 0.01f);
        EXPECT_NEAR(drawn[at].Length(), chord, 0.01f);
        if (at == 0) continue;
        EXPECT_NEAR(Wrapped(YawOf(drawn[at]) - YawOf(drawn[at - 1])), circle.Rate / 60.0f, 0.01f);
    }
}

// Anything else moves as the line is drawn, and is read off the places drawn: a way that the keys change under a view
// held still, one that a flick turns off its angle to the view, a stop, and lines that a jump or too long a time lies
// along.
TEST(DrawnMotionTest, AWayThatLeavesItsAngleToTheViewRunsAlongTheLine) {
    struct Row {
        const char* Name;
        Vec3 Before, To;
        float BeforeYaw, ToYaw;
        double BeforeTime = -Interval;
    };
    const Row rows[]{
        {"the keys turned, the view still", {-0.1f, 0, 0}, {0, 0, 0.1f}, 90.0f, 90.0f},
        {"the view turned ahead of the way", {0, 0, -0.1f}, {0, 0, 0.1f}, 0.0f, 90.0f},
        {"the view and the way turned apart", {0, 0, -0.1f}, {0.1f, 0, 0}, 0.0f, 330.0f},
        {"stopped", {0, 0, -0.1f}, {}, 0.0f, 40.0f},
        {"come from a jump", {0, 0, -50.0f}, {0.07f, 0, 0.07f}, 0.0f, 90.0f},
        {"come from too long before", {0, 0, -0.5f}, {0.07f, 0, 0.07f}, 0.0f, 90.0f, -0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const Sample before{.Time = row.BeforeTime, .Pos = row.Before, .Yaw = row.BeforeYaw},
            from{.Time = 0.0, .Yaw = row.BeforeYaw}, to{.Time = Interval, .Pos = row.To, .Yaw = row.ToYaw};
        for (const float progress : {0.0f, 0.5f, 1.0f})
            EXPECT_FALSE(DrawnMotion::At(&before, from, to, progress)) << progress;
    }
    const Sample from{.Time = 0.0}, to{.Time = Interval, .Pos = {0, 0, 0.1f}, .Yaw = 60.0f};
    EXPECT_FALSE(DrawnMotion::At(nullptr, from, to, 0.0f)) << "come from nowhere known";
}

}  // namespace
}  // namespace OstrelKethra::Shared
