#include "avatar/arms/BodyProbe.h"
#include "avatar/arms/BowHold.h"
#include "avatar/arms/HoldStage.h"
#include "avatar/body/AvatarBody.h"
#include "meshes/motion/Ease.h"
#include "support/MathChecks.h"
#include "support/SceneTest.h"
#include "weapons/bows/Bow.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

TEST(BowDrawTest, TheStringIsDrawnOnlyOnceTheBowIsReady) {
    struct Case {
        float Seq, Aim, Loose, Draw;
    };
    for (const Case c : {Case{0.61f, 1.0f, 0.0f, 0.0f}, Case{0.64f, 1.0f, 0.0f, 0.2f}, Case{0.64f, 0.0f, 0.0f, 0.0f},
                         Case{0.83f, 1.0f, 0.0f, 0.6f}, Case{1.0f, 1.0f, 0.3f, 0.0f}, Case{1.0f, 0.0f, 0.0f, 1.0f}}) {
        HoldState st;
        st.BowSeq = c.Seq;
        st.Aim = c.Aim;
        st.BowLoose = c.Loose;
        EXPECT_NEAR(BowHold::DrawNow(st), c.Draw, 1e-5f) << c.Seq << " " << c.Aim << " " << c.Loose;
    }
}

TEST(TorsoPathTest, PassesThroughItsFourPointsAtThirds) {
    const Vector3 a{0, 0, 0}, b{1, 2, 0}, c{3, 1, 1}, e{4, 0, 2};
    EXPECT_TRUE(Near(TorsoProbes::Path(a, b, c, e, 0.0f), a));
    EXPECT_TRUE(Near(TorsoProbes::Path(a, b, c, e, 1.0f / 3.0f), b));
    EXPECT_TRUE(Near(TorsoProbes::Path(a, b, c, e, 2.0f / 3.0f), c));
    EXPECT_TRUE(Near(TorsoProbes::Path(a, b, c, e, 1.0f), e));
    EXPECT_TRUE(Near(TorsoProbes::Path(a, b, c, e, 7.0f), e));
}

class BowHoldTest : public SceneTest {
protected:
    BowHoldTest() { stage.Give(ItemId::Bow); }

    HoldState Bow(float seq, float aim, float loose = 0.0f) const {
        HoldState st = stage.Standing(aim);
        st.BowSeq = seq;
        st.BowLoose = loose;
        return st;
    }
    BowHold& Hold() { return stage.Hold->Bow(); }
    Node& Holder() { return *stage.Arms.HeldObject; }

    HoldStage stage;
};

TEST_F(BowHoldTest, DrawnAndAimedTheNockSitsAtTheCheekAndTheArrowAlongTheSight) {
    // Fully aimed, the pose pass blades the trunk, which brings the bow arm round to the line of sight.
    stage.Blade = 40.0f;
    stage.Pose(Bow(1.0f, 1.0f));
    const HoldState st = Bow(1.0f, 1.0f);
    const Quaternion aim = st.Yaw;
    const Vector3 shL = stage.Arms.LeftHand->Upper->Position();
    const Vector3 shR = stage.Arms.RightHand->Upper->Position();
    const BowPlacement placed = Hold().BowPose(st, shL, shR, aim);
    const Vector3 head = stage.Figure.Bone(HumanBone::Head)->Position();
    // By the cheek, moved sideways out of the head and never along the line of sight.
    const Vector3 byTheCheek = head + aim * Vector3(0.035f, 0.03f, 0.075f);
    const Vector3 cheek = stage.Hold->Torso().OutOfHead(byTheCheek, aim * Vector3::Forward, 0.012f);
    EXPECT_NEAR(Vector3::Dot(cheek - byTheCheek, aim * Vector3::Forward), 0.0f, 1e-4f);
    EXPECT_GT(Vector3::Distance(cheek, byTheCheek), 0.01f);
    // Even bladed, this figure's bow arm is a little short of the full draw: the bow comes back along the line of
    // sight, by far less than it would square on.
    const Vector3 nock = placed.Grip + placed.ItemRot * WeaponModels::BowNock(1.0f);
    const Vector3 back = cheek - nock;
    EXPECT_LT(Vector3::Angle(back, aim * Vector3::Forward), 0.5f);
    EXPECT_LE(back.Length(), 0.04f);
    const HandFrame& bowArm = *stage.Arms.LeftHand;
    const Vector3 rest = placed.Grip + placed.ItemRot * WeaponModels::BowArrowRest();
    const Vector3 wrist =
        rest - placed.ItemRot * WeaponModels::BowArrowRest() - (placed.ItemRot * bowArm.Rot.Inverse()) * bowArm.Offset;
    EXPECT_LE(Vector3::Distance(shL, wrist), 0.97f * (bowArm.L1 + bowArm.L2) + 1e-4f);
    const Vector3 arrow = placed.ItemRot * WeaponModels::BowArrowDir(WeaponModels::BowNock(1.0f));
    EXPECT_LT(Vector3::Angle(arrow, aim * Vector3::Forward), 0.1f);
}

TEST_F(BowHoldTest, AtLowReadyTheBowPointsDownLessTheFasterTheBodyRuns) {
    const Vector3 shL = stage.Arms.LeftHand->Upper->Position();
    const Vector3 shR = stage.Arms.RightHand->Upper->Position();
    struct Case {
        float Speed, Down;
    };
    for (const Case c :
         {Case{0.0f, 30.0f}, Case{2.5f, 30.0f}, Case{4.0f, 22.5f}, Case{5.5f, 15.0f}, Case{8.0f, 15.0f}}) {
        HoldState st = Bow(0.5f, 0.0f);
        st.Speed = c.Speed;
        const BowPlacement placed = Hold().BowPose(st, shL, shR, st.Yaw);
        const Vector3 arrow = placed.ItemRot * WeaponModels::BowArrowDir(WeaponModels::BowNock(0.0f));
        EXPECT_NEAR(AsinDeg(-arrow.Y), c.Down, 0.05f) << c.Speed;
    }
}

TEST_F(BowHoldTest, ALookPitchTiltsTheLowBowByAThirdWithinItsLimits) {
    const Vector3 shL = stage.Arms.LeftHand->Upper->Position();
    const Vector3 shR = stage.Arms.RightHand->Upper->Position();
    for (const auto& [pitch, tilt] : {std::pair{40.0f, 12.0f}, std::pair{-40.0f, -8.0f}, std::pair{20.0f, 6.0f}}) {
        HoldState st = Bow(0.5f, 0.0f);
        st.Pitch = pitch;
        const BowPlacement placed = Hold().BowPose(st, shL, shR, st.Yaw);
        const Vector3 arrow = placed.ItemRot * WeaponModels::BowArrowDir(WeaponModels::BowNock(0.0f));
        const Vector3 tilted =
            (st.Yaw * Quaternion::AngleAxis(tilt, Vector3::Right) * Quaternion::Euler(30.0f, -30.0f, 0.0f)) *
            Vector3::Forward;
        EXPECT_LT(Vector3::Angle(arrow, tilted), 0.05f) << pitch;
    }
}

// Crouched, the chest leans far forward; the low bow stays below and in front of the shoulders as it does standing,
// rather than low behind them in the lap among the thighs.
TEST_F(BowHoldTest, AtLowReadyALeaningChestKeepsTheNockInFrontOfTheShoulders) {
    stage.Pose(Bow(0.62f, 0.0f));
    const Vector3 right = stage.Figure.GetNode()->Right();
    stage.Figure.Bone(HumanBone::Spine)->Rotate(Quaternion::AngleAxis(50.0f, right));
    const HoldState st = Bow(0.62f, 0.0f);
    const Vector3 shL = stage.Arms.LeftHand->Upper->Position();
    const Vector3 shR = stage.Arms.RightHand->Upper->Position();
    const BowPlacement placed = Hold().BowPose(st, shL, shR, st.Yaw);
    const Vector3 fromShoulders = placed.Grip + placed.ItemRot * WeaponModels::BowNock(0.0f) - (shL + shR) * 0.5f;
    const Vector3 forward = stage.Figure.GetNode()->Forward();
    EXPECT_GT(Vector3::Dot(fromShoulders, forward), 0.2f);
    EXPECT_LT(fromShoulders.Y, -0.25f);
}

TEST_F(BowHoldTest, TheDrawingHandTakesTheArrowFromTheQuiverAndNocksIt) {
    struct Case {
        float Seq;
        bool Arrow, OnString;
    };
    for (const Case c : {Case{0.1f, false, false}, Case{0.25f, false, false}, Case{0.30f, true, false},
                         Case{0.5f, true, false}, Case{0.6f, false, true}, Case{0.9f, false, true}}) {
        stage.Pose(Bow(c.Seq, 1.0f));
        EXPECT_EQ(Hold().ArrowShown, c.Arrow) << c.Seq;
        EXPECT_EQ(Hold().BowNocked, c.OnString) << c.Seq;
        EXPECT_EQ(stage.Hold->Results().SupportUsed, c.OnString) << c.Seq;
    }
    stage.Pose(Bow(0.6f, 1.0f));
    EXPECT_EQ(Hold().BowDraw, 0.0f);
}

TEST_F(BowHoldTest, ALooseThrowsTheHandOutAndBackAndHoldsIt) {
    // Past the first 40 % of the loose the hand stays 8 cm out to the right and 5 cm back.
    for (const float loose : {0.6f, 0.2f}) {
        const HoldState st = Bow(-1.0f, 1.0f, loose);
        stage.Pose(st);
        const Vector3 full = Hold().BowRootOf(&Holder())->TransformPoint(WeaponModels::BowNock(1.0f));
        const Vector3 right = stage.Hold->Torso().TorsoAxes(st.Yaw).Right;
        const Vector3 expected = Hold().Loosed(full, right, st.Scale, 1.0f);
        EXPECT_TRUE(Near(stage.Hold->Results().SupportTarget, expected, 1e-4f)) << loose;
        EXPECT_NEAR(Vector3::Distance(expected, full), std::sqrt(0.08f * 0.08f + 0.05f * 0.05f), 0.01f);
    }
    // Halfway through the fly-off, OutQuad has it three quarters of the way.
    const HoldState st = Bow(-1.0f, 1.0f, 0.8f);
    stage.Pose(st);
    const Vector3 full = Hold().BowRootOf(&Holder())->TransformPoint(WeaponModels::BowNock(1.0f));
    const Vector3 right = stage.Hold->Torso().TorsoAxes(st.Yaw).Right;
    EXPECT_TRUE(Near(stage.Hold->Results().SupportTarget, Hold().Loosed(full, right, st.Scale, 0.75f), 1e-4f));
}

TEST_F(BowHoldTest, PutAwayWithAnArrowOnTheStringTheBowPassesClearOfHeadAndDrawingArm) {
    // On its way over the shoulder the bow once swept 9 cm into the neck and the drawing arm.
    for (int step = 0; step <= 20; ++step) {
        HoldState st = Bow(BowHold::BowReady, 0.0f);
        st.Stow = static_cast<float>(step) / 20.0f;
        stage.Pose(st);
        const SharedHeldPoints points = AvatarBody::HeldPointsOf(&Holder(), Holder().InstanceId());
        EXPECT_LT(
            stage.Hold->Body->Deepest(Holder().Position(), Holder().Rotation(), points->Points, BodyProbe::SkipLeftArm),
            0.01f)
            << st.Stow;
    }
}

// The drawing hand lets go of the string as the bow goes onto the back: held on it, it dragged its arm across the
// body, and clearing that arm pushed the bow into the neck.
TEST_F(BowHoldTest, PutAwayTheDrawingHandLetsGoOfTheString) {
    for (const float stow : {0.0f, 0.1f, 0.4f, 1.0f}) {
        HoldState st = Bow(BowHold::BowReady, 0.0f);
        st.Stow = stow;
        stage.Pose(st);
        EXPECT_EQ(Hold().BowNocked, stow == 0.0f) << stow;
        EXPECT_EQ(stage.Hold->Results().SupportUsed, stow == 0.0f) << stow;
    }
}

TEST_F(BowHoldTest, OnTheStringTheDrawingFingersHoldTheStringTheFrameAfter) {
    for (int frame = 0; frame < 4; ++frame) {
        stage.Pose(Bow(1.0f, 1.0f));
        stage.Hold->BowAfterPose();
    }
    EXPECT_GE(Hold().BowStringOff, 0.0f);
    EXPECT_LT(Hold().BowStringOff, 0.01f);
    EXPECT_GE(Hold().BowArrowOff, 0.0f);
    EXPECT_LT(Hold().BowArrowOff, 1.0f);
}

// The fingers hook round the string in front of the fist: the grip frame is sent a hook's depth off the string, and
// that is the point the hand is published as sent to, against which the body check measures it.
TEST_F(BowHoldTest, OnTheStringTheGripFrameGoesAHooksDepthOffItAndTheFingersOntoIt) {
    const StringFingers fingers = StringFingers::Of(stage.Figure, false);
    ASSERT_TRUE(fingers.Valid());
    for (const HoldState& st : {Bow(BowHold::BowReady, 0.0f), Bow(1.0f, 1.0f)}) {
        for (int frame = 0; frame < 4; ++frame) {
            stage.Pose(st);
            stage.Hold->BowAfterPose();
        }
        const HoldResults& results = stage.Hold->Results();
        ASSERT_TRUE(results.SupportUsed);
        const Vector3 sentTo = results.SupportHolder->TransformPoint(results.SupportLocal);
        EXPECT_LT(Vector3::Distance(stage.Arms.RightHand->Frame->Position(), sentTo), 0.005f) << st.Aim;
        const Vector3 string = Hold().BowRootOf(&Holder())->TransformPoint(WeaponModels::BowNock(Hold().BowDraw));
        EXPECT_LT(Vector3::Distance(fingers.Point(), string), 0.01f) << st.Aim;
    }
}

TEST_F(BowHoldTest, ThePointThatTheDrawingHandIsSentToGoesWithTheBow) {
    stage.Pose(Bow(BowHold::BowReady, 0.0f));
    const HoldResults& results = stage.Hold->Results();
    ASSERT_TRUE(results.SupportUsed);
    ASSERT_TRUE(results.SupportHolder);
    const Node& grip = *stage.Arms.RightHand->Frame;
    const auto fromTheHand = [&] {
        return results.SupportHolder->TransformPoint(results.SupportLocal) - grip.Position();
    };
    const Vector3 before = fromTheHand();
    // As the pass lowers the hips to the ground after the arms.
    stage.Figure.Bone(Platform::HumanBone::Hips)->Translate(Vector3::Down * 0.2f);
    EXPECT_TRUE(Near(fromTheHand(), before, 1e-4f));
}

}  // namespace
}  // namespace OstrelKethra::Testing
