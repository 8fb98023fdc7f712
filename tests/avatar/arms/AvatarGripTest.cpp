#include "avatar/arms/AvatarGrip.h"

#include <chrono>
#include <thread>

#include "avatar/arms/HoldStage.h"
#include "avatar/body/AvatarBody.h"
#include "hands/diagnostics/GripMetrics.h"
#include "hands/solver/HandContact.h"
#include "hands/solver/ThumbOverlap.h"
#include "hands/surface/GripSurface.h"
#include "platform/scene/Time.h"
#include "support/MathChecks.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

class AvatarGripTest : public SceneTest {
protected:
    AvatarGripTest() { HandGrip::Async = true; }
    ~AvatarGripTest() override { HandGrip::Async = true; }

    // One grip for the body's life, as a body keeps its own, which puts the hands' frames back in the fists on a change
    // of item. A grip made anew for each item took the frames where the item before had left them seated for its own
    // creation: a rock held after a medkit sat 11 mm further up the palm than the game holds it.
    AvatarGrip& Hold(ItemId item) {
        stage.Give(item);
        if (!grip) grip = std::make_unique<AvatarGrip>(stage.Figure, stage.Arms);
        return *grip;
    }

    // As though the hand carried the item wherever its seat moves it, as in a swing.
    AvatarGrip::State GripState(float aim = 0.0f, float distance = 3.0f) const {
        AvatarGrip::State st;
        st.Hold = stage.Arms.HeldSpec.Class;
        st.Aim = aim;
        st.SupportUsed = stage.Hold->Results().SupportUsed;
        st.SupportAt = stage.Hold->Results().SupportTarget;
        st.Distance = distance;
        return st;
    }

    // One pass: the arms, then the grip. Returns whether the main hand's fingers were applied.
    bool Frame(float aim = 0.0f, float distance = 3.0f, float dt = 1.0f / 60.0f) {
        grip->BeforeHold(0.0f, dt);
        stage.Pose(stage.Standing(aim));
        grip->Update(GripState(aim, distance), dt);
        return grip->MainOn;
    }

    // Until the surface is built, the seats measured and the fingers solved, as frames would go by. At least one frame
    // goes by, in which the grip learns of an item just given.
    void Settle(float aim = 0.0f) {
        for (int i = 0; i < 600 && !(i > 0 && grip->MainOn && !grip->Measuring()); ++i) {
            Frame(aim);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Both hands on `item` as they rest once every seat is measured and every answer solved; the fingers land on each
    // answer at once. Left false where a hand is not on the item.
    std::pair<GripMetrics::Result, GripMetrics::Result> RestingHands(ItemId item) {
        HandGrip::Async = false;
        const float blend = std::exchange(HandGrip::BlendTime, 0.0f);
        Hold(item);
        for (int i = 0; i < 120; ++i) Frame();
        HandGrip::BlendTime = blend;
        const bool left = stage.Arms.HeldSpec.LeftMain;
        return {GripMetrics::Measure(&grip->Rig(left), &grip->MainTarget()),
                GripMetrics::Measure(&grip->Rig(!left), &grip->SupportTarget())};
    }

    HoldStage stage;
    std::unique_ptr<AvatarGrip> grip;
};

// The twelve triangles of a box, each facing out.
void AddBox(std::vector<GripTriangle>& triangles, Vector3 centre, Vector3 half) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vector3 normal, u, v;
            normal[axis] = side;
            u[(axis + 1) % 3] = half[(axis + 1) % 3];
            v[(axis + 2) % 3] = half[(axis + 2) % 3];
            const Vector3 face = centre + normal * half[axis];
            const Vector3 a = face - u - v, b = face + u - v, c = face + u + v, d = face - u + v;
            for (GripTriangle triangle : {GripTriangle{a, b, c}, GripTriangle{a, c, d}}) {
                if (Vector3::Dot(triangle.AreaNormal(), normal) < 0.0f) std::swap(triangle.B, triangle.C);
                triangles.push_back(triangle);
            }
        }
    }
}

// A handle jutting out of the receiver's side above the trigger is nearer to a point beside the gun than the
// receiver is, but the index rests on the receiver.
TEST(AvatarGripRules, TheIndexRestsOnTheReceiverNotOnWhatJutsOutOfIt) {
    std::vector<GripTriangle> triangles;
    AddBox(triangles, {}, {0.015f, 0.03f, 0.15f});
    AddBox(triangles, {0.03f, 0.02f, 0.03f}, {0.01f, 0.006f, 0.01f});
    const GripSurfacePtr gun = GripSurface::Build(std::move(triangles));
    WeaponRig rig;
    rig.TriggerPoint = {0.0f, -0.045f, 0.013f};

    const Vector3 rest = AvatarGrip::RestPointOf(gun.get(), rig);
    EXPECT_NEAR(rest.X, 0.015f, 0.002f);
    EXPECT_LT(Vector3::Distance(rest, rig.TriggerPoint), 0.04f);
}

TEST(AvatarGripRules, PalmSharesSqueezesAndHaftSlides) {
    EXPECT_FLOAT_EQ(AvatarGrip::AlongFor(HoldClass::LongGun, true), 0.92f);
    EXPECT_FLOAT_EQ(AvatarGrip::AlongFor(HoldClass::Item, false), 0.80f);
    EXPECT_FLOAT_EQ(AvatarGrip::AlongFor(HoldClass::Spear, true), 0.82f);
    EXPECT_FLOAT_EQ(AvatarGrip::FirmSqueeze(HoldClass::OneHand), 0.0015f);
    EXPECT_FLOAT_EQ(AvatarGrip::FirmSqueeze(HoldClass::Handgun), 0.0f);
    // Every fist that squeezes its haft curls its fingertips round it: left straight, a body's machete, hatchet and
    // spear fingers lay along their hafts with only their roots on them.
    for (const HoldClass fist : {HoldClass::Spear, HoldClass::TwoHandTool, HoldClass::OneHand})
        EXPECT_TRUE(AvatarGrip::CurlsTips(fist)) << NameOf(fist);
    for (const HoldClass open : {HoldClass::LongGun, HoldClass::Handgun, HoldClass::Throwable, HoldClass::Item})
        EXPECT_FALSE(AvatarGrip::CurlsTips(open)) << NameOf(open);
    EXPECT_FLOAT_EQ(AvatarGrip::HaftSlide(ItemId::MetalPickaxe), 0.035f);
    EXPECT_FLOAT_EQ(AvatarGrip::HaftSlide(ItemId::StoneCrusher), 0.05f);
    EXPECT_FLOAT_EQ(AvatarGrip::HaftSlide(ItemId::Hatchet), 0.0f);
    EXPECT_TRUE(AvatarGrip::Seats(HoldClass::TwoHandTool));
    EXPECT_FALSE(AvatarGrip::Seats(HoldClass::Bow));
}

// Changing the item puts each grip frame back where the arm chain made it, in the fist.
TEST_F(AvatarGripTest, AChangeOfItemPutsTheGripFramesBackInTheFists) {
    const Vector3 right = stage.Arms.RightHand->Frame->LocalPosition();
    const Vector3 left = stage.Arms.LeftHand->Frame->LocalPosition();
    Hold(ItemId::AssaultRifle);
    Settle();
    stage.Give(ItemId::Pistol);
    Frame();
    EXPECT_TRUE(Near(stage.Arms.RightHand->Frame->LocalPosition(), right, 1e-5f));
    EXPECT_TRUE(Near(stage.Arms.LeftHand->Frame->LocalPosition(), left, 1e-5f));
}

// The arms' solve places the item by the grip frames and clears it of the body: neither a palm seat measured after the
// solve nor the seats of the item held before may move the item again before the frame is drawn.
TEST_F(AvatarGripTest, TheItemStaysWhereTheSolvePutItWhenASeatLandsAndWhenTheItemChanges) {
    HandGrip::Async = false;
    Hold(ItemId::AssaultRifle);
    const auto movedAfterTheSolve = [&] {
        grip->BeforeHold(0.0f, 1.0f / 60.0f);
        stage.Pose(stage.Standing());
        const Vector3 solved = stage.Arms.HeldObject->Position();
        grip->Update(GripState(), 1.0f / 60.0f);
        return Vector3::Distance(solved, stage.Arms.HeldObject->Position());
    };
    for (const ItemId item : {ItemId::AssaultRifle, ItemId::Pistol, ItemId::Hatchet}) {
        if (item != ItemId::AssaultRifle) stage.Give(item);
        for (int frame = 0; frame < 3; ++frame) EXPECT_LT(movedAfterTheSolve(), 1e-5f) << NameOf(item) << " " << frame;
    }
    EXPECT_NE(grip->MainSeat, 0.0f);
}

// A trunk turning to and fro brings the hatchet past the body, where the whole palm seat would push it in: the hand
// backs off the seat and takes it again, sliding over the item rather than jumping a seat's width in one frame.
TEST_F(AvatarGripTest, TheHandSlidesOffAndBackOntoItsSeatAsTheItemPassesTheBody) {
    HandGrip::Async = false;
    Hold(ItemId::Hatchet);
    grip->Body = stage.Hold->Body;
    Settle();
    Frame();  // The seat just measured lands whole.
    const Node& frame = *stage.Arms.Main()->Frame;
    float least = 1.0f, most = 0.0f;
    Vector3 last = frame.LocalPosition();
    for (int step = 0; step < 240; ++step) {
        stage.Blade = 60.0f * std::sin(static_cast<float>(step) * 0.05f);
        Frame();
        least = Min(least, grip->MainSeatShare());
        most = Max(most, Vector3::Distance(last, frame.LocalPosition()));
        last = frame.LocalPosition();
    }
    EXPECT_EQ(least, 0.0f);
    EXPECT_LT(most, 0.002f);
}

// Where the arms' solve puts the grip point on its target, a seat moves the hand on the item and leaves the item where
// it was: the trunk turning the hatchet past the body never takes the seat back, where a hand carrying the item does.
// Judged as if the hand always carried it, a rifle held close to the body gave up its seat and left the palm in its
// grip.
TEST_F(AvatarGripTest, ASeatThatMovesOnlyTheHandIsKeptAsTheItemPassesTheBody) {
    HandGrip::Async = false;
    for (const bool placed : {false, true}) {
        Hold(ItemId::Hatchet);
        grip->Body = stage.Hold->Body;
        Settle();
        float least = 1.0f;
        for (int step = 0; step < 240; ++step) {
            stage.Blade = 60.0f * std::sin(static_cast<float>(step) * 0.05f);
            grip->BeforeHold(0.0f, 1.0f / 60.0f);
            stage.Pose(stage.Standing());
            AvatarGrip::State st = GripState();
            if (placed) st.Placed = stage.Hold->Results().MainWeight;
            grip->Update(st, 1.0f / 60.0f);
            least = Min(least, grip->MainSeatShare());
        }
        EXPECT_EQ(least, placed ? 1.0f : 0.0f) << (placed ? "placed" : "carried");
    }
}

// The rifle turns about its grip in the hand as the arm settles: at once after a long frame, a little in a short one
// from an arm that had not turned it. The seat measured in that frame is the same however far it had turned.
TEST_F(AvatarGripTest, TheMainSeatDoesNotDependOnHowFarTheItemHadTurnedInTheHand) {
    HandGrip::Async = false;
    std::vector<std::pair<float, float>> seats;  // Turn, seat.
    for (const bool shortFrame : {false, true}) {
        Hold(ItemId::AssaultRifle);
        grip->BeforeHold(0.0f, 1.0f / 60.0f);
        stage.Pose(stage.Standing());
        if (shortFrame) {
            stage.Arms.Main()->GripTurn = 0.0f;
            HandFrame::Dt = 1.0f / 60.0f;
            stage.Hold->Solve(stage.Standing(), false);
        }
        grip->Update(GripState(), 1.0f / 60.0f);
        seats.emplace_back(stage.Arms.Main()->GripTurn, grip->MainSeat);
    }
    HandFrame::Dt = HandFrame::SnappingDt;
    EXPECT_GT(std::abs(seats[0].first - seats[1].first), 5.0f);
    EXPECT_NE(seats[0].second, 0.0f);
    EXPECT_NEAR(seats[0].second, seats[1].second, 5e-5f);
}

// However the swing goes, the hand turns back only from a share that it has reached: on its way there, the item lies
// where no share puts it, and judging it then would mostly answer the hand's own slide.
TEST_F(AvatarGripTest, TheHandTurnsBackOnlyFromAShareItHasReached) {
    HandGrip::Async = false;
    Hold(ItemId::Hatchet);
    grip->Body = stage.Hold->Body;
    Settle();
    Frame();
    float last = grip->MainSeatShare();
    float way = 0.0f;
    int turns = 0;
    for (int step = 0; step < 480; ++step) {
        stage.Blade =
            60.0f * std::sin(static_cast<float>(step) * 0.05f) + 20.0f * std::sin(static_cast<float>(step) * 0.31f);
        Frame();
        const float change = grip->MainSeatShare() - last;
        if (change * way < 0.0f) {
            ++turns;
            EXPECT_TRUE(last == 0.0f || last == 0.5f || last == 1.0f) << "turned back at a share of " << last;
        }
        if (change != 0.0f) way = change;
        last = grip->MainSeatShare();
    }
    EXPECT_GT(turns, 0);
}

TEST_F(AvatarGripTest, WithSynchronousSeatsAPistolGripsFromItsFirstFrame) {
    HandGrip::Async = false;
    Hold(ItemId::Pistol);
    // The surface is built on the spot too.
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(grip->Measuring());
    EXPECT_EQ(grip->MainReq.Thumb, ThumbMode::Along);
}

TEST_F(AvatarGripTest, TheIndexRestsBesideTheTriggerUntilTheGunIsAimed) {
    HandGrip::Async = false;
    Hold(ItemId::AssaultRifle);
    Frame(0.4f);
    EXPECT_EQ(grip->MainReq.Index, IndexMode::Rest);
    Frame(0.6f);
    EXPECT_EQ(grip->MainReq.Index, IndexMode::Trigger);
}

TEST_F(AvatarGripTest, AHandFarFromTheCameraLetsGo) {
    HandGrip::Async = false;
    Hold(ItemId::Pistol);
    EXPECT_TRUE(Frame(0.0f, 15.0f));
    EXPECT_FALSE(Frame(0.0f, 15.01f));
}

TEST_F(AvatarGripTest, ALongGunsSupportPalmOnlyBacksAwayFromTheForeEnd) {
    HandGrip::Async = false;
    Hold(ItemId::AssaultRifle);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_GE(grip->SupportSeat, 0.0f);
    EXPECT_LE(grip->SupportSeat, 0.022f);
}

// A handgun's second hand cups the first: its palm meets the first hand or the grip within the seat's search, rather
// than reaching as far as the search goes and closing on air below the grip.
TEST_F(AvatarGripTest, AHandgunsSecondPalmMeetsTheFirstHandOrTheGrip) {
    HandGrip::Async = false;
    for (const ItemId item : {ItemId::Pistol, ItemId::FlareGun}) {
        Hold(item);
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_GT(grip->SupportSeat, -0.0215f) << NameOf(item);
        EXPECT_LT(grip->SupportSeat, 0.0215f) << NameOf(item);
    }
}

// The skin below the knuckles moves with the palm more than with its finger: a seat of the palm alone let it sink
// 4.9-5.8 mm into the first hand or the grip.
TEST_F(AvatarGripTest, AHandgunsSecondHandRestsOnTheGripWithThePadsBelowItsKnucklesToo) {
    for (const ItemId item : {ItemId::PipeShotgun, ItemId::HeavyPistol}) {
        const GripMetrics::Result support = RestingHands(item).second;
        ASSERT_TRUE(support.Valid) << NameOf(item);
        EXPECT_LT(support.Pen, 0.0025f) << NameOf(item) << " " << support.ToString();
    }
}

// The second hand closes round the first one's fingers. Its answers are kept by where it lies on the item, which does
// not change as the first hand takes the grip further up; the one it shows is still solved against the first hand's
// fingers as they rest now, not as they rested when it was first solved.
TEST_F(AvatarGripTest, TheSecondHandIsSolvedAgainOnceTheFirstHandsFingersRestOtherwise) {
    HandGrip::Async = false;
    const float blend = std::exchange(HandGrip::BlendTime, 0.0f);
    Hold(ItemId::Pistol);
    for (int i = 0; i < 60; ++i) Frame();
    const PerJoint<float> mainBefore = grip->GripR.Flex();
    stage.Arms.HeldSpec.Grip += Vector3::Down * 0.012f;
    for (int i = 0; i < 60; ++i) Frame();
    HandGrip::BlendTime = blend;
    ASSERT_TRUE(grip->SupportOn);
    ASSERT_NE(grip->GripR.Flex(), mainBefore);

    HandPose pose(grip->GripL.Rig());
    pose.Snapshot();
    GripTarget target = grip->SupportTarget();
    const HandAngles fresh = HandContact::Solve(pose, target, grip->SupportReq);
    for (int joint = 0; joint < HandRig::Count; ++joint)
        EXPECT_NEAR(grip->GripL.Flex()[joint], fresh.Flex[joint], 0.5f) << HandRig::NameOf(joint);
}

// The second palm is seated against the first hand's fingers: measured while they still ease in, its seat would
// depend on the frame it began in. However long the workers take to solve the first hand's grip, the second palm waits
// for it: frames as the game plays them, and frames that go by far faster than a solve, as on a busy machine.
TEST_F(AvatarGripTest, AHandgunsSecondPalmIsSeatedOnlyOnceTheFirstHandRestsOnTheGrip) {
    for (const int frameMs : {16, 1}) {
        Hold(ItemId::Pistol);
        bool supportBegun = false;  // A quick search may begin and end within one frame.
        for (int i = 0; i < 10000 / frameMs && !grip->SupportOn; ++i) {
            Platform::Time::Advance(1.0f / 60.0f);
            Frame();
            if (!supportBegun && (grip->MeasuringSupport() || grip->SupportSeated())) {
                supportBegun = true;
                EXPECT_TRUE(grip->MainOn) << frameMs << " ms, frame " << i;
                EXPECT_TRUE(grip->GripR.Settled()) << frameMs << " ms, frame " << i;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(frameMs));
        }
        EXPECT_TRUE(grip->SupportOn) << frameMs << " ms";
    }
}

// A seat measured after the arms were posed waits for the next solve, so the hand never leaves its hold for it.
TEST_F(AvatarGripTest, TheSupportHandStaysOnItsHoldWhileItsSeatIsMeasured) {
    HandGrip::Async = false;
    for (const ItemId item : {ItemId::Pistol, ItemId::Spear}) {
        Hold(item);
        for (int i = 0; i < 6; ++i) {
            Frame();
            const HoldResults& solved = stage.Hold->Results();
            ASSERT_TRUE(solved.SupportUsed);
            EXPECT_LT(Vector3::Distance(stage.Arms.Support()->Frame->Position(), solved.SupportTarget), 0.002f)
                << NameOf(item) << " " << i;
        }
    }
}

// A box, a bottle or a stone is held by its middle, which fills the fist: the hand closed 25-30 mm inside the box and
// the stone, beyond where the seat may move the palm. The item moves out of the fist until the palm rests on its side.
TEST_F(AvatarGripTest, AnItemThatFillsTheFistRestsAgainstThePalmInstead) {
    HandGrip::Async = false;
    const float blend = std::exchange(HandGrip::BlendTime, 0.0f);  // The fingers land on each answer at once.
    for (const ItemId item : {ItemId::MedKit, ItemId::Rock}) {
        Hold(item);
        Settle();
        // Until the fingers' weight has faded in whole: short of it, the bones still partly held the item before.
        for (int i = 0; i < 30; ++i) Frame();
        const GripMetrics::Result held = GripMetrics::Measure(&grip->Rig(false), &grip->MainTarget());
        ASSERT_TRUE(held.Valid) << NameOf(item);
        EXPECT_LT(held.Pen, 0.008f) << NameOf(item) << " " << held.ToString();
    }
    HandGrip::BlendTime = blend;
}

// A stone has no handle to turn in the fist: it lies against the palm, off the grip's axis, and turned about that
// axis, as far as the hand may turn a club, it swung 15-30 mm into the fingers or away from them. However far the hand
// had turned what it held before, the stone rests on the palm as its seat was measured, the fingers on it.
TEST_F(AvatarGripTest, AStoneRestsOnThePalmHoweverFarTheHandHadTurnedBefore) {
    HandGrip::Async = false;
    const float blend = std::exchange(HandGrip::BlendTime, 0.0f);
    for (const float before : {-40.0f, 0.0f, 40.0f}) {
        Hold(ItemId::Rock);
        Settle();
        // Frames as the game plays them, in which the hand turns on from where it was rather than snapping.
        for (int i = 0; i < 30; ++i) {
            if (i == 0) stage.Arms.Main()->GripTurn = before;
            grip->BeforeHold(0.0f, 1.0f / 60.0f);
            HandFrame::Dt = 1.0f / 60.0f;
            stage.Hold->Solve(stage.Standing(), false);
            grip->Update(GripState(), 1.0f / 60.0f);
        }
        const GripMetrics::Result held = GripMetrics::Measure(&grip->Rig(false), &grip->MainTarget());
        ASSERT_TRUE(held.Valid) << before;
        EXPECT_LT(held.Pen, 0.003f) << before << " " << held.ToString();
        EXPECT_LT(GripMetrics::WorstGap(held, grip->MainReq).Gap, 0.003f) << before << " " << held.ToString();
    }
    HandFrame::Dt = HandFrame::SnappingDt;
    HandGrip::BlendTime = blend;
}

// Raised before the chest, a bottle held by its middle came nearer the body with its whole seat than with none, and
// with the seat given up the palm sank into it. It keeps its seat wherever the body is.
TEST_F(AvatarGripTest, AnItemThatFillsTheFistKeepsItsSeatBesideTheBody) {
    HandGrip::Async = false;
    const float blend = std::exchange(HandGrip::BlendTime, 0.0f);
    Hold(ItemId::WaterBottle);
    Settle();
    AvatarBody& body = *stage.Hold->Body;
    grip->Body = &body;
    // A trunk beyond the item, as far out from the palm as the seat moves the item: the whole seat takes it deeper.
    const HandRig& rig = grip->Rig(false);
    Node* hips = stage.Figure.Bone(Platform::HumanBone::Hips);
    const Vector3 beyond = rig.Hand->Position() + rig.PalmNormalW() * 0.3f;
    AvatarBody::Capsule trunk{.BoneA = hips, .BoneB = hips, .Radius = 0.35f};
    trunk.LocalA = trunk.LocalB = hips->InverseTransformPoint(beyond);
    for (int i = 0; i < 40; ++i) {
        grip->BeforeHold(0.0f, 1.0f / 60.0f);
        stage.Pose(stage.Standing());
        body.Caps.push_back(trunk);
        body.RefreshCapsules();
        grip->Update(GripState(), 1.0f / 60.0f);
        body.Caps.pop_back();
        body.RefreshCapsules();
    }
    EXPECT_EQ(grip->MainSeatShare(), 1.0f);
    const GripMetrics::Result held = GripMetrics::Measure(&rig, &grip->MainTarget());
    ASSERT_TRUE(held.Valid);
    EXPECT_LT(held.Pen, 0.003f) << held.ToString();
    HandGrip::BlendTime = blend;
}

// A charge is drawn as its body, made as the first of its kind is shown; its fingers close on that, not on nothing.
TEST_F(AvatarGripTest, TheFingersCloseOnACharge) {
    HandGrip::Async = false;
    for (const ItemId item : {ItemId::Satchel, ItemId::BlastCharge}) {
        Hold(item);
        Settle();
        EXPECT_TRUE(grip->MainOn) << NameOf(item);
    }
}

// The front bar runs across the saw: slid towards the rear grip to reach, the second hand held air between the two
// handles, and unseated, a palm sat 7-11 mm inside its bar.
TEST_F(AvatarGripTest, AChainsawsHandsRestOnItsTwoHandles) {
    HandGrip::Async = false;
    const float blend = std::exchange(HandGrip::BlendTime, 0.0f);
    Hold(ItemId::Chainsaw);
    Settle();
    for (int i = 0; i < 60 && !grip->SupportOn; ++i) Frame();
    for (int i = 0; i < 30; ++i) Frame();  // The second hand's fingers fade in.
    const HoldSpec& spec = stage.Arms.HeldSpec;
    EXPECT_LT(Vector3::Distance(stage.Hold->Results().SupportLocal, spec.SupportPoint), 0.002f);
    ASSERT_TRUE(grip->SupportOn);
    for (const bool support : {false, true}) {
        const GripMetrics::Result held =
            GripMetrics::Measure(&grip->Rig(support), support ? &grip->SupportTarget() : &grip->MainTarget());
        ASSERT_TRUE(held.Valid);
        EXPECT_LT(held.Pen, 0.003f) << support << " " << held.ToString();
    }
    HandGrip::BlendTime = blend;
}

TEST_F(AvatarGripTest, WhileTheSeatIsMeasuredTheFingersWaitThenTheyGrip) {
    Hold(ItemId::Pistol);
    const float built = stage.Arms.Main()->Palm;
    EXPECT_FALSE(Frame());
    Settle();
    EXPECT_TRUE(grip->MainOn);
    EXPECT_LE(std::abs(grip->MainSeat), 0.022f);
    // The grip frame moved to the seat, never farther from the hand than it was built.
    EXPECT_LE(stage.Arms.Main()->Palm, built + 1e-5f);
}

TEST_F(AvatarGripTest, APickaxeRestsFurtherUpItsHaftAndSlidesBackInTheSwing) {
    HandGrip::Async = false;
    Hold(ItemId::Pickaxe);
    const Vector3 own = HoldSpec::For(ItemId::Pickaxe).Grip;
    grip->BeforeHold(0.0f, 1.0f / 60.0f);
    EXPECT_NEAR(grip->Slide, 0.035f, 1e-6f);
    EXPECT_NEAR(Vector3::Distance(stage.Arms.HeldSpec.Grip, own), 0.035f, 1e-5f);
    grip->BeforeHold(0.625f, 1.0f / 60.0f);
    EXPECT_EQ(grip->Slide, 0.0f);
    EXPECT_TRUE(Near(stage.Arms.HeldSpec.Grip, own));
}

// Every item a body holds, as it comes to rest in each hand that holds it: no finger lies in the thumb deeper than the
// flesh of the two gives, measured where the skin is. Taken as capsules whose round ends reach a girth past the tips, a
// finger in front of the thumb's tip read as up to 6.9 mm inside it (the heavy pistol's second hand); on the skin no
// hand lies more than 2.6 mm in.
TEST_F(AvatarGripTest, NoFingerLiesInsideTheThumbOnAnyItem) {
    constexpr float MostInside = 0.0035f;
    constexpr ItemId Items[] = {ItemId::Rock,     ItemId::Hatchet,      ItemId::StoneHatchet, ItemId::HeavyAxe,
                                ItemId::Pickaxe,  ItemId::StoneCrusher, ItemId::Hammer,       ItemId::Club,
                                ItemId::Machete,  ItemId::BoneKnife,    ItemId::Spear,        ItemId::IronSpear,
                                ItemId::Chainsaw, ItemId::Satchel,      ItemId::BlastCharge,  ItemId::Bandage,
                                ItemId::MedKit,   ItemId::WaterBottle,  ItemId::Pistol,       ItemId::HeavyPistol,
                                ItemId::FlareGun, ItemId::PipeShotgun,  ItemId::Smg,          ItemId::AssaultRifle,
                                ItemId::Rifle,    ItemId::MachineGun,   ItemId::Crossbow,     ItemId::Bow};
    for (const ItemId item : Items) {
        RestingHands(item);
        std::string row;
        for (const bool main : {true, false}) {
            if (!(main ? grip->MainOn : grip->SupportOn)) continue;
            HandPose pose(grip->Rig(stage.Arms.HeldSpec.LeftMain == main));
            pose.Capture();
            const float inside = FingersInTheThumb(pose);
            EXPECT_LE(inside, MostInside) << NameOf(item) << (main ? " main" : " support") << " hand";
            row += fmt::format(" {} {:.1f} mm", main ? "main" : "support", inside * 1000.0f);
        }
        RecordProperty(std::string(NameOf(item)), row);
    }
}

// Several bodies seat their palms at once on the worker pool, as a crowd does; the sanitizer watches. However long a
// busy machine or the sanitizer keeps the workers from the seats, they are waited for: only a seat that never ends
// fails.
TEST_F(AvatarGripTest, PalmSeatsOfManyBodiesRunInTheBackground) {
    std::vector<std::unique_ptr<HoldStage>> crowd;
    std::vector<std::unique_ptr<AvatarGrip>> grips;
    for (int i = 0; i < 4; ++i) {
        crowd.push_back(std::make_unique<HoldStage>());
        crowd.back()->Give(i % 2 == 0 ? ItemId::AssaultRifle : ItemId::Pistol);
        grips.push_back(std::make_unique<AvatarGrip>(crowd.back()->Figure, crowd.back()->Arms));
    }
    constexpr auto NeverEnds = std::chrono::minutes(2);
    const auto giveUp = std::chrono::steady_clock::now() + NeverEnds;
    int gripping = 0;
    while (gripping < 4 && std::chrono::steady_clock::now() < giveUp) {
        gripping = 0;
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            grips[i]->BeforeHold(0.0f, 1.0f / 60.0f);
            crowd[i]->Pose(crowd[i]->Standing());
            AvatarGrip::State st;
            st.Hold = crowd[i]->Arms.HeldSpec.Class;
            st.SupportUsed = crowd[i]->Hold->Results().SupportUsed;
            st.SupportAt = crowd[i]->Hold->Results().SupportTarget;
            st.Distance = 2.0f;
            grips[i]->Update(st, 1.0f / 60.0f);
            gripping += grips[i]->MainOn && !grips[i]->Measuring() ? 1 : 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(gripping, 4);
}

}  // namespace
}  // namespace OstrelKethra::Testing
