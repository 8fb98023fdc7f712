/*
 * Checks how recorded clips of the hand are fitted to swings, uses, draws and elbows in the
 * first-person view. A small synthetic clip is written as text and parsed, with named events
 * marking the moments that matter. Its motion is linear, so the expected poses follow from simple
 * sums. A motion that cannot be played gives an empty result, which several tests rely on.
 */
#include "firstperson/swing/ClipMotion.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using ViewPoses::Act;

// Eleven frames at 10 per second span exactly one second, as the first and the last both count.
constexpr int Frames = 11;
constexpr float Length = 1.0f;

// A one-second clip whose right hand moves 10 cm right and 5 cm up while turning 30° about y, and whose left hand
// moves 10 cm left. The right shoulder is at the origin, and the elbow hangs straight below the line to the hand at
// the start, or swings out by 90°.
std::string ClipText(std::string_view events, bool elbowOut = false) {
    std::string right, left, shoulders, elbows;
    for (int frame = 0; frame < Frames; ++frame) {
        // Runs from 0 in the first frame to 1 in the last, so it is also the clip time in seconds.
        const float t = static_cast<float>(frame) / (Frames - 1);
        const Quaternion turn = Quaternion::AngleAxis(30.0f * t, Vector3::Up);
        const auto pose = [&](Vector3 at) {
            return fmt::format("{}{},{},{},{},{},{},{}", frame ? "," : "", at.X, at.Y, at.Z, turn.X, turn.Y, turn.Z,
                               turn.W);
        };
        right += pose({0.1f * t, 0.05f * t, 0.4f});
        left += pose({-0.1f * t, 0.0f, 0.4f});
        shoulders += fmt::format("{}0,0,0", frame ? "," : "");
        elbows += fmt::format("{}{}", frame ? "," : "", elbowOut ? "0.2,0,0.2" : "0,-0.2,0.2");
    }
    return fmt::format(R"({{"name":"test","fps":10,"length":{},"frames":{},"r":[{}],"l":[{}],"sr":[{}],"er":[{}],)"
                       R"("events":[{}]}})",
                       Length, Frames, right, left, shoulders, elbows, events);
}

FpClip Clip(std::string_view events, bool elbowOut = false) {
    std::optional<FpClip> clip = FpClip::Parse("test", ClipText(events, elbowOut));
    // A function that returns a value cannot use ASSERT, so a failed parse is recorded here and
    // the test goes on with an empty clip.
    EXPECT_TRUE(clip);
    return clip.value_or(FpClip{});
}

constexpr std::string_view SwingEvents =
    R"({"name":"top","t":0.2},{"name":"impact","t":0.5},{"name":"end","t":0.8},{"name":"done","t":1})";
const Pose Held{{0.2f, -0.2f, 0.4f}, Quaternion::Identity};

ViewModelMotion SwingAt(float t, bool connected = true) {
    // The blow falls 0.3 s into a swing of 0.8 s, which leaves half a second for what follows.
    return {.SwingT = t, .Windup = 0.3f, .SwingLength = 0.8f, .Connected = connected, .Style = SwingStyle::Chop};
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

TEST(ClipMotion, NamesTheClipOfEachSwing) {
    for (const SwingStyle keyed : {SwingStyle::Punch, SwingStyle::Bash, SwingStyle::Tap, SwingStyle::Thrust,
                                   SwingStyle::Stab, SwingStyle::Saw}) {
        EXPECT_EQ(ClipMotion::SwingTrack(keyed, Act::Chop), "");
        // A throw outranks the style: even these styles, which have no swing clip of their own,
        // get the throw's.
        EXPECT_EQ(ClipMotion::SwingTrack(keyed, Act::Throw), "throw");
    }
    EXPECT_EQ(ClipMotion::SwingTrack(SwingStyle::Heavy, Act::Slash), "swing_fore");
    EXPECT_EQ(ClipMotion::SwingTrack(SwingStyle::Overhead, Act::Chop), "overhead_swing");
}

TEST(ClipMotion, AWarpedSwingMeetsTheKeyedBlowAndStartsAtTheHold) {
    const FpClip clip = Clip(SwingEvents);
    const ClipMotion motion({});
    const SwingPoses::Swing& keys = SwingPoses::For(SwingStyle::Chop);
    const ClipMotion::HitTarget hit{&keys, {0.3f, -0.5f, 0.12f}};

    // 0.3 s is the end of the windup, the moment at which the clip's impact event must fall.
    const std::optional<Pose> blow = motion.Swing(clip, SwingAt(0.3f), Act::Chop, hit, Held);
    ASSERT_TRUE(blow);
    const Quaternion pivot = Quaternion::Euler(keys.Hit.Pivot);
    // The keyed blow shifts the held item by the key's offset and then turns it about the hit's
    // pivot. The warped clip has to arrive at that same point, although its own path leads
    // elsewhere.
    ExpectNear(blow->Position, hit.Pivot + pivot * (keys.Hit.Off + Held.Position - hit.Pivot));
    EXPECT_GT(Quaternion::Dot(blow->Rotation, pivot * Quaternion::Euler(keys.Hit.Wrist)), 0.99999f);

    const std::optional<Pose> start = motion.Swing(clip, SwingAt(0.0f), Act::Chop, hit, Held);
    ASSERT_TRUE(start);
    // The warp must vanish at the start, or the hand would jump as the swing begins.
    ExpectNear(start->Position, Held.Position);
}

TEST(ClipMotion, AMissFollowsThroughOnlyPartOfTheClipsWay) {
    const FpClip clip = Clip(SwingEvents);
    const ClipMotion::Tuning tuning;
    const ClipMotion motion(tuning);
    const auto clipAt = [&](float t) {
        // Where the clip alone would put the hand: its movement since time 0, scaled and added to
        // the hold.
        return Held.Position +
               motion.Travel(ClipMotion::Delta(clip, t, 0.0f, false, false).Position, tuning.SwingScale);
    };
    // The follow-through lasts a quarter of the half second after the blow.
    const float followed = 0.3f + 0.5f * tuning.FollowShare;
    const std::optional<Pose> missed = motion.Swing(clip, SwingAt(followed, false), Act::Chop, {}, Held);
    ASSERT_TRUE(missed);
    // By then the clip has run from its impact at 0.5 to its end event at 0.8, but the hand covers
    // just the tuned fraction of that way.
    ExpectNear(missed->Position, clipAt(0.5f) + (clipAt(0.8f) - clipAt(0.5f)) * tuning.FollowTravel);

    const FpClip endless = Clip(R"({"name":"top","t":0.2},{"name":"impact","t":0.5})");
    const std::optional<Pose> aimless = motion.Swing(endless, SwingAt(followed, false), Act::Chop, {}, Held);
    ASSERT_TRUE(aimless);
    // Without an end event the follow-through of this clip stops at 0.65, that is 0.15 s after the
    // impact.
    ExpectNear(aimless->Position, clipAt(0.5f) + (clipAt(0.65f) - clipAt(0.5f)) * tuning.FollowTravel);
}

TEST(ClipMotion, ABackhandSwingIsMirroredButABackhandThrowIsNot) {
    const FpClip clip = Clip(SwingEvents);
    const ClipMotion motion({});
    ViewModelMotion backhand = SwingAt(0.25f);
    // The moment is before the blow and no target is given, so the sideways movement comes from
    // the clip alone. It goes right, and its mirror image must therefore go left of the hold.
    backhand.Backhand = true;
    const float forehandX = motion.Swing(clip, SwingAt(0.25f), Act::Chop, {}, Held)->Position.X;
    EXPECT_GT(forehandX, Held.Position.X);
    EXPECT_LT(motion.Swing(clip, backhand, Act::Chop, {}, Held)->Position.X, Held.Position.X);
    EXPECT_NEAR(motion.Swing(clip, backhand, Act::Throw, {}, Held)->Position.X, forehandX, 1e-6f);
}

TEST(ClipMotion, RefusesClipsWhoseEventsAreOutOfOrder) {
    const ClipMotion motion({});
    // The top must come before the impact, and for a use the mouth before the hold; otherwise the
    // stretches between events would run backwards.
    EXPECT_FALSE(
        motion.Swing(Clip(R"({"name":"top","t":0.5},{"name":"impact","t":0.4})"), SwingAt(0.1f), Act::Chop, {}, Held));
    EXPECT_FALSE(motion.Swing(Clip(SwingEvents), SwingAt(-1.0f), Act::Chop, {}, Held)) << "no swing runs";
    EXPECT_FALSE(motion.Use(Clip(R"({"name":"mouth","t":0.6},{"name":"hold","t":0.5})"), 0.2f, Held));
}

TEST(ClipMotion, AUseBringsTheHandToTheMouth) {
    const FpClip drink = Clip(R"({"name":"lift","t":0.1},{"name":"mouth","t":0.4},{"name":"hold","t":0.6})");
    const ClipMotion::Tuning tuning;
    const ClipMotion motion(tuning);
    // The lift is at 0.1 and the mouth at 0.4, so 0.3 after the lift the hand must be at the tuned
    // mouth position, wherever the clip's own hand is.
    const std::optional<Pose> atMouth = motion.Use(drink, 0.3f, Held);
    ASSERT_TRUE(atMouth);
    ExpectNear(atMouth->Position, tuning.Mouth);
    const std::optional<Pose> lifting = motion.Use(drink, 0.0f, Held);
    ASSERT_TRUE(lifting);
    ExpectNear(lifting->Position, Held.Position);
    // Past the end there is no pose left to give, and the caller has to do without one.
    EXPECT_FALSE(motion.Use(drink, 1.0f, Held));
}

TEST(ClipMotion, ADrawEndsAtTheReadyPose) {
    const FpClip draw = Clip(R"({"name":"from","t":0},{"name":"ready","t":1})");
    const ClipMotion::Tuning tuning;
    const ClipMotion motion(tuning);
    const std::optional<Pose> start = motion.Draw(draw, 0.0f, Held);
    ASSERT_TRUE(start);
    // The movement is measured back from the ready event. The clip's hand ends 10 cm right and 5
    // cm up, so it starts that far left of and below the hold, scaled for a draw.
    ExpectNear(start->Position, Held.Position + motion.Travel({-0.1f, -0.05f, 0.0f}, tuning.DrawScale));
    // Just before the end the hand is all but at the hold, so nothing jumps when the draw stops
    // giving poses at 1.
    EXPECT_NEAR(motion.Draw(draw, 0.999f, Held)->Position.X, Held.Position.X, 1e-3f);
    EXPECT_FALSE(motion.Draw(draw, 1.0f, Held));
}

TEST(ClipMotion, AnElbowHintSwingsOutAsTheClipsElbowDoes) {
    const Vector3 shoulder{0.2f, -0.3f, 0.0f};
    const Vector3 hand{0.2f, -0.2f, 0.45f};
    // An elbow needs no events, so the clip has none. The view's arm is longer and slopes upwards,
    // unlike the clip's, and the hint must follow the direction of the bend, not the clip's
    // coordinates.
    const std::optional<Vector3> hanging = ClipMotion::Elbow(Clip(""), 0.0f, false, shoulder, hand);
    ASSERT_TRUE(hanging);
    EXPECT_NEAR(hanging->X, shoulder.X, 1e-4f) << "straight below the arm";
    EXPECT_LT(hanging->Y, shoulder.Y);
    const std::optional<Vector3> out = ClipMotion::Elbow(Clip("", true), 0.0f, false, shoulder, hand);
    ASSERT_TRUE(out);
    EXPECT_NEAR(std::abs(out->X - shoulder.X), 0.3f, 1e-3f) << "swung out sideways";
    // An arm of no length has no direction about which the elbow could be placed.
    EXPECT_FALSE(ClipMotion::Elbow(Clip(""), 0.0f, false, shoulder, shoulder)) << "the hand on the shoulder";
}

}  // namespace
}  // namespace OstrelKethra::Testing
