/*
 * Checks the keyed curves behind fidgets: FidgetTrack for a move and a turn in degrees, HandTrack
 * for a hand's pose and finger curls. Keys are added in order of time, then At samples the curve,
 * writing its results through references or a pointer to the curls. The expected numbers come from
 * cubic easing between keys, worked out by hand.
 */
#include <gtest/gtest.h>

#include "firstperson/fidget/FidgetTrack.h"
#include "firstperson/fidget/HandTrack.h"
#include "support/MathChecks.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

TEST(FidgetTrack, HoldsItsEndsAndEasesBetweenLoneKeys) {
    Vector3 move, turn;
    FidgetTrack().At(0.5f, move, turn);
    EXPECT_EQ(move, Vector3::Zero);

    FidgetTrack single;
    single.Key(0.4f, {1, 2, 3}, {10, 0, 0});
    single.At(0.9f, move, turn);
    EXPECT_TRUE(Near(move, {1, 2, 3}));

    FidgetTrack pair;
    pair.Key(0.0f, Vector3::Zero, Vector3::Zero).Key(1.0f, {1, 0, 0}, {-360, 0, 0});
    pair.At(0.5f, move, turn);
    EXPECT_TRUE(Near(move, {0.5f, 0, 0}));
    // The full turn passes through -180 because At blends the angles as keyed; wrapped first, -360
    // would be no turn at all.
    EXPECT_TRUE(Near(turn, {-180, 0, 0}));
    pair.At(0.1f, move, turn);
    EXPECT_NEAR(move.X, 3 * 0.01f - 2 * 0.001f, 1e-5f);  // No end tangents: it starts slowly.
}

TEST(FidgetTrack, InnerKeysGetTangentsFromTheirNeighbours) {
    FidgetTrack track;
    track.Key(0.0f, {0, 0, 0}, {}).Key(0.5f, {1, 0, 0}, {}).Key(1.0f, {2, 0, 0}, {});
    Vector3 move, turn;
    // The middle key's slope is (2 - 0) / 1 s = 2, or 1 over its half-second span. Half way along
    // that span, the cubic gives 0.5 - 0.125 * 1 = 0.375.
    track.At(0.25f, move, turn);
    // The middle key's tangent spans both neighbours; the first key has none.
    EXPECT_NEAR(move.X, 0.375f, 1e-5f);
}

TEST(FidgetTrack, WrapBringsTurnsIntoAHalfCircleEachWay) {
    EXPECT_TRUE(Near(FidgetTrack::Wrap({-366, 540, 180}), {-6, 180, 180}));
}

TEST(HandTrack, WithoutKeysItHasNoTurnAndLeavesTheCurls) {
    std::array<float, 5> curls{0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
    const Pose pose = HandTrack(false).At(0.5f, &curls);
    EXPECT_TRUE(Near(pose.Rotation, Quaternion::Identity));
    EXPECT_EQ(curls[2], 0.3f);
}

TEST(HandTrack, SpreadFansTheCurlsAcrossTheFingers) {
    HandTrack track(false);
    // At full spread the four fingers step by 0.18 about the curl of 0.92: 0.65, 0.83, 1.01 and
    // 1.19, the last two capped at 1. The fifth entry keeps its own 0.85.
    track.Key(0.0f, {}, {0, 0, -1}, {0, 1, 0}, 0.92f, 0.85f, 1).Key(1.0f, {}, {0, 0, -1}, {0, 1, 0}, 0.92f, 0.85f, 1);
    std::array<float, 5> curls{};
    track.At(0.5f, &curls);
    EXPECT_NEAR(curls[0], 0.65f, 1e-5f);
    EXPECT_NEAR(curls[1], 0.83f, 1e-5f);
    EXPECT_EQ(curls[2], 1.0f);
    EXPECT_EQ(curls[3], 1.0f);
    EXPECT_NEAR(curls[4], 0.85f, 1e-6f);
}

TEST(HandTrack, ThePalmFacesItsNormalWithTheFingersAlongTheirWay) {
    for (const bool left : {false, true}) {
        // The 0.3 along the palm's normal is dropped, which leaves the fingers pointing straight
        // up.
        const Quaternion hand = HandTrack::Palm(left, {0, 0, -1}, {0, 1, 0.3f});
        EXPECT_TRUE(Near(hand * Vector3::Up, {0, -1, 0}));  // Up is against the fingers.
        EXPECT_TRUE(Near(hand * Vector3::Forward, Vector3::Cross({0, 0, -1}, {0, 1, 0}) * (left ? -1.0f : 1.0f)));
    }
    // Fingers along the palm normal leave nothing to face.
    EXPECT_TRUE(Near(HandTrack::Palm(false, {0, 0, 1}, {0, 0, 2}), Quaternion::Identity));
}

}  // namespace
}  // namespace OstrelKethra::Testing
