/*
 * Builds interaction plans from a motion, a point, an optional structure with its frame node, and
 * the body's place and yaw, then checks where the hands go, when, and how far the body moves.
 * Create sets the contact and the timings, and Press can move the release and the end later. A
 * plan's clock moves by Tick, so the tests set a moment first and then read the hand, look or body
 * at it. SolveBody comes before any check of the approach, drop or lean it works out.
 */
#include "avatar/interact/InteractPlan.h"

#include <gtest/gtest.h>

#include "shared/world/building/Structure.h"
#include "shared/world/collision/Solid.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using InteractPlanTest = SceneTest;
using Contact = InteractPlan::Contact;

constexpr float Near = 1e-4f;

// The target id is fixed at 7, the same id that the heavy load's solid carries below.
InteractInfo Use(InteractMotion motion, Vector3 point, InteractHand hand = InteractHand::Right) {
    return {motion, hand, 7, point.X, point.Y, point.Z};
}

// The tolerance holds for each axis by itself, not for the distance between the points.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = Near) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

// Tick takes a step, not a moment, so the plan's present time is subtracted. An earlier moment
// gives a negative step and winds the plan back, which the keypad test uses.
void TickTo(InteractPlan& plan, float t) {
    plan.Tick(t - plan.T);
}

TEST_F(InteractPlanTest, ADoorPullHooksTheHandleOnTheBodysSideOfTheLeaf) {
    Structure door;
    door.Kind = StructureKind::Door;
    Node* leaf = Node::Create("Leaf");
    const InteractInfo info = Use(InteractMotion::DoorPull, {0.48f, 1.0f, -0.1f});
    InteractPlan plan = InteractPlan::Create(info, &door, leaf, {0.3f, 0.0f, -0.8f}, 0.0f, 0);
    EXPECT_EQ(plan.Shape, Contact::Hook);
    EXPECT_EQ(plan.Space.Get(), leaf);
    // The body stands at z -0.8, so the contact's normal points back toward it. The hook sits 5 mm
    // under the given point and 5 mm further from the body: y 1.0 becomes 0.995 and z -0.1 becomes
    // -0.095.
    ExpectNear(plan.PointW(true), {0.48f, 0.995f, -0.095f});
    ExpectNear(plan.NormalW(), Vector3::Back);
    EXPECT_EQ(plan.Grab, 0.2f);
    EXPECT_EQ(plan.Release, 0.26f);
    EXPECT_EQ(plan.End, 0.45f);
    EXPECT_EQ(plan.SwingStart, 0.2f);
    EXPECT_EQ(plan.SwingLen, 0.3f);
    EXPECT_TRUE(plan.Simple());

    // The contact follows the leaf as it swings.
    leaf->SetPosition({1.0f, 0.0f, 0.0f});
    // The contact is kept in the leaf's space: moving the leaf by 1 m takes x from 0.48 to 1.48
    // with no new plan.
    ExpectNear(plan.PointW(true), {1.48f, 0.995f, -0.095f});
    // A plan outlasts its End: that is 0.45 here and the swing is over at 0.2 + 0.3 = 0.5, yet the
    // plan is done only at about 0.8.
    TickTo(plan, 0.79f);
    EXPECT_FALSE(plan.Done());
    TickTo(plan, 0.81f);
    EXPECT_TRUE(plan.Done());
}

TEST_F(InteractPlanTest, TheContactShapeFollowsTheDoorKindAndMotion) {
    struct Case {
        StructureKind Kind;
        InteractMotion Motion;
        Contact Shape;
    };
    // Neither the kind nor the motion settles the shape alone. An armoured door gives a bar when
    // pushed but a palm when shoved, and a keypad gives a pointing finger on a plain door.
    const Case cases[] = {
        {StructureKind::ArmoredDoor, InteractMotion::DoorPush, Contact::Bar},
        {StructureKind::MetalDoor, InteractMotion::DoorLocked, Contact::Lever},
        {StructureKind::Door, InteractMotion::DoorShutPush, Contact::Palm},
        {StructureKind::ArmoredDoor, InteractMotion::DoorShutPush, Contact::Bar},
        {StructureKind::Door, InteractMotion::Keypad, Contact::Point},
        {StructureKind::ArmoredDoor, InteractMotion::DoorShove, Contact::Palm},
    };
    Node* leaf = Node::Create("Leaf");
    for (const Case& c : cases) {
        Structure door;
        door.Kind = c.Kind;
        const InteractPlan plan = InteractPlan::Create(Use(c.Motion, {}), &door, leaf, {0, 0, 1}, 180.0f, 0);
        EXPECT_EQ(plan.Shape, c.Shape) << static_cast<int>(c.Kind) << " " << static_cast<int>(c.Motion);
    }

    // A door motion with no frame falls back to an open hand at the point, in the world.
    Structure door;
    // The structure is still passed here; the missing frame alone brings the fallback.
    const InteractPlan loose = InteractPlan::Create(Use(InteractMotion::DoorPush, {1, 1, 1}), &door, nullptr, {}, 0, 0);
    EXPECT_EQ(loose.Shape, Contact::Open);
    EXPECT_FALSE(loose.Space.Get());
}

TEST_F(InteractPlanTest, AGarageKeypadPutsTheFingerOnItsOwnKeypadPoint) {
    Structure door;
    door.Kind = StructureKind::GarageDoor;
    Node* leaf = Node::Create("Leaf");
    const InteractPlan plan =
        InteractPlan::Create(Use(InteractMotion::Keypad, {}), &door, leaf, {0.0f, 0.0f, 1.0f}, 180.0f, 0);
    // The interaction's own point is the origin, so this place comes from the garage door's
    // keypad. The body stands at z 1, and the finger is on that side of the leaf, at z 0.13.
    ExpectNear(plan.PointW(true), {1.4f, 1.45f, 0.13f});
    EXPECT_EQ(plan.Grab, 0.25f);
    EXPECT_EQ(plan.End, 1.5f);
}

TEST_F(InteractPlanTest, AFarPickUpWaitsLongerForItsReach) {
    const struct {
        // Only the reach grows with distance: release follows the grab by 0.5 and the end follows
        // the release by 0.4 in each case, as in 0.73, 1.23, 1.63. At 0.7 m and nearer the grab
        // stays at 0.55.
        float Distance;
        float Grab, Release, End;
    } cases[] = {{1.9f, 0.73f, 1.23f, 1.63f}, {0.7f, 0.55f, 1.05f, 1.45f}, {0.3f, 0.55f, 1.05f, 1.45f}};
    for (const auto& c : cases) {
        const InteractPlan plan =
            InteractPlan::Create(Use(InteractMotion::PickUp, {0, 0, c.Distance}), nullptr, nullptr, {}, 0, 0);
        EXPECT_NEAR(plan.Grab, c.Grab, Near) << c.Distance;
        EXPECT_NEAR(plan.Release, c.Release, Near);
        EXPECT_NEAR(plan.End, c.End, Near);
        EXPECT_EQ(plan.Shape, Contact::Pinch);
        EXPECT_FALSE(plan.Simple());
    }
}

TEST_F(InteractPlanTest, AHeavyLoadIsGrippedAtItsSidesBelowThePoint) {
    Structure box;
    // The box spans 0.1 m in x and is 0.5 m high. Each hand goes 0.03 m outside its side, at 0.05
    // + 0.03 = 0.08, and 0.05 m under the top, at 0.45.
    box.Solid = Solid::Box(SolidKind::Structure, 7, -0.05f, 0.05f, 0.0f, 0.5f, 0.9f, 1.1f);
    Node* frame = Node::Create("Box");
    const InteractPlan plan = InteractPlan::Create(Use(InteractMotion::PickUpHeavy, {0, 0.5f, 1}, InteractHand::Both),
                                                   &box, frame, {}, 0.0f, 0);
    EXPECT_EQ(plan.Shape, Contact::Heavy);
    // A frame was passed, but a heavy load's contact stays in the world and does not follow it.
    EXPECT_FALSE(plan.Space.Get());
    ExpectNear(plan.PointW(true), {0.08f, 0.45f, 1.0f});
    ExpectNear(plan.PointW(false), {-0.08f, 0.45f, 1.0f});
    // The look goes midway between the two hands.
    ExpectNear(plan.LookPoint(), {0.0f, 0.45f, 1.0f});
}

TEST_F(InteractPlanTest, KeypadPressesKeepTheFingerOnTheKeysAndClampTheDigit) {
    Structure door;
    Node* leaf = Node::Create("Leaf");
    InteractPlan plan = InteractPlan::Create(Use(InteractMotion::Keypad, {}), &door, leaf, {0, 0, 1}, 180.0f, 0);
    TickTo(plan, 0.5f);
    plan.Press(12);
    TickTo(plan, 0.8f);
    plan.Press(-3);
    // The later press, at 0.8, sets both times: 0.8 + 0.55 = 1.35 for the release, and the end
    // 0.42 after it. The press wound back to 0.5 would ask for 1.05, which is earlier and so
    // changes nothing.
    EXPECT_NEAR(plan.Release, 1.35f, Near);
    EXPECT_NEAR(plan.End, 1.77f, Near);
    // A press while the release is already later changes neither.
    TickTo(plan, 0.5f);
    plan.Press(4);
    EXPECT_NEAR(plan.Release, 1.35f, Near);

    // Digit 0 lies under the block, 1 up and left, 9 down and right.
    ExpectNear(InteractPlan::Key(0, Vector3::Up, Vector3::Right), {0, -0.042f, 0});
    ExpectNear(InteractPlan::Key(1, Vector3::Up, Vector3::Right), {-0.026f, 0.042f, 0});
    ExpectNear(InteractPlan::Key(9, Vector3::Up, Vector3::Right), {0.026f, -0.014f, 0});
    // A digit off the pad falls on the middle key, 5.
    ExpectNear(InteractPlan::Key(-1, Vector3::Up, Vector3::Right), InteractPlan::Key(5, Vector3::Up, Vector3::Right));
}

TEST_F(InteractPlanTest, AnIdleKeypadTapsFourDigitsOfTheSeed) {
    Structure door;
    Node* leaf = Node::Create("Leaf");
    // The body faces back along z, so its right is the world's left; the keys must be laid out
    // along that same axis to be matched below.
    const BodyFrame body{{0.0f, 0.0f, 1.0f}, Vector3::Back, Vector3::Left, 1.0f};
    const auto tapped = [&](int seed) {
        InteractPlan plan = InteractPlan::Create(Use(InteractMotion::Keypad, {}), &door, leaf, {0, 0, 1}, 180.0f, seed);
        std::vector<int> digits;
        for (int step = 0; step < 4; ++step) {
            // The middle of each press, where the finger is on its key.
            TickTo(plan, plan.Grab - 0.182f + 0.28f * static_cast<float>(step) + 0.28f * 0.65f);
            const Vector3 offset = plan.Act(true, body, plan.PointW(true), plan.NormalW(), plan.T);
            int nearest = -1;
            for (int digit = 0; digit <= 9; ++digit) {
                const Vector3 key = InteractPlan::Key(digit, Vector3::Up, body.Right);
                // The press moves the finger along z, so z is left out. Neighbouring keys are at
                // least 0.026 apart, so a 1 mm limit can match only one; with no match the digit
                // stays -1.
                if (Vector3::Distance((offset - key).WithZ(0.0f), {}) < 1e-3f) nearest = digit;
            }
            digits.push_back(nearest);
        }
        return digits;
    };
    // The digits are taken from the lowest up: 4071 gives 1, 7, 0, 4.
    EXPECT_EQ(tapped(4071), (std::vector<int>{1, 7, 0, 4}));
    // In C++ the remainder of a negative number is negative or zero, so -4071 gives -1, -7, 0, -4.
    // The negative ones fall on key 5, and 0 stays 0.
    EXPECT_EQ(tapped(-4071), (std::vector<int>{5, 5, 0, 5}));
}

TEST_F(InteractPlanTest, TheHandHoversThenArrivesAtTheMomentOfContactAndBacksOffAfter) {
    InteractPlan plan = InteractPlan::Create(Use(InteractMotion::PickUp, {0, 0, 0.5f}), nullptr, nullptr, {}, 0, 0);
    ASSERT_NEAR(plan.Grab, 0.55f, Near);
    const BodyFrame body{};
    const Vector3 shoulder{0.2f, 1.4f, 0.0f};
    // The hand waits 0.1 m straight above the contact before it comes down.
    const Vector3 hover = plan.PointW(true) + Vector3::Up * (0.075f + 0.025f);
    TickTo(plan, 0.30f);
    ExpectNear(plan.Hand(true, body, shoulder).Position, hover);
    // 0.4675 is 85% of the 0.55 grab time: the hand has its full weight before it touches.
    TickTo(plan, 0.4675f);
    EXPECT_NEAR(plan.Hand(true, body, shoulder).Weight, 1.0f, Near);
    TickTo(plan, 0.55f);
    ExpectNear(plan.Hand(true, body, shoulder).Position, plan.PointW(true));
    EXPECT_FALSE(plan.Hand(false, body, shoulder).Active);

    TickTo(plan, plan.Release);
    const Vector3 letGo = plan.Hand(true, body, shoulder).Position;
    TickTo(plan, plan.End);
    const InteractHandGoal last = plan.Hand(true, body, shoulder);
    EXPECT_NEAR(last.Weight, 0.0f, Near);
    // The hand rises 6 cm from where it let go while its weight fades to nothing.
    ExpectNear(last.Position, letGo + Vector3::Up * 0.06f);
}

TEST_F(InteractPlanTest, LookWeightAndHandSides) {
    InteractPlan plan = InteractPlan::Create(Use(InteractMotion::PickUp, {0, 0, 0.5f}), nullptr, nullptr, {}, 0, 0);
    EXPECT_EQ(plan.LookWeight(), 0.0f);
    TickTo(plan, 0.25f);
    EXPECT_NEAR(plan.LookWeight(), 1.0f, Near);
    TickTo(plan, plan.Release + 0.4f);
    EXPECT_NEAR(plan.LookWeight(), 0.0f, Near);

    // Turned by 90 degrees, the frame's own right lies along the world's back, so Back gives 1 and
    // Forward gives -1. Right is square to that axis, and there the right hand still counts as 1.
    Node* frame = Node::Create("Frame", nullptr, {}, Quaternion::FromYaw(90.0f));
    EXPECT_EQ(InteractPlan::HandSide(*frame, Vector3::Right, true), 1.0f);
    EXPECT_EQ(InteractPlan::HandSide(*frame, Vector3::Right, false), -1.0f);
    EXPECT_EQ(InteractPlan::HandSide(*frame, Vector3::Back, true), 1.0f);
    EXPECT_EQ(InteractPlan::HandSide(*frame, Vector3::Forward, true), -1.0f);
}

TEST_F(InteractPlanTest, TheBodyStepsInOnlyAsFarAsTheArmNeeds) {
    const BodyFrame body{};
    const struct {
        InteractMotion Motion;
        float Distance;
        float Approach;
    } cases[] = {{InteractMotion::PickUp, 0.4f, 0.0f},
                 {InteractMotion::PickUp, 1.5f, 0.8f},
                 {InteractMotion::PickUp, 1.1f, 1.1f - 0.452f},
                 {InteractMotion::SackNudge, 1.5f, 0.0f}};
    for (const auto& c : cases) {
        InteractPlan plan = InteractPlan::Create(Use(c.Motion, {0, 0, c.Distance}), nullptr, nullptr, {}, 0, 0);
        plan.SolveBody(body, 0.95f, 1.45f, 0.62f);
        EXPECT_NEAR(plan.Approach, c.Approach, Near) << c.Distance;
        ExpectNear(plan.ApproachV, Vector3::Forward * c.Approach);
    }
}

TEST_F(InteractPlanTest, ALowTargetMakesTheBodyCrouchAndAShoulderHighOneDoesNot) {
    const BodyFrame body{};
    InteractPlan low = InteractPlan::Create(Use(InteractMotion::PickUp, {0, 0, 0.45f}), nullptr, nullptr, {}, 0, 0);
    low.SolveBody(body, 0.95f, 1.45f, 0.62f);
    EXPECT_GT(low.Drop, 0.1f);
    EXPECT_GT(low.Lean, 0.0f);
    // The crouch is capped at 0.38; the tolerance only allows for rounding.
    EXPECT_LE(low.Drop, 0.38f + Near);

    InteractPlan high = InteractPlan::Create(Use(InteractMotion::PickUp, {0, 1.45f, 0.5f}), nullptr, nullptr, {}, 0, 0);
    high.SolveBody(body, 0.95f, 1.45f, 0.62f);
    EXPECT_EQ(high.Drop, 0.0f);
    EXPECT_EQ(high.Lean, 0.0f);
}

TEST_F(InteractPlanTest, TheBodyStraightensAfterTheGrip) {
    InteractPlan heavy = InteractPlan::Create(Use(InteractMotion::PickUpHeavy, {0, 0, 0.5f}, InteractHand::Both),
                                              nullptr, nullptr, {}, 0, 0);
    heavy.SolveBody(BodyFrame{}, 0.95f, 1.45f, 0.62f);
    // Without a crouch to begin with, the zero drop after the grip would prove nothing.
    ASSERT_GT(heavy.Drop, 0.0f);
    TickTo(heavy, heavy.Grab + 0.77f);
    EXPECT_NEAR(heavy.Body().Drop, 0.0f, Near);
    EXPECT_NEAR(heavy.Body().Lean, 0.0f, Near);

    InteractPlan light = InteractPlan::Create(Use(InteractMotion::PickUp, {0, 0, 0.5f}), nullptr, nullptr, {}, 0, 0);
    light.SolveBody(BodyFrame{}, 0.95f, 1.45f, 0.62f);
    TickTo(light, light.Grab + 0.56f);
    // A one-handed pick-up straightens its legs first: 0.56 after the grab the drop is gone, but
    // 15% of the lean remains.
    EXPECT_NEAR(light.Body().Lean, 0.15f * light.Lean, Near);
    EXPECT_EQ(light.Body().Drop, 0.0f);

    const InteractPlan door =
        InteractPlan::Create(Use(InteractMotion::DoorPush, {0, 1, 0.5f}), nullptr, nullptr, {}, 0, 0);
    EXPECT_EQ(door.Body().Weight, 0.0f);
}

}  // namespace
}  // namespace OstrelKethra::Testing
