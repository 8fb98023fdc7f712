/*
 * Poses a spawned character through its animator and checks where the bones end up: feet against
 * the ground, legs against each other, hands at the moment of a blow, bodies after a fall. These
 * tests go through Play, which restarts a state at a chosen phase with no time passing, and then
 * read bones through At; where movement over time matters, they step the animator by seconds after
 * that. The first two tests pose nothing and instead read the controller's own layers, clips and
 * rotation keys.
 */
#include <algorithm>
#include <cmath>

#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

class CharacterMotion : public SceneTest {
protected:
    // Leaves the pose on the bones at once: the zero-second Evaluate applies what was set without
    // moving the state on. The parameters are written on each call, so a call without a velocity
    // clears what the last case left. The phase is a share of the state, so 0 is its start and 1
    // its end.
    void Play(int layer, std::string_view state, float phase = 0.0f, Vector2 velocity = {}) {
        Figure.SetFloat(AnimatorHash("MoveX"), velocity.X);
        Figure.SetFloat(AnimatorHash("MoveZ"), velocity.Y);
        Figure.SetLayerWeight(layer, 1.0f);
        Figure.Play(layer, AnimatorHash(state), phase);
        Figure.Evaluate(0.0f);
    }

    // Tests compare these positions with fixed heights and axes, so they rely on the figure
    // standing at the origin, on ground at height zero, facing along positive Z.
    Vector3 At(HumanBone bone) const { return Figure.Bone(bone)->Position(); }

    // GoogleTest builds a new fixture for each test, so parameters and layer weights carry over
    // between the cases of one test but not into the next test.
    Animator& Figure = SpawnCharacter();
};

TEST_F(CharacterMotion, OffersEveryStateParameterAndClipThatTheAvatarAsksFor) {
    // The position of a row is the index of its layer in the controller, so the rows can't be
    // reordered.
    const std::vector<std::string_view> layers[]{
        // clang-format off
        {"Locomotion", "LocomotionB", "LocomotionC", "LocomotionHurt", "Crouch", "Swim", "Sit", "Drive", "JumpUp",
         "Fall", "FallLong", "LandSoft", "LandHard", "TurnLeft", "TurnRight", "CrouchTurnLeft", "CrouchTurnRight",
         "WalkStart", "RunStop", "IdleLook", "DeathForward", "DeathBackward", "DeathKnees", "DeathCrouch", "DeathLeft",
         "DeathRight", "GetUpBack", "GetUpStomach", "StaggerFront", "StaggerBack", "StaggerLeft", "StaggerRight",
         "PickUp", "PullPlant", "LocomotionRifle", "CrouchRifle", "KnockForward", "KnockBackward", "LocomotionPistol",
         "LootKneel"},
        {"Empty", "Chop", "Swing", "Backhand", "Punch", "Jab", "Hook", "KnifeStab", "SpearStab", "Throw", "RifleAim",
         "PistolAim", "RifleFire", "Hit", "Equip", "Holster", "RifleReload", "PistolReload", "DrinkClip", "ThrowGrenade"},
        {"Empty", "HitFront", "HitBack", "HitLeft", "HitRight", "HitHead"},
        // clang-format on
    };
    const AnimatorController& controller = *Figure.Controller();
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        // With the counts equal and each listed name found below, the controller can't hold a
        // state that is not listed, as long as no name stands twice in a row. A state added to the
        // controller must be added here too.
        EXPECT_EQ(controller.Layers()[layer].States.size(), layers[layer].size());
        // Only the first state's place is fixed; the others may stand in any order.
        EXPECT_EQ(controller.Layers()[layer].States[0].Hash, AnimatorHash(layers[layer][0]));
        for (const std::string_view state : layers[layer])
            EXPECT_TRUE(Figure.HasState(layer, AnimatorHash(state))) << state;
    }
    // Nothing in this test has set these, so they still hold the values the figure was spawned
    // with.
    for (const char* rate : {"LocoSpeed", "BaseSpeed", "ActSpeed"})
        EXPECT_EQ(Figure.GetFloat(AnimatorHash(rate)), 1.0f);

    const std::pair<std::string_view, float> lengths[]{
        {"turn_x", 1.5f},       {"crouch_turn_right", 1.5f},  {"jump_up", 0.83f},
        {"land_soft", 1.0f},    {"run_stop", 1.0f},           {"walk_start", 1.0f},
        {"idle_look", 11.0f},   {"getup_back", 6.7f},         {"getup_stomach", 6.7f},
        {"pickup", 2.5f},       {"kneel_inspect", 2.2f},      {"fall_flat_face", 2.5f},
        {"knocked_over", 2.5f}, {"death_forward", 2.5f},      {"death_backward", 2.5f},
        {"death_knees", 2.5f},  {"death_crouch", 2.5f},       {"death_react_left", 2.5f},
        {"equip_x", 1.67f},     {"throw_grenade_walk", 2.0f}, {"drink", 2.0f}};
    for (const auto& [name, seconds] : lengths) {
        // The controller holds pointers to clips; the projection follows each one to its Name.
        const auto clip = std::ranges::find(controller.Clips(), name, &AnimationClip::Name);
        // An assertion that ends the test, because the next line dereferences the iterator. Names
        // after a missing one are therefore not checked in that run.
        ASSERT_NE(clip, controller.Clips().end()) << name;
        // An exact comparison of floats: the clip's length must be the very value of the literal,
        // with no tolerance.
        EXPECT_EQ((*clip)->Length, seconds) << name;
    }
}

TEST_F(CharacterMotion, NoBoneFlipsFromOneKeyToTheNext) {
    for (const AnimationClipPtr& clip : Figure.Controller()->Clips()) {
        for (const BoneTrack& track : clip->Tracks) {
            const std::vector<Quaternion>& keys = track.Rotation.Values;
            // Starts at 1 so that each key has one before it; a track with no key or a single one
            // passes. The limit is per pair of keys, not per second: keys at 10 and 70 degrees
            // about one axis are 60 apart and fail, however far apart in time. The last key is not
            // compared with the first.
            for (std::size_t i = 1; i < keys.size(); ++i)
                EXPECT_LT(Quaternion::Angle(keys[i - 1], keys[i]), 50.0f)
                    << clip->Name << " " << track.Bone << " " << i;
        }
    }
}

TEST_F(CharacterMotion, ThePlantedFootKeepsPaceWithTheGround) {
    constexpr float Step = 0.02f;
    const std::pair<std::string_view, Vector2> cases[]{
        {"Locomotion", {0.0f, 0.9f}},      {"Locomotion", {0.0f, 1.5f}},      {"Locomotion", {0.0f, 2.4f}},
        {"LocomotionB", {0.0f, 4.4f}},     {"LocomotionC", {0.0f, 6.8f}},     {"Locomotion", {-3.6f, 0.0f}},
        {"Locomotion", {0.0f, -2.7f}},     {"Locomotion", {1.5f, 3.5f}},      {"Crouch", {0.0f, 1.4f}},
        {"CrouchRifle", {0.0f, 1.2f}},     {"LocomotionRifle", {0.0f, 5.5f}}, {"LocomotionRifle", {6.2f, 0.0f}},
        {"LocomotionRifle", {0.0f, -6.6f}}};
    for (const auto& [state, velocity] : cases) {
        SCOPED_TRACE(testing::Message() << state << " " << velocity.X << " " << velocity.Y);
        // Just short of half way, the left foot is the one on the ground; the height check at the
        // end of the loop holds the clips to that.
        Play(0, state, 0.49f, velocity);
        const Vector3 before = At(HumanBone::LeftToes);
        Figure.Evaluate(Step);
        // The figure stays in place, so a planted foot has to travel backwards as fast as the body
        // would go forwards, and the sum is what it slips. At 1.5 m/s the toes should move 0.03 m
        // back in the 0.02 s step, which is -1.5 m/s and leaves zero; up to 0.18 m/s passes.
        const Vector2 slide = (At(HumanBone::LeftToes) - before).XZ() / Step + velocity;
        EXPECT_LT(slide.Length(), 0.12f * velocity.Length());
        // Toes between 0.007 and 0.037 m up.
        EXPECT_NEAR(before.Y, 0.022f, 0.015f);
    }
}

// Walked aside to the left or to the right, a stride's hips rise and fall alike, lingering at the top and bottom as a
// backward stride's do: the left one's turned straight back, and a body walking aside to the left at 4.5 m/s, which
// plays the clip 1.25 times over, snapped its trunk up and down at every step.
TEST_F(CharacterMotion, ASidewaysStrideBobsAlikeEitherWay) {
    constexpr float MostApart = 0.0005f;  // Metres between the two sides' hips at one phase.
    const std::pair<std::string_view, float> cases[]{
        {"Locomotion", 3.6f}, {"Locomotion", 1.5f}, {"LocomotionRifle", 6.2f}, {"Crouch", 1.4f}};
    for (const auto& [state, speed] : cases) {
        float apart = 0.0f;
        for (float phase = 0.0f; phase < 1.0f; phase += 0.01f) {
            Play(0, state, phase, {speed, 0.0f});
            const float right = At(HumanBone::Hips).Y;
            Play(0, state, phase, {-speed, 0.0f});
            // Keeps the worst phase of the stride rather than an average, so a single snap is
            // enough to fail: hips at 0.950 and 0.951 m are 0.001 apart, twice the limit.
            apart = Max(apart, std::abs(At(HumanBone::Hips).Y - right));
        }
        EXPECT_LT(apart, MostApart) << state << " " << speed;
    }
}

// How near a point comes to the segment from `from` to `to`.
float DistanceToSegment(Vector3 point, Vector3 from, Vector3 to) {
    const Vector3 along = to - from;
    // Clamping keeps the nearest point between the two ends; otherwise a point past an end would
    // be measured to the endless line. From (0,0,0) to (0,2,0), the point (1,3,0) gives 6 / 4 =
    // 1.5, held to 1, and a distance of about 1.41 instead of 1. The ends must differ, or this
    // divides zero by zero.
    const float share = Clamp01(Vector3::Dot(point - from, along) / Vector3::Dot(along, along));
    return (from + along * share - point).Length();
}

// A sideways step passes one foot behind the other: heel, instep and toes stay clear of the other shin all the way.
TEST_F(CharacterMotion, FeetPassingInASidewaysStepKeepClearOfTheOtherShin) {
    constexpr float Clearance = 0.08f;  // Metres from a foot's middle line to the shin's: their two halves' width.
    const std::pair<std::string_view, Vector2> cases[]{{"Locomotion", {3.6f, 0.0f}},
                                                       {"Locomotion", {-3.6f, 0.0f}},
                                                       {"Locomotion", {2.0f, 0.0f}},
                                                       {"LocomotionRifle", {6.2f, 0.0f}},
                                                       {"LocomotionPistol", {-3.6f, 0.0f}}};
    const HumanBone toes[]{HumanBone::LeftToes, HumanBone::RightToes};
    const HumanBone feet[]{HumanBone::LeftFoot, HumanBone::RightFoot};
    // A lower leg's bone sits at its upper joint, the knee, so the line from it to the foot bone
    // is the shin.
    const HumanBone knees[]{HumanBone::LeftLowerLeg, HumanBone::RightLowerLeg};
    for (const auto& [state, velocity] : cases) {
        float nearest = 1.0f;
        for (float phase = 0.0f; phase < 1.0f; phase += 0.01f) {
            Play(0, state, phase, velocity);
            for (int side = 0; side < 2; ++side) {
                const int other = 1 - side;
                for (const float along : {0.0f, 0.5f, 1.0f}) {
                    const Vector3 point = Vector3::Lerp(At(feet[side]), At(toes[side]), along);
                    nearest = Min(nearest, DistanceToSegment(point, At(knees[other]), At(feet[other])));
                }
            }
        }
        EXPECT_GT(nearest, Clearance) << state << " " << velocity.X;
    }
}

// A crouched body's legs are not swung apart where they would cross, so its strides keep each foot on its own side of
// the hips in every direction and at every pace: a crouched sidestep passed one foot 19-22 cm over the other, and a
// body whose keys turned it from there to another way still stood so as it set off.
TEST_F(CharacterMotion, ACrouchedStrideKeepsEachFootOnItsOwnSide) {
    constexpr float Margin = 0.02f;  // Metres to its own side, at the least.
    for (const auto& [state, speed] : {std::pair{"Crouch", 1.4f}, {"Crouch", 0.45f}, {"CrouchRifle", 1.2f}}) {
        for (int heading = 0; heading < 360; heading += 45) {
            const Vector2 velocity = Vector3::FromYaw(static_cast<float>(heading)).XZ() * speed;
            float nearest = 1.0f;
            for (float phase = 0.0f; phase < 1.0f; phase += 0.01f) {
                Play(0, state, phase, velocity);
                const float hips = At(HumanBone::Hips).X;
                // Each difference is positive while that foot is on its own side and negative once
                // it has crossed. With the hips at 0, the left foot at -0.10 and the right at
                // 0.01, the smaller is 0.01, which fails. Measuring from the hips keeps the body's
                // own sway out of it.
                nearest = Min(nearest, Min(hips - At(HumanBone::LeftFoot).X, At(HumanBone::RightFoot).X - hips));
            }
            EXPECT_GT(nearest, Margin) << state << " " << speed << " m/s, " << heading << " degrees";
        }
    }
}

TEST_F(CharacterMotion, EachFootstepSoundsAsThatFootLands) {
    std::vector<int> feet;
    const auto subscription = Figure.Events.Subscribe([&](const AnimationEvent& event, float) {
        feet.push_back(event.IntParameter);
        // Parameter 0 stands for the left foot. The ankle is read while the event is being raised,
        // so the frame's pose must already be on the bones by then.
        const Vector3 ankle = At(SideBone(HumanBone::LeftFoot, event.IntParameter == 0));
        EXPECT_TRUE(event.Function == "Footstep" && ankle.Z > 0.15f && ankle.Y < 0.12f);
    });
    Play(0, "Locomotion", 0.0f, {0.0f, 1.5f});
    // 110 frames make about 1.83 seconds, in which exactly four landings are expected, left foot
    // first.
    for (int frame = 0; frame < 110; ++frame) Figure.Evaluate(1.0f / 60.0f);
    EXPECT_EQ(feet, (std::vector{0, 1, 0, 1}));
}

TEST_F(CharacterMotion, BlowsReachFurthestWhenTheyLand) {
    const std::pair<std::string_view, float> contacts[]{{"Chop", 0.78f},     {"KnifeStab", 0.78f}, {"Swing", 1.12f},
                                                        {"Backhand", 1.32f}, {"Jab", 0.28f},       {"Punch", 0.28f},
                                                        {"Hook", 0.32f},     {"SpearStab", 1.53f}};
    for (const auto& contact : contacts) {
        const std::string_view state = contact.first;
        const float seconds = contact.second;
        // Starts the blow afresh for each reading, so the three readings below don't depend on the
        // order in which they are evaluated.
        const auto reachAt = [&](float time) {
            Play(1, state);
            Figure.Evaluate(time);
            // Forward reach of the striking hand: the left for a jab, the right for the other
            // blows.
            return At(SideBone(HumanBone::LeftHand, state == "Jab")).Z;
        };
        // Chop, landing at 0.78 s, must reach further there than at 0.66 s and at 1.08 s. A
        // contact earlier than 0.12 s would ask for a negative time.
        EXPECT_GT(reachAt(seconds), Max(reachAt(seconds - 0.12f), reachAt(seconds + 0.3f))) << state;
    }
}

TEST_F(CharacterMotion, TheFallenLieOnTheGroundTheWayTheyFell) {
    const std::pair<std::string_view, Vector3> falls[]{
        {"DeathForward", Vector3::Forward}, {"DeathBackward", Vector3::Back}, {"DeathKnees", Vector3::Forward},
        {"DeathCrouch", Vector3::Forward},  {"DeathLeft", Vector3::Left},     {"DeathRight", Vector3::Right},
        {"KnockForward", Vector3::Forward}, {"KnockBackward", Vector3::Back}};
    for (const auto& [state, direction] : falls) {
        Play(0, state, 1.0f);
        // The head must lie over half a metre from the origin on the side of the fall; a fall the
        // wrong way gives a negative value.
        EXPECT_GT(Vector3::Dot(At(HumanBone::Head), direction), 0.5f) << state;
        for (const HumanBone bone : EnumValues<HumanBone>())
            EXPECT_NEAR(At(bone).Y, 0.2f, 0.26f) << state << " " << NameOf(bone);
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
