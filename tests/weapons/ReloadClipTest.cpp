/*
 * Checks the clips that move the hands, the slide and the magazine through a reload. Clips come
 * from three sources here: keys set by hand, the ones built for a weapon's rig, and a recorded
 * track converted to fit another gun. Sampling takes a share of the clip from 0 to 1 and a
 * function that tells where the gun's anchors lie, so one clip can serve guns of different shape.
 * The last test covers the parser of recorded tracks.
 */
#include "weapons/clips/ReloadClip.h"

#include <algorithm>

#include "support/MeshChecks.h"
#include "weapons/WeaponTest.h"
#include "weapons/clips/FpClip.h"

namespace OstrelKethra::Client {
namespace {

using Testing::Near;
using At = ReloadClip::At;
using ReloadClipTest = WeaponTest;

constexpr Vector3 MagPoint{0, -0.12f, 0.08f};
constexpr Vector3 SlidePoint{0.04f, 0.01f, 0.05f};

// Stands in for a gun's own anchor points. Anything but Mag and Slide gets the third point.
Vector3 Anchor(At anchor) {
    return anchor == At::Mag ? MagPoint : anchor == At::Slide ? SlidePoint : Vector3{0, -0.02f, 0.24f};
}

// Equal times pass, so two keys may share a moment.
bool Ascends(const std::vector<ReloadClip::Key>& keys) {
    return std::ranges::is_sorted(keys, {}, &ReloadClip::Key::T);
}

// Three seconds in which the left hand dips and returns while the right drifts up.
FpClip RecordedReload() {
    // 91 frames over three seconds make 30 a second, with frame 90 exactly at the end. The sine is
    // 0 in the first frame, 1 in frame 45 and 0 again in the last.
    FpClip clip{.Length = 3, .Frames = 91};
    for (int frame = 0; frame < clip.Frames; ++frame) {
        const float dip = std::sin(Pi * frame / 90);
        // A frame is seven numbers: the position, then a rotation with its w last, here the
        // identity.
        clip.Right.Hand.insert(clip.Right.Hand.end(), {0, 0.04f * dip, 0, 0, 0, 0, 1});
        clip.Left.Hand.insert(clip.Left.Hand.end(), {0, -0.4f * dip, 0.3f - 0.2f * dip, 0, 0, 0, 1});
    }
    clip.Events = {{"leave", 0.1f}, {"grab", 0.5f}, {"drop", 0.8f},    {"pouch", 1.3f}, {"insert", 1.8f},
                   {"seat", 2},     {"rack", 2.4f}, {"rackend", 2.6f}, {"back", 2.9f}};
    return clip;
}

std::optional<ReloadClip> Convert(const FpClip& baked, bool fromEmpty,
                                  const ReloadClip::GunInCamera& gunInCamera = {}) {
    return ReloadClip::FromTrack(&baked, {}, false, fromEmpty, Anchor, {{0, -0.09f, -0.075f}}, gunInCamera);
}

TEST_F(ReloadClipTest, AHandFadesBesideRestKeysAndTravelsBetweenDrivenOnes) {
    ReloadClip clip;
    clip.LRest(0);
    // Both directions are Up and so fix no rotation between them. The sampled one must still be
    // finite.
    clip.L(0.2f, At::Mag, {}, Vector3::Up, Vector3::Up, 0);
    clip.L(0.4f, At::Slide, {}, ReloadClip::Fwd, ReloadClip::ElbowL, 1);
    clip.LRest(0.6f);
    const struct {
        float Share, Weight;
        Vector3 Position;
    } cases[] = {{0, 0, {}},
                 {0.1f, 0.5f, MagPoint},
                 {0.3f, 1, (MagPoint + SlidePoint) / 2},
                 {0.5f, 0.5f, SlidePoint},
                 {0.9f, 0, {}}};
    for (const auto& [share, weight, position] : cases) {
        const HandTarget target = ReloadClip::Sample(clip.Left, share, Anchor);
        EXPECT_NEAR(target.Weight, weight, 1e-5f) << share;
        EXPECT_TRUE(Near(target.Pos, position)) << share;
        EXPECT_TRUE(target.Rot.IsFinite());
    }
    // No key moved the gun, so there is no pose to give, which is not the same as a pose of zero.
    EXPECT_FALSE(clip.GunAt(0.5f));
}

TEST_F(ReloadClipTest, EveryBuiltClipRunsInOrderAndEndsAtRest) {
    for (const ItemId item : ItemsWhere(HasSights)) {
        SCOPED_TRACE(NameOf(item));
        const WeaponRig& rig = WeaponModels::Get(item).Rig;
        for (const ReloadClip& clip : {ReloadClip::For(rig, true, true, 0), ReloadClip::For(rig, true, false, 3),
                                       ReloadClip::For(rig, false, true, 9), ReloadClip::For(rig, false, false, 1),
                                       ReloadClip::Rack(item), ReloadClip::BoltCycle()}) {
            EXPECT_TRUE(Ascends(clip.Left) && Ascends(clip.Right));
            EXPECT_GT(clip.Tilt.At(0.5f), 0);
            // A curve or a hand that did not end at zero would make the gun or the arm jump when
            // the clip lets go.
            for (const auto* curve : {&clip.Slide, &clip.Lift, &clip.Cover, &clip.Tilt}) EXPECT_EQ(curve->At(1), 0);
            for (const auto* keys : {&clip.Left, &clip.Right})
                EXPECT_NEAR(ReloadClip::Sample(*keys, 1, Anchor).Weight, 0, 1e-6f);
        }
    }
    // Counts the keys that take the right hand to the port of a tube-fed gun. Even a count of -1
    // must give keys, not an empty reload.
    const auto portKeys = [](int rounds) {
        return std::ranges::count(ReloadClip::For({.Style = ReloadStyle::Tube}, false, true, rounds).Right, At::Port,
                                  &ReloadClip::Key::A);
    };
    EXPECT_EQ(portKeys(-1), 2);
    EXPECT_EQ(portKeys(9), 10);
}

TEST_F(ReloadClipTest, AConvertedClipMeetsThisGunsMagazineAndSlide) {
    const FpClip baked = RecordedReload();
    const ReloadClip clip = *Convert(baked, true);
    EXPECT_TRUE(Ascends(clip.Left));
    // The recording knows nothing of this gun, so the conversion has to bend the hand's path to
    // its magazine, within 0.015, both when it takes hold and when it puts one in.
    for (const float contact : {0.12f, 0.61f})
        EXPECT_TRUE(Near(ReloadClip::Sample(clip.Left, contact, Anchor).Pos, MagPoint, 0.015f)) << contact;
    EXPECT_TRUE(Near(ReloadClip::Sample(clip.Left, 0.83f, Anchor).Pos, SlidePoint));
    EXPECT_TRUE(clip.Carry1.Contains(0.2f) && clip.Hide.Contains(0.3f) && clip.Carry2.Contains(0.5f));
    EXPECT_EQ(clip.Slide.At(0.835f), 1);
    EXPECT_NEAR(clip.GunAt(0.48f)->Position.Y, 0.009f, 0.001f);
    // The gun must be back at exactly its resting place when the clip ends.
    EXPECT_EQ(clip.GunAt(1)->Position, Vector3::Zero);

    // At the pouch the hand is placed before the camera, so moving the gun does not move it.
    const auto pouchInCamera = [&](float gunShift) {
        // Shifts the gun sideways for the whole clip except its very start. Adding the shift to
        // the sampled place turns it back into camera space, where both results must agree: with a
        // shift of 0.1 the hand lies 0.1 further left as seen from the gun.
        const auto gunAt = [gunShift](const ReloadClip&, float share) {
            return Pose{{share > 0 ? gunShift : 0, 0, 0}};
        };
        return ReloadClip::Sample(Convert(baked, true, gunAt)->Left, 0.38f, Anchor).Pos + Vector3::Right * gunShift;
    };
    EXPECT_TRUE(Near(pouchInCamera(0.1f), pouchInCamera(0)));
}

TEST_F(ReloadClipTest, ConversionCopesWithMissingEvents) {
    FpClip baked = RecordedReload();
    // A gun that still has a round needs no racking, so its slide curve has no keys although the
    // recording contains a rack.
    const ReloadClip loaded = *Convert(baked, false);
    EXPECT_TRUE(loaded.Slide.Empty());
    EXPECT_FLOAT_EQ(loaded.Left.back().T, 0.9f);

    // The rack now begins and never ends. The slide must come home all the same.
    std::erase_if(baked.Events, [](const FpEvent& event) { return event.Name == "rackend"; });
    const ReloadClip unfinishedRack = *Convert(baked, true);
    EXPECT_EQ(unfinishedRack.Left.front().A, At::Rest);
    EXPECT_EQ(unfinishedRack.Slide.At(1), 0);

    // Without a grab or an insert there is nothing to meet on the gun, and only two keys remain.
    baked.Events = {{"leave", 0.1f}, {"pouch", 1}, {"back", 2}};
    EXPECT_EQ(Convert(baked, false)->Left.size(), 2u);
    // This puts "back" before "pouch", though still after "leave". Events out of order give no
    // clip at all.
    baked.Events.back().T = 0.5f;
    EXPECT_FALSE(Convert(baked, false));
}

TEST_F(ReloadClipTest, BakedClipsThatWouldReadOutOfRangeAreRefused) {
    // The first piece opens the JSON object and neither closes it, so the texts below are made by
    // adding an ending. Two frames at one a second take the right hand from x = 0 to x = 2.
    const std::string right = R"({"frames": 2, "fps": 1, "r": [0,0,0,0,0,0,1, 2,0,0,0,0,0,1])",
                      left = R"(, "l": [0,0,0,0,0,0,1, 0,0,0,0,0,0,1])";
    const std::optional<FpClip> clip =
        FpClip::Parse("good", right + left + R"(, "length": 1, "events": [{"name": "top", "t": 0.5}]})");
    ASSERT_TRUE(clip);
    // The event is halfway between the frames, so x is 1.
    EXPECT_TRUE(Near(clip->Hand(false, clip->Event("top")).Position, {1, 0, 0}));
    // A time past the end is held at the last frame, where the left hand at 0 is 2 behind the
    // right.
    EXPECT_TRUE(Near(clip->LeftInRight(9).Position, {-2, 0, 0}));
    // The track has no finger data, so this is the default curl.
    EXPECT_EQ(clip->Curl(true, 4, 0), 0.8f);

    // One text lacks the left hand, one has a negative length and one is broken JSON. Each is
    // refused with one line in the log.
    for (const std::string& text : {right + "}", right + left + R"(, "length": -1})", std::string("[")})
        EXPECT_FALSE(FpClip::Parse("bad", text)) << text;
    EXPECT_EQ(Logged.Lines.size(), 3u);
}

}  // namespace
}  // namespace OstrelKethra::Client
