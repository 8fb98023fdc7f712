#include "firstperson/swing/SwingPoses.h"

#include <gtest/gtest.h>

#include "firstperson/swing/ImpactSwings.h"
#include "firstperson/swing/SwingSequence.h"
#include "support/MathChecks.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using Key = SwingPoses::Key;

bool IsRest(const Key& key) {
    return key.Off == Vector3::Zero && key.Pivot == Vector3::Zero && key.Wrist == Vector3::Zero;
}

TEST(SwingPoses, StylesOutsideTheTableSwingAsAFist) {
    EXPECT_EQ(&SwingPoses::For(SwingStyle::Chop), &SwingPoses::Chop);
    EXPECT_EQ(&SwingPoses::For(SwingStyle::Saw), &SwingPoses::Saw);
    EXPECT_EQ(&SwingPoses::For(static_cast<SwingStyle>(40)), &SwingPoses::Punch);
    EXPECT_FLOAT_EQ(SwingPoses::Overhead.Kick, 2.6f);
    EXPECT_FLOAT_EQ(SwingPoses::Heavy.Roll, -2.4f);
}

TEST(SwingPoses, ASwingRestsAtItsEndsAndPassesThroughItsKeys) {
    const SwingPoses::Swing& chop = SwingPoses::Chop;
    SwingPoses::Weights weights{1, 1};
    EXPECT_TRUE(IsRest(SwingPoses::Evaluate(chop, 0.0f, 0.5f, 1.0f, false, weights)));
    EXPECT_EQ(weights.Wind, 0.0f);
    EXPECT_EQ(weights.Strike, 0.0f);
    EXPECT_TRUE(IsRest(SwingPoses::Evaluate(chop, 1.0f, 0.5f, 1.0f, false)));

    // Drawn back fully where the strike begins, and on the blow's key just before impact.
    const Key drawn = SwingPoses::Evaluate(chop, 0.3f - 1e-5f, 0.5f, 1.0f, false, weights);
    EXPECT_TRUE(Near(drawn.Wrist, chop.Wind.Wrist, 0.01f));
    EXPECT_NEAR(weights.Wind, 1.0f, 1e-3f);
    const Key blow = SwingPoses::Evaluate(chop, 0.5f - 1e-5f, 0.5f, 1.0f, false, weights);
    EXPECT_TRUE(Near(blow.Wrist, chop.Hit.Wrist, 0.01f));
    EXPECT_NEAR(weights.Strike, 1.0f, 1e-3f);

    // A miss carries on to the follow-through; a blow that lands bounces a quarter of the way back.
    EXPECT_TRUE(Near(SwingPoses::Evaluate(chop, 0.64f, 0.5f, 1.0f, false).Off, chop.Through.Off, 1e-4f));
    const Key bounce = Key::Lerp(chop.Hit, chop.Wind, 0.25f);
    EXPECT_TRUE(Near(SwingPoses::Evaluate(chop, 0.57f, 0.5f, 1.0f, true).Off, bounce.Off, 1e-4f));
}

TEST(SwingPoses, DegenerateTimingsKeepTheirLeastDurations) {
    const SwingPoses::Swing& punch = SwingPoses::Punch;
    // A strike phase shorter than a thousandth of a second is timed over one.
    SwingPoses::Weights weights;
    SwingPoses::Evaluate(punch, 0.0009f, 0.001f, 1.0f, false, weights);
    EXPECT_NEAR(weights.Strike, 0.25f, 1e-3f);
    // With no time after the blow, the way back still takes its least time and does not jump.
    const Key late = SwingPoses::Evaluate(punch, 0.52f, 0.5f, 0.53f, true);
    EXPECT_FALSE(IsRest(late));
}

TEST(SwingPoses, AMirroredSwingIsReflectedAcrossTheViewsVerticalPlane) {
    const SwingPoses::Swing mirrored = SwingPoses::Mirror(SwingPoses::Slash);
    EXPECT_TRUE(Near(mirrored.Hit.Off, {0.09f, -0.01f, 0.06f}));
    EXPECT_TRUE(Near(mirrored.Hit.Pivot, {2, 6, -2}));
    EXPECT_TRUE(Near(mirrored.Hit.Wrist, {26, 40, 68}));
    EXPECT_FLOAT_EQ(mirrored.Roll, 2.0f);
    EXPECT_FLOAT_EQ(mirrored.HitStop, SwingPoses::Slash.HitStop);
}

TEST(SwingPoses, OnlyHeadedAndBladedStylesHaveAnImpact) {
    SwingPoses::ImpactGeometry at;
    EXPECT_TRUE(SwingPoses::Impact(SwingStyle::Overhead, at));
    EXPECT_FLOAT_EQ(at.Along, 0.9f);
    for (const SwingStyle style :
         {SwingStyle::Punch, SwingStyle::Bash, SwingStyle::Thrust, SwingStyle::Stab, SwingStyle::Saw}) {
        EXPECT_FALSE(SwingPoses::Impact(style, at));
        EXPECT_EQ(at.Along, 0.0f);
    }
}

// How the view applies a key: the item turns about the hold's pivot, the wrist turns it further.
struct Struck {
    Vector3 Grip;
    Quaternion Item;
};
Struck Apply(const ViewPoses::HoldPose& pose, const Key& key) {
    const Quaternion pivot = Quaternion::Euler(key.Pivot);
    return {pose.Pivot + pivot * (pose.Grip - pose.Pivot + key.Off),
            pivot * Quaternion::Euler(key.Wrist) * Quaternion::LookRotation(pose.Fwd, pose.Up)};
}

TEST(ImpactSwings, TheFittedBlowPutsTheStrikingPointOnTheAimLine) {
    const ViewPoses::HoldPose& pose = ViewPoses::For(ItemId::Hatchet);
    ImpactSwings swings;
    for (const bool backhand : {false, true}) {
        SCOPED_TRACE(backhand);
        const SwingPoses::Swing fitted =
            swings.SwingFor(SwingStyle::Chop, pose, backhand, ItemId::Hatchet, [] { return 0.4f; });
        SwingPoses::ImpactGeometry at;
        SwingPoses::Impact(SwingStyle::Chop, at);
        if (backhand) at.Grip.X *= -0.35f, at.Ray.X = -at.Ray.X;

        const Struck struck = Apply(pose, fitted.Hit);
        EXPECT_TRUE(Near(struck.Grip, at.Grip, 1e-3f));
        const Vector3 head = struck.Grip + struck.Item * Vector3(0, 0, 0.4f * at.Along);
        const Vector3 ray = at.Ray.Normalized();
        EXPECT_TRUE(Near(head, ray * Vector3::Dot(head, ray), 2e-3f));
    }
}

TEST(ImpactSwings, AFitIsKeptPerSideUntilTheItemOrStyleChanges) {
    const ViewPoses::HoldPose& pose = ViewPoses::For(ItemId::Hatchet);
    ImpactSwings swings;
    int measured = 0;
    const auto length = [&] { return ++measured, 0.4f; };
    const SwingPoses::Swing first = swings.SwingFor(SwingStyle::Chop, pose, false, ItemId::Hatchet, length);
    EXPECT_TRUE(
        Near(swings.SwingFor(SwingStyle::Chop, pose, false, ItemId::Hatchet, length).Hit.Wrist, first.Hit.Wrist));
    EXPECT_EQ(measured, 1);
    // What was handed out stays as it was, whatever is asked for next.
    const SwingPoses::Swing backhand = swings.SwingFor(SwingStyle::Chop, pose, true, ItemId::Hatchet, length);
    EXPECT_EQ(measured, 2);
    EXPECT_FALSE(Near(backhand.Hit.Wrist, first.Hit.Wrist));
    swings.SwingFor(SwingStyle::Chop, pose, false, ItemId::MetalHatchet, length);
    EXPECT_EQ(measured, 3);

    // A stub of an item swings as the table has it, and styles without an impact need no measuring.
    const SwingPoses::Swing stub = swings.SwingFor(SwingStyle::Tap, pose, false, ItemId::Rock, [] { return 0.05f; });
    EXPECT_TRUE(Near(stub.Hit.Wrist, SwingPoses::Tap.Hit.Wrist));
    EXPECT_TRUE(
        Near(swings.SwingFor(SwingStyle::Punch, pose, true, ItemId::None, length).Hit.Off, SwingPoses::Punch.Hit.Off));
    EXPECT_EQ(measured, 3);
}

TEST(SwingSequence, SwingsInARunAlternateSides) {
    constexpr int player = 7;
    SwingSequence::Forget(player);
    EXPECT_EQ(SwingSequence::Begin(player, 10.0, 0.8f), 0);
    EXPECT_EQ(SwingSequence::Begin(player, 10.03, 0.8f), 0);  // The same swing, announced again.
    EXPECT_EQ(SwingSequence::Begin(player, 11.5, 0.8f), 1);   // 0.7 s after the first ended.
    EXPECT_EQ(SwingSequence::Begin(player, 11.9, 0.8f), 2);   // While the last still runs.
    EXPECT_TRUE(SwingSequence::Backhand(1));
    EXPECT_FALSE(SwingSequence::Backhand(2));
    EXPECT_EQ(SwingSequence::Begin(player, 14.0, 0.8f), 0);  // After a pause.
    EXPECT_EQ(SwingSequence::Begin(player, 13.5, 0.8f), 0);  // Earlier than the last start.
    SwingSequence::Forget(player);
    EXPECT_EQ(SwingSequence::Begin(player, 13.6, 0.8f), 0);
}

}  // namespace
}  // namespace OstrelKethra::Testing
