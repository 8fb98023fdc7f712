#include "avatar/interact/AvatarInteraction.h"

#include "avatar/AvatarFixture.h"
#include "avatar/arms/HandFrame.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "support/Picture.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

// Bodies that no camera sees are not animated, and an unchanged pose is not posed again.
class InteractPosingTest : public AvatarTest {
protected:
    InteractPosingTest() { AddCamera({2.0f, 2.0f, -4.0f}, {0.0f, 1.0f, 0.5f}); }
};

InteractInfo Use(InteractMotion motion, Vector3 point, InteractHand hand = InteractHand::Right, int target = 0) {
    return {motion, hand, target, point.X, point.Y, point.Z};
}

InteractPlan PlanFor(const InteractInfo& info, Node* frame = nullptr) {
    return InteractPlan::Create(info, nullptr, frame, {}, 0.0f, 3);
}

struct Measures {
    int Grabs = 0;
    int Clearances = 0;
    float RightError = -2.0f;
    float LeftError = -2.0f;
    bool Planted = false;  // The feet were held in place at some frame.
};

// Plays a plan to its end, with the engine's frames, and counts what the checks hear of it.
Measures PlayOut(PlayerAvatar& avatar, const InteractPlan& plan, const std::function<void(int)>& drive) {
    Measures heard;
    const Subscription grabs =
        PlayerAvatar::GrabMeasured.Subscribe([&](const PlayerAvatar&, const InteractPlan&, float r, float l) {
            ++heard.Grabs;
            heard.RightError = r;
            heard.LeftError = l;
        });
    const Subscription clearances = PlayerAvatar::ClearanceMeasured.Subscribe(
        [&](const PlayerAvatar&, const InteractPlan&, float, float) { ++heard.Clearances; });
    avatar.OnInteract(plan);
    for (int frame = 0; frame < 400 && avatar.Interaction().Plan(); ++frame) {
        drive(1);
        heard.Planted |= avatar.Interaction().Feet().LegWeight() > 0.99f;
    }
    return heard;
}

TEST_F(InteractPosingTest, AGrabIsMeasuredOnceForFullBodyPlansAndNeverForSimpleOnes) {
    const Shared::BareWorld flat;
    PlayerAvatar& avatar = Spawn();
    avatar.SetWorld(&flat.World);
    Drive(30, Frame, true);
    const auto drive = [this](int frames) { Drive(frames, Frame, true); };

    const Measures heavy =
        PlayOut(avatar, PlanFor(Use(InteractMotion::PickUpHeavy, {0.0f, 0.2f, 0.6f}, InteractHand::Both)), drive);
    EXPECT_EQ(heavy.Grabs, 1);
    EXPECT_EQ(heavy.Clearances, 1);
    EXPECT_GE(heavy.RightError, 0.0f);
    EXPECT_GE(heavy.LeftError, 0.0f);
    EXPECT_LT(heavy.RightError, 0.1f);  // The body came down to the sack: the hands are on it.
    EXPECT_EQ(avatar.Interaction().GrabMotion, InteractMotion::PickUpHeavy);
    EXPECT_TRUE(heavy.Planted);

    const Measures one = PlayOut(avatar, PlanFor(Use(InteractMotion::PickUp, {0.2f, 0.05f, 0.5f})), drive);
    EXPECT_EQ(one.Grabs, 1);
    EXPECT_GE(one.RightError, 0.0f);
    EXPECT_EQ(one.LeftError, -1.0f);
    EXPECT_EQ(avatar.Interaction().Grabs, 2);
    // After the plan the planted legs ease back to the animation at 4 a second.
    const InteractFeet& feet = avatar.Interaction().Feet();
    ASSERT_TRUE(feet.LegsOwned());
    const float weight = feet.LegWeight();
    Drive(6, Frame, true);
    EXPECT_NEAR(feet.LegWeight(), Max(weight - 0.4f, 0.0f), 0.02f);
    Drive(30, Frame, true);
    EXPECT_FALSE(feet.LegsOwned());

    for (const InteractMotion motion : {InteractMotion::SackNudge, InteractMotion::Rummage}) {
        const Measures none = PlayOut(avatar, PlanFor(Use(motion, {0.0f, 0.4f, 0.6f})), drive);
        EXPECT_EQ(none.Grabs, 0) << static_cast<int>(motion);
    }
    Drive(30, Frame, true);
    EXPECT_FALSE(avatar.Interaction().Feet().LegsOwned());
}

// A hand's grip frame runs its +Y toward the thumb, as a pick-up's hand reaches down with its thumb turned inward.
TEST_F(InteractPosingTest, TheFreeHandOfAPickUpRestsOnItsKneePalmDown) {
    const Shared::BareWorld flat;
    PlayerAvatar& avatar = Spawn();
    avatar.SetWorld(&flat.World);
    Drive(30, Frame, true);
    const InteractPlan plan = PlanFor(Use(InteractMotion::PickUp, {-0.7f, 0.05f, 0.4f}, InteractHand::Left));
    avatar.OnInteract(plan);
    while (avatar.Interaction().Plan() && avatar.Interaction().Plan()->T < plan.Grab) Drive(1, Frame, true);
    const BodyFrame body = avatar.Interaction().PlanFrame();
    const Node& hand = *avatar.Arms().RightHand->Frame;
    EXPECT_LT(Vector3::Distance(hand.Position(), avatar.Rig().ShinR->Position()), 0.15f);
    EXPECT_LT(Vector3::Dot(hand.Rotation() * Vector3::Up, body.Right), -0.5f);  // Thumb inward.
}

TEST_F(InteractPosingTest, APlanIsIgnoredWhileSwimmingAndEndsWhenTheBodySitsDown) {
    PlayerAvatar& avatar = Spawn();
    Body.Swimming = true;
    Drive(10, Frame, true);
    avatar.OnInteract(PlanFor(Use(InteractMotion::PickUp, {0.2f, 0.05f, 0.5f})));
    EXPECT_FALSE(avatar.Interaction().Plan());

    Body.Swimming = false;
    Drive(60, Frame, true);
    avatar.OnInteract(PlanFor(Use(InteractMotion::PickUp, {0.2f, 0.05f, 0.5f})));
    ASSERT_TRUE(avatar.Interaction().Plan());
    Node* seat = Node::Create("Seat");
    DriveSeated(*seat, 0, 1);
    EXPECT_FALSE(avatar.Interaction().Plan());
}

TEST_F(InteractPosingTest, TheBodyTakesNoPartFromARun) {
    PlayerAvatar& avatar = Spawn();
    for (int i = 0; i < 60; ++i) {
        Body.Z += 2.0f * Frame;
        Drive(1, Frame, true);
    }
    EXPECT_EQ(avatar.Interaction().PlanBodyShare(), 0.0f);
    Drive(90, Frame, true);
    EXPECT_EQ(avatar.Interaction().PlanBodyShare(), 1.0f);
}

// How far a bone has turned about the vertical since it stood at `rest`.
float YawSince(const Node& bone, Quaternion rest) {
    const Vector3 turned = (bone.Rotation() * rest.Inverse()) * Vector3::Forward;
    return Vector3::SignedAngle(Vector3::Forward, turned.Flat(), Vector3::Up);
}

TEST_F(InteractPosingTest, ASimplePlanTurnsOnlyTheSpineAndLessThanAPickUp) {
    const Shared::BareWorld flat;
    PlayerAvatar& avatar = Spawn();
    avatar.SetWorld(&flat.World);
    Drive(30, Frame, true);
    const AvatarRig& rig = avatar.Rig();
    const Quaternion restHips = rig.Hips->Rotation();
    const Quaternion restSpine = rig.Spine->Rotation();
    const Quaternion restChest = rig.Chest->Rotation();
    // The most that the hips, the spine and the chest turn toward a target 90 degrees to the right. The upper chest
    // is left out: the head's look toward the target drags it further.
    const auto turns = [&](InteractMotion motion) {
        avatar.OnInteract(PlanFor(Use(motion, {1.2f, 0.9f, 0.0f})));
        std::array<float, 3> most{};
        for (int i = 0; i < 20; ++i) {
            Drive(1, Frame, true);
            most[0] = Max(most[0], YawSince(*rig.Hips, restHips));
            most[1] = Max(most[1], YawSince(*rig.Spine, restSpine));
            most[2] = Max(most[2], YawSince(*rig.Chest, restChest));
        }
        avatar.Interaction().EndPlan();
        Drive(60, Frame, true);
        return most;
    };
    // A door's whole 25 degrees fall to the spine, chest and upper chest; a pick-up's 60 start at the hips.
    const std::array<float, 3> door = turns(InteractMotion::Rummage);
    const std::array<float, 3> pick = turns(InteractMotion::PickUp);
    EXPECT_NEAR(door[0], 0.0f, 0.5f);
    EXPECT_NEAR(door[1], 25.0f * 0.25f / 0.65f, 1.0f);
    EXPECT_NEAR(door[2], 25.0f * 0.47f / 0.65f, 1.5f);
    EXPECT_NEAR(pick[0], 21.0f, 0.5f);
    EXPECT_NEAR(pick[1], 21.0f + 15.0f, 1.0f);
    EXPECT_NEAR(pick[2], 21.0f + 15.0f + 13.2f, 1.5f);
}

TEST_F(InteractPosingTest, ClearanceIsMeasuredFromAboveTheHeadAndSkipsTheDoorsOwnSolids) {
    Shared::BareWorld world;
    PlayerAvatar& avatar = Spawn();
    avatar.SetWorld(&world.World);
    Drive(30, Frame, true);
    const InteractFeet& feet = avatar.Interaction().Feet();
    const Vector3 probe = avatar.Rig().Head->Position() + Vector3::Up * (0.08f * avatar.Scale());

    const InteractPlan pickUp = PlanFor(Use(InteractMotion::PickUp, {0.2f, 0.05f, 0.5f}));
    EXPECT_EQ(feet.Clearance(pickUp, probe), InteractFeet::NothingNear);
    const float ceiling = avatar.Rig().Head->Position().Y + 0.3f;
    world.AddBox({-1.0f, 1.0f, ceiling, ceiling + 0.2f, -1.0f, 1.0f});
    EXPECT_NEAR(feet.Clearance(pickUp, probe), 0.3f - 0.08f * avatar.Scale(), 1e-4f);

    // A keypad's own door is no obstacle, even without the door's frame.
    world.Add(Solid::Box(SolidKind::Structure, 42, -0.6f, 0.6f, 0.0f, 2.2f, 0.4f, 0.5f));
    const Vector3 chest = avatar.Rig().Chest->Position();
    const InteractPlan keypad = PlanFor(Use(InteractMotion::Keypad, {0.0f, 1.4f, 0.4f}, InteractHand::Right, 42));
    EXPECT_NEAR(feet.Clearance(keypad, chest), ceiling - chest.Y, 1e-3f);
    EXPECT_NEAR(feet.Clearance(pickUp, chest), 0.4f - chest.Z, 1e-3f);
}

using InteractPictures = AvatarFixture<RenderTest>;

// The red mark is the thing used, at the interaction's point. A heavy load is as wide as the plan spreads the hands, so
// that they are seen to hold its sides.
TEST_F(InteractPictures, EachKindOfPlanAtItsContact) {
    if (!PicturesWanted()) GTEST_SKIP();
    const Shared::BareWorld flat;
    AddCamera({2.0f, 2.0f, -4.0f}, {0.0f, 1.0f, 0.5f});
    ContactSheet sheet(3);
    const MaterialPtr thing = Material::Create("OstrelLit");
    thing->SetColor("_BaseColor", {0.9f, 0.2f, 0.1f});
    Node* stage = Node::Create("Stage");
    const auto mark = [&](Vector3 at, Vector3 size) {
        Node* cube = MeshRenderer::Create("Target", stage, Primitives::Cube(), thing)->GetNode();
        cube->SetPosition(at);
        cube->SetLocalScale(size);
    };
    const auto take = [&](std::string label, const InteractInfo& info, float share) {
        stage->DestroyChildren();
        PlayerAvatar& avatar = Spawn(1, CharacterLibrary::DefaultPlayerLook, stage);
        avatar.SetWorld(&flat.World);
        Drive(30, Frame, true);
        const InteractPlan plan = PlanFor(info);
        const Vector3 point{info.X, info.Y, info.Z};
        if (plan.Shape == InteractPlan::Contact::Heavy) {
            constexpr float Palm = 0.02f;       // From a hand's grip frame to the surface it holds.
            constexpr float OverPoint = 0.02f;  // From the point the hands take to the load's top.
            constexpr float Depth = 0.24f;      // Of the load, front to back.
            const Vector3 right = plan.PointW(true), left = plan.PointW(false);
            const float top = point.Y + OverPoint;
            mark({point.X, top / 2.0f, point.Z}, {Vector3::Distance(right, left) - 2.0f * Palm, top, Depth});
        } else {
            mark(point, Vector3::One * 0.08f);
        }
        avatar.OnInteract(plan);
        while (avatar.Interaction().Plan() && avatar.Interaction().Plan()->T < plan.Grab * share) Drive(1, Frame, true);
        sheet.Add(std::move(label), Photograph(*stage, {.Width = 360, .Height = 420, .Yaw = 240.0f, .Ground = true}));
    };
    take("pick-up, at the grab", Use(InteractMotion::PickUp, {0.25f, 0.05f, 0.55f}), 1.0f);
    take("heavy pick-up, at the grab", Use(InteractMotion::PickUpHeavy, {0.0f, 0.25f, 0.6f}, InteractHand::Both), 1.0f);
    take("pick-up to the left, reaching", Use(InteractMotion::PickUp, {-0.7f, 0.05f, 0.4f}, InteractHand::Left), 0.7f);
    take("lid", Use(InteractMotion::LidOpen, {0.15f, 0.95f, 0.45f}), 1.0f);  // A simple reach: within the arm.
    take("keypad", Use(InteractMotion::Keypad, {0.1f, 1.4f, 0.5f}), 1.0f);
    take("sack nudge, half way", Use(InteractMotion::SackNudge, {0.15f, 0.0f, 0.6f}), 1.0f);
    sheet.Save("interaction_poses");
}

}  // namespace
}  // namespace OstrelKethra::Testing
