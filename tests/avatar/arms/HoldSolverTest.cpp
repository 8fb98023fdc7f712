#include "avatar/arms/AvatarHold.h"
#include "avatar/arms/BodyProbe.h"
#include "avatar/arms/HoldStage.h"
#include "avatar/arms/WeaponAfterPose.h"
#include "avatar/body/AvatarBody.h"
#include "platform/render/RenderStats.h"
#include "support/MathChecks.h"
#include "support/SceneTest.h"
#include "support/TestWorlds.h"
#include "weapons/bows/CrossbowParts.h"
#include "weapons/clips/ReloadClip.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

TEST(HoldRulesTest, GripFreedomSlideAndChest) {
    EXPECT_EQ(AvatarHold::GripFree(HoldClass::LongGun, false), 12.0f);
    EXPECT_EQ(AvatarHold::GripFree(HoldClass::LongGun, true), 45.0f);
    EXPECT_EQ(AvatarHold::GripFree(HoldClass::Bow, true), -1.0f);
    EXPECT_EQ(AvatarHold::GripFree(HoldClass::Spear, false), 90.0f);
    EXPECT_EQ(AvatarHold::GripFree(HoldClass::Item, false), 0.0f);

    HoldSpec spec;
    spec.SupportSlideMax = 0.3f;
    EXPECT_FLOAT_EQ(AvatarHold::MaxSlide(spec, 0.5f), 0.3f);
    EXPECT_FLOAT_EQ(AvatarHold::MaxSlide(spec, 0.2f), 0.12f);
    EXPECT_FLOAT_EQ(AvatarHold::MaxSlide(spec, 0.05f), 0.0f);
    spec.SupportSlide = 0.0f;
    EXPECT_FLOAT_EQ(AvatarHold::MaxSlide(spec, 0.5f), 0.0f);
    // Along a shaft the hand may slide towards the grip; off a bar across it, it would let go of the bar.
    spec.SupportSlide = -1.0f;
    spec.Class = HoldClass::TwoHandTool;
    spec.SupportPoint = {0.0f, 0.0f, 0.4f};
    spec.SupportAxis = Vector3::Forward;
    EXPECT_FLOAT_EQ(AvatarHold::MaxSlide(spec, 0.25f), 0.17f);
    spec.SupportPoint = {0.0f, 0.14f, 0.125f};
    spec.SupportAxis = Vector3::Right;
    EXPECT_FLOAT_EQ(AvatarHold::MaxSlide(spec, 0.19f), 0.0f);

    EXPECT_TRUE(Near(AvatarHold::ChestForward({0.2f, 1.4f, 0.0f}, {-0.2f, 1.4f, 0.0f}, {}), Vector3::Forward));
    // Shoulders one above the other leave only the facing.
    EXPECT_TRUE(Near(AvatarHold::ChestForward({0, 1.4f, 0}, {0, 1.2f, 0}, Quaternion::FromYaw(90)), Vector3::Right));
}

class HoldSolverTest : public SceneTest {
protected:
    HoldStage stage;
};

TEST_F(HoldSolverTest, TheFacingMayLeaveTheChestByFiftyDegreesAtTheHipAndSeventyAimed) {
    stage.Give(ItemId::Pistol);
    const Vector3 chest = AvatarHold::ChestForward(stage.Arms.RightHand->Upper->Position(),
                                                   stage.Arms.LeftHand->Upper->Position(), Quaternion::Identity);
    const float chestYaw = chest.Yaw();
    for (const auto& [aim, limit] : {std::pair{0.0f, 50.0f}, std::pair{1.0f, 70.0f}}) {
        HoldState st = stage.Standing(aim);
        st.Yaw = Quaternion::FromYaw(chestYaw + 80.0f);
        stage.Pose(st);
        EXPECT_NEAR(stage.Hold->Results().LastYawOffChest, 80.0f, 0.5f);
        if (aim > 0.5f) {
            const Vector3 shoulders =
                (stage.Arms.RightHand->Upper->Position() + stage.Arms.LeftHand->Upper->Position()) * 0.5f;
            const float placed = (stage.Hold->Results().MainTarget - shoulders).Flat().Yaw() - chestYaw;
            EXPECT_NEAR(placed, limit, 2.0f);
        }
    }
}

TEST_F(HoldSolverTest, AStowedRifleGoesOnTheBack) {
    stage.Give(ItemId::AssaultRifle);
    HoldState st = stage.Standing();
    st.Stow = 1.0f;
    stage.Figure.Evaluate(0.4f);
    const Vector3 shoulder = stage.Arms.RightHand->Upper->Position();
    stage.Pose(st);
    const Quaternion back = st.Yaw * Quaternion::Euler(-150.0f, 0.0f, -20.0f);
    const Vector3 origin = shoulder + st.Yaw * Vector3(0.02f, 0.12f, -0.08f);
    // Slung across the back, then moved only as far as it takes to leave the body.
    const HoldResults& solved = stage.Hold->Results();
    EXPECT_LE(Vector3::Distance(solved.MainTarget, origin + back * stage.Arms.HeldSpec.Grip), solved.Pushed + 0.01f);
    Node& rifle = *stage.Arms.HeldObject;
    const SharedHeldPoints points = AvatarBody::HeldPointsOf(&rifle, rifle.InstanceId());
    EXPECT_LT(stage.Hold->Body->Deepest(rifle.Position(), rifle.Rotation(), points->Points, BodyProbe::SkipBothArms),
              0.005f);
    EXPECT_LT(Vector3::Dot(solved.MainTarget - shoulder, st.Yaw * Vector3::Forward), 0.0f);
    // From a third of the way the support hand lets go.
    EXPECT_FALSE(stage.Hold->Results().SupportUsed);
}

// Through a reload or a rack the support hand never lets go, and reaches every goal of its clip: the magazine, the
// pouch, the action and the fore-end between them.
// A hand may slide back along a fore-end to reach it, but off a handle across the gun or upright it would close on air:
// the gun comes to that hand instead.
TEST_F(HoldSolverTest, ASupportHandStaysOnAHandleAcrossOrUpright) {
    for (const ItemId item : {ItemId::MachineGun, ItemId::RocketLauncher}) {
        stage.Give(item);
        for (const float aim : {0.0f, 1.0f}) {
            stage.Pose(stage.Standing(aim));
            const HoldResults& solved = stage.Hold->Results();
            EXPECT_TRUE(solved.SupportUsed) << NameOf(item) << " aim " << aim;
            EXPECT_LT(Vector3::Distance(solved.SupportLocal, stage.Arms.HeldSpec.SupportPoint), 0.002f)
                << NameOf(item) << " aim " << aim;
            EXPECT_LT(solved.SupportError, 0.01f) << NameOf(item) << " aim " << aim;
        }
    }
}

TEST_F(HoldSolverTest, TheSupportHandHoldsOnAndReachesItsGoalsThroughAReloadOrARack) {
    for (const ItemId item : {ItemId::AssaultRifle, ItemId::Rifle, ItemId::Pistol}) {
        stage.Give(item);
        const bool handgun = stage.Arms.HeldSpec.Class == HoldClass::Handgun;
        for (const ReloadClip& clip :
             {ReloadClip::For(WeaponModels::Get(item).Rig, handgun, true, 1), ReloadClip::Rack(item)}) {
            for (int step = 0; step <= 20; ++step) {
                HoldState st = stage.Standing();
                st.Reload = static_cast<float>(step) / 20.0f;
                st.Clip = &clip;
                stage.Pose(st);
                const HoldResults& solved = stage.Hold->Results();
                EXPECT_TRUE(solved.SupportUsed) << NameOf(item) << " " << st.Reload;
                EXPECT_LT(solved.SupportError, 0.01f)
                    << NameOf(item) << (clip.IsRack ? " rack " : " reload ") << st.Reload;
            }
        }
    }
}

TEST_F(HoldSolverTest, ANearWallTurnsTheMuzzleAway) {
    stage.Give(ItemId::AssaultRifle);
    stage.Pose(stage.Standing());
    const Vector3 free = stage.Arms.HeldObject->Forward();
    AvatarHold::CheckWall = 1.0f;
    stage.Pose(stage.Standing());
    EXPECT_NEAR(stage.Hold->Results().WallBlock, 0.26f, 0.005f);  // Smoothed over a sixtieth of a second.
    HoldState snap = stage.Standing();
    snap.Dt = 0.0f;
    stage.Pose(snap);
    AvatarHold::CheckWall = -1.0f;
    EXPECT_FLOAT_EQ(stage.Hold->Results().WallBlock, 1.0f);
    EXPECT_LT(stage.Arms.HeldObject->Forward().Y, free.Y - 0.3f);
}

// A rock's flank that a body walks up is ground underfoot, as a hillside is, and turns no item away; a rock too steep
// to walk, right ahead, is a wall. Up the steepest rock, every ray ahead met the flank within the item's length.
TEST_F(HoldSolverTest, ARockFlankUnderfootIsNoWallButARockTooSteepToWalkIs) {
    // The flank of a rock as wide as a hill, rising 1.3 m a metre under the body, and a boulder 0.6 m ahead, its side
    // far steeper than that at the chest's height.
    const Shared::SolidPtr boulder = Shared::Solid::Rock(Shared::SolidKind::Prop, 2, 0.0f, 1.6f, 1.0f, 0.0f, 2.5f);
    stage.Give(ItemId::AssaultRifle);
    for (const auto& [rock, isAWall] : {std::pair{Shared::RockFlank(1.3f), false}, std::pair{boulder, true}}) {
        Shared::BareWorld world(-5000.0f);
        world.Add(rock);
        stage.Hold->SetWorld(&world.World);
        HoldState snap = stage.Standing();
        snap.Dt = 0.0f;
        stage.Pose(snap);
        EXPECT_EQ(stage.Hold->Results().WallBlock > 0.0f, isAWall) << stage.Hold->Results().WallBlock;
    }
    stage.Hold->SetWorld(nullptr);
}

// A wall in the way turns a long item aside within a few frames, and the second hand turns with it: over 60 frames
// with the wall, then 60 without, the worst roll of the second forearm and of the main one, the furthest the second
// elbow moved in a frame beyond its wrist's move, in metres, and how high the item pointed at the end of the wall.
struct TurnedAway {
    float Roll = 0.0f;
    float MainRoll = 0.0f;
    float ElbowLeap = 0.0f;
    float Up = 0.0f;  // Of the item's forward.
};

TurnedAway TurnedAwayByAWall(HoldStage& stage, ItemId item) {
    // The game's character carries its forearms' roll on twist bones.
    stage.Arms.LeftHand->Twisted = stage.Arms.RightHand->Twisted = true;
    stage.Give(item);
    AvatarHold::CheckWall = 0.0f;
    stage.Pose(stage.Standing());
    const HandFrame& support = *stage.Arms.Support();
    const HandFrame& main = *stage.Arms.Main();
    TurnedAway worst;
    Vector3 elbow = support.Lower->Position(), wrist = support.Hand->Position();
    for (const float wall : {1.0f, 0.0f}) {
        AvatarHold::CheckWall = wall;
        for (int frame = 0; frame < 60; ++frame) {
            stage.PoseOver(stage.Standing(), 1.0f / 60.0f);
            float roll = 0.0f, bend = 0.0f;
            support.WristAngles(roll, bend);
            worst.Roll = std::max(worst.Roll, std::abs(roll));
            main.WristAngles(roll, bend);
            worst.MainRoll = std::max(worst.MainRoll, std::abs(roll));
            const float leap = Vector3::Distance(elbow, support.Lower->Position()) -
                               Vector3::Distance(wrist, support.Hand->Position());
            worst.ElbowLeap = std::max(worst.ElbowLeap, leap);
            elbow = support.Lower->Position();
            wrist = support.Hand->Position();
        }
        if (wall > 0.0f) worst.Up = stage.Arms.HeldObject->Forward().Y;
    }
    AvatarHold::CheckWall = -1.0f;
    return worst;
}

constexpr ItemId TurnedAwayItems[]{ItemId::Smg, ItemId::AssaultRifle, ItemId::Pistol, ItemId::Spear, ItemId::Pickaxe};

// Its elbow may have to come round to the other side of the arm to spare the forearm, but not by easing through the
// swings between, where the forearm would be wrung half round: a submachine gun walked past a trailer rolled it 179
// degrees.
TEST_F(HoldSolverTest, TheSecondHandsForearmIsNotWrungAsAWallTurnsTheItemAway) {
    for (const ItemId item : TurnedAwayItems)
        EXPECT_LE(TurnedAwayByAWall(stage, item).Roll, HandFrame::WrungRoll(true)) << NameOf(item);
}

// Nor does it leap there in a frame: swung straight across the arm, the submachine gun's second elbow moved 0.24 m in a
// frame beyond its wrist's move, the pickaxe's 0.21 and the assault rifle's 0.20.
TEST_F(HoldSolverTest, TheSecondElbowComesRoundOverFramesAsAWallTurnsTheItemAway) {
    constexpr float MostLeap = 0.08f;  // Metres beyond the wrist's move in a frame.
    for (const ItemId item : TurnedAwayItems)
        EXPECT_LE(TurnedAwayByAWall(stage, item).ElbowLeap, MostLeap) << NameOf(item);
}

// Turned muzzle-down as a gun is, the spear pointed its tip, and the thumb along it, down across the body, and the
// main forearm rolled nearly half round; it stands upright instead.
TEST_F(HoldSolverTest, ANearWallStandsTheSpearUprightWithoutWringingTheMainForearm) {
    const TurnedAway turned = TurnedAwayByAWall(stage, ItemId::Spear);
    EXPECT_GT(turned.Up, 0.95f);
    EXPECT_LE(turned.MainRoll, HandFrame::WrungRoll(true));
}

// A hand that takes a handle in its fist turns about it, and swings its elbow, to spare the forearm's roll, but never
// so far that the wrist folds back beyond its limit: the spear's hand at the hip bent 91 degrees.
TEST_F(HoldSolverTest, HandsOnAHandleKeepTheirWristsWithinTheLimit) {
    constexpr float Slack = 1.5f;  // Degrees the search's steps may leave over.
    for (const ItemId item : {ItemId::Spear, ItemId::IronSpear, ItemId::Pickaxe, ItemId::Hammer, ItemId::HeavyAxe,
                              ItemId::Hatchet, ItemId::Machete}) {
        stage.Give(item);
        for (const float aim : {0.0f, 1.0f}) {
            stage.Pose(stage.Standing(aim));
            for (const HandFrame* hand : {stage.Arms.Main(), stage.Arms.Support()}) {
                if (hand == stage.Arms.Support() && !stage.Hold->Results().SupportUsed) continue;
                float roll = 0.0f, bend = 0.0f;
                hand->WristAngles(roll, bend);
                EXPECT_LE(bend, HandFrame::MaxBend + Slack) << NameOf(item) << " aim " << aim << " left " << hand->Left;
            }
        }
    }
}

TEST_F(HoldSolverTest, ASpearThrustsOnlyAsFarAsTheArmReaches) {
    stage.Give(ItemId::Spear);
    stage.Pose(stage.Standing());
    const Vector3 rest = stage.Hold->Results().MainTarget;
    const Vector3 along = stage.Arms.HeldObject->Forward();
    HoldState st = stage.Standing();
    st.Thrust = 0.5f;
    stage.Pose(st);
    const float thrust = Vector3::Dot(stage.Hold->Results().MainTarget - rest, along);
    EXPECT_GT(thrust, 0.05f);
    EXPECT_LE(thrust, 0.42f + 0.01f);
    EXPECT_LT(stage.Hold->Results().MainError, 0.01f);
    // At its end the thrust is back at its base.
    st.Thrust = 1.0f;
    stage.Pose(st);
    EXPECT_TRUE(Near(stage.Hold->Results().MainTarget, rest, 0.001f));
}

TEST_F(HoldSolverTest, ACrossbowIsSpentUntilItsStringIsSpannedAgain) {
    stage.Give(ItemId::Crossbow);
    WeaponAfterPose pose(stage.Figure);
    Node* root = CrossbowParts::RootOf(stage.Arms.HeldObject);
    ASSERT_TRUE(root);
    const Node* bolt = CrossbowParts::Get(root)->Mag;
    bool spent = true;
    pose.CrossbowAfterPose(stage.Arms, {}, spent);
    EXPECT_FALSE(bolt->ActiveInHierarchy());

    const ReloadClip clip = ReloadClip::For(WeaponModels::Get(ItemId::Crossbow).Rig, false, true, 1);
    pose.CrossbowAfterPose(stage.Arms, {0.3f, &clip}, spent);
    EXPECT_TRUE(spent);
    pose.CrossbowAfterPose(stage.Arms, {0.5f, &clip}, spent);
    EXPECT_FALSE(spent);
    pose.CrossbowAfterPose(stage.Arms, {clip.Carry2.To, &clip}, spent);
    EXPECT_TRUE(bolt->ActiveInHierarchy());
}

TEST_F(HoldSolverTest, ARocketShowsUntilItIsShotAndComesBackInTheReload) {
    stage.Give(ItemId::RocketLauncher);
    WeaponAfterPose pose(stage.Figure);
    const Node* rocket = WeaponModels::FindPart(stage.Arms.HeldObject, "Mag");
    ASSERT_TRUE(rocket);
    int shots = 0;
    pose.AmmoAfterPose(stage.Arms, ItemId::RocketLauncher, {}, shots);
    EXPECT_TRUE(rocket->ActiveSelf());
    shots = 1;
    pose.AmmoAfterPose(stage.Arms, ItemId::RocketLauncher, {}, shots);
    EXPECT_FALSE(rocket->ActiveSelf());
    const ReloadClip clip = ReloadClip::For(WeaponModels::Get(ItemId::RocketLauncher).Rig, false, true, 1);
    pose.AmmoAfterPose(stage.Arms, ItemId::RocketLauncher, {clip.Hide.To - 0.01f, &clip}, shots);
    EXPECT_FALSE(rocket->ActiveSelf());
    pose.AmmoAfterPose(stage.Arms, ItemId::RocketLauncher, {clip.Hide.To, &clip}, shots);
    EXPECT_TRUE(rocket->ActiveSelf());
    // The reload's end refills the count.
    pose.AmmoAfterPose(stage.Arms, ItemId::RocketLauncher, {}, shots);
    EXPECT_EQ(shots, 0);
}

// A guard comes into sight with its gun in hand: the hold's first frame finds its room made when the body was built.
TEST_F(HoldSolverTest, TheFirstHoldAfterTheBuildAllocatesNothing) {
    for (const ItemId item : {ItemId::AssaultRifle, ItemId::Pistol}) {
        HoldStage fresh;
        fresh.Give(item);
        // The item's points come with its model, as the gear builds it.
        Node* holder = fresh.Arms.HeldObject;
        AvatarBody::HeldPointsOf(holder, static_cast<std::int64_t>(holder->InstanceId()),
                                 static_cast<std::int64_t>(item));
        fresh.Figure.Evaluate(0.4f);
        HandFrame::Dt = HandFrame::SnappingDt;
        const HoldState state = fresh.Standing();
        const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
        fresh.Hold->Solve(state, false);
        EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread() - before, 0) << static_cast<int>(item);
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
