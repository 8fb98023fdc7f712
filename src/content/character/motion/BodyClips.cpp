/*
 * Describes each whole-body movement as a few postures with times and has them baked into a
 * one-shot or a loop. Small builders make the postures that recur, such as squats, stoops and
 * staggers, so that a clip is mostly a list of builder calls. Key times are relative: the last one
 * lands on the clip's length in seconds. Clips meant to follow one another share a posture at the
 * join, and that posture has to be changed for both.
 */
#include "content/character/motion/BodyClips.h"

#include "content/character/motion/Baking.h"
#include "content/character/motion/Postures.h"

namespace OstrelKethra::Client::CharacterArt::BodyClips {
namespace {

using namespace Postures;

// One breath takes the whole 4 seconds: keys at 0, 1 and 2 put the shallower bend at 2 seconds.
// The spine's bend is all that differs between the keys, and the last repeats the first so that
// the loop closes.
AnimatorMotion Seated(std::string name, const ArmPosture& arm) {
    const LegPosture leg{{0.14f, 0.25f, 0.66f}, -25};
    const auto breathing = [&](float bend) {
        return Posture{.Hips{0, 0.667f, 0.019f},
                       .Pelvis{-12, 0, 0},
                       .Spine{bend, 0, 0},
                       .LeftArm = arm,
                       .RightArm = arm,
                       .LeftLeg = leg,
                       .RightLeg = leg};
    };
    return KeyedLoop(std::move(name), 4.0f, {{0, breathing(10)}, {1, breathing(8.5f)}, {2, breathing(10)}});
}

// On both feet where they stand, with the hips lowered by `depth` and the trunk bent to keep the balance.
Posture Squat(float depth, const ArmPosture& arms) {
    // Everything grows in proportion to the depth: 0.2 moves the hips back by 0.09 and bends the
    // pelvis by 14 degrees, the spine by 9 and the gaze by 10. The legs are left at their
    // defaults, which keeps the feet in place.
    return {.Hips{0, Standing.Hips.Y - depth, -0.45f * depth},
            .Pelvis{70 * depth, 0, 0},
            .Spine{45 * depth, 0, 0},
            .Gaze{50 * depth, 0, 0},
            .LeftArm = arms,
            .RightArm = arms};
}

// The avatar turns the model; the feet only step round after it, the leading one first, each turning its toe out by
// `toeTurn` degrees more than it stands with while it is up.
AnimatorMotion Turn(std::string name, const Posture& stance, float toeTurn) {
    const auto stepping = [&](LegPosture Posture::*leg, float outwards) {
        Posture posture = stance;
        // `outwards` is 1 for the right leg and -1 for the left, so the hips shift away from the
        // foot that lifts. The spine and the gaze below ignore it: both steps look the same way
        // round, into the turn.
        posture.Hips += {-0.025f * outwards, -0.012f, 0};
        posture.Spine.Y += 8;
        posture.Gaze.Y += 12;
        (posture.*leg).Foot.Y += 0.055f;
        (posture.*leg).Pitch += 14;
        (posture.*leg).ToeOut += toeTurn;
        return posture;
    };
    // The stance in the middle puts the first foot down before the second one lifts.
    return OneShot(std::move(name), 1.5f,
                   {{0, stance},
                    {0.22f, stepping(&Posture::RightLeg, 1)},
                    {0.46f, stance},
                    {0.7f, stepping(&Posture::LeftLeg, -1)},
                    {1, stance}});
}

// Thrown off balance along `push`, caught by a step of the right foot, and back again.
AnimatorMotion Stagger(std::string name, Vector3 push) {
    // Swaps the axes so that the trunk tips the way it is pushed: a push along -Z gives -1 about
    // X, and a lean of 20 then bends the spine by -20 degrees, backwards.
    const Vector3 tilt{push.Z, 0, -push.X};
    const auto reeling = [&](float shove, float lean, float step, float lift) {
        const ArmPosture& arm = lean > 8 ? Arms::Balancing : Arms::Ready;
        // The hips sink by 0.32 of the shove, so 0.2 lowers them by 0.064. The foot's pitch
        // follows its height: lifted by 0.08 it tips by 16 degrees, and on the ground it is flat.
        // The left leg keeps its default place throughout.
        return Posture{.Hips = Standing.Hips + push * shove + Vector3::Down * (0.32f * shove),
                       .Pelvis = tilt * (0.3f * lean),
                       .Spine = tilt * lean,
                       .Gaze = tilt * lean,
                       .LeftArm = arm,
                       .RightArm = arm,
                       .RightLeg{Standing.RightLeg.Foot + push * step + Vector3::Up * lift, 200 * lift}};
    };
    // The second and third reeling keys share a step of 0.38 and no lift, so the right foot stays
    // planted from 0.38 to 0.62 seconds while the body rights itself over it.
    return OneShot(std::move(name), 1.2f,
                   {{0, Standing},
                    {0.17f, reeling(0.09f, 20, 0.16f, 0.08f)},
                    {0.32f, reeling(0.2f, 12, 0.38f, 0)},
                    {0.52f, reeling(0.19f, 3, 0.38f, 0)},
                    {0.74f, reeling(0.06f, 0, 0.17f, 0.06f)},
                    {1, Standing}});
}

// `curl` changes only the right hand's fingers. Two keys with different curls therefore close the
// hand while the rest of the body holds still.
Posture Stooping(float curl) {
    return {.Hips{0, 0.58f, -0.2f},
            .Pelvis{48, 0, 0},
            .Spine{36, -14, 0},
            .Gaze{55, 0, 0},
            .LeftArm{{0.02f, -0.26f, 0.2f}, Arms::ElbowOut},
            .RightArm{{-0.06f, 0.0f, 0.52f}, Arms::ElbowOut, {40, 0, 10}, curl}};
}

// The gaze takes the full yaw and the trunk follows with a part of it: -55 turns the spine by
// -12.1 degrees and the pelvis by -4.4, and shifts the hips by -0.022.
Posture LookingRound(float yaw, float pitch) {
    return {.Hips{0.0004f * yaw, 0.961f, 0},
            .Pelvis{0, 0.08f * yaw, 0.03f * yaw},
            .Spine{0, 0.22f * yaw, -0.04f * yaw},
            .Gaze{pitch, yaw, 0}};
}

}  // namespace

AnimatorMotion Sit() {
    return Seated("sit", {{-0.03f, -0.39f, 0.3f}, {0.5f, -0.4f, -1}, {65, 0, 5}});
}

AnimatorMotion Drive() {
    return Seated("drive", {{-0.02f, -0.14f, 0.45f}, Arms::ElbowDown, {15, 10, 5}, GrippingFingers});
}

AnimatorMotion JumpUp() {
    const ArmPosture thrown{{0.14f, -0.2f, 0.36f}, Arms::ElbowDown};
    const Posture stretched{.Hips{0, 1.02f, 0},
                            .Spine{-3, 0, 0},
                            .LeftArm = thrown,
                            .RightArm = thrown,
                            .LeftLeg{{0.11f, 0.06f, 0}, 35},
                            .RightLeg{{0.11f, 0, -0.14f}, 50}};
    // Ends in `Airborne`, the posture that `Fall` starts and ends with and `LandSoft` starts from.
    return OneShot("jump_up", 0.83f, {{0, Standing}, {0.15f, Squat(0.12f, {})}, {0.45f, stretched}, {1, Airborne}});
}

AnimatorMotion Fall() {
    Posture drifting = Airborne;
    drifting.LeftArm.Wrist.Y += 0.09f;
    drifting.RightArm.Wrist.Y += 0.05f;
    drifting.LeftLeg.Foot += {0, -0.05f, -0.05f};
    drifting.RightLeg.Foot.Z += 0.06f;
    return KeyedLoop("fall", 1.2f, {{0, Airborne}, {1, drifting}, {2, Airborne}});
}

// Made from a function of the phase, since the limbs run in circles that keys would only
// approximate. Each circle makes one full turn per cycle, so phase 1 meets phase 0. The legs are
// half a turn apart and the arms 140 degrees.
AnimatorMotion FallLong() {
    return AnimatorMotion::Single(Share(BakeLoop("fall_long", 0.9f, [](float phase) {
        const auto circling = [phase](float offset, float radius) {
            return Vector3(0, SinDeg(360 * phase + offset), -CosDeg(360 * phase + offset)) * radius;
        };
        const auto arm = [&](float offset) {
            return ArmPosture{Vector3(0.42f, 0.1f, 0.1f) + circling(offset, 0.16f), Arms::ElbowDown, {40, 0, 0}, 0.1f};
        };
        const auto leg = [&](float offset) {
            return LegPosture{Vector3(0.16f, 0.2f, -0.12f) + circling(offset, 0.14f), 35};
        };
        return Posture{.Pelvis{12, 0, 0},
                       .Spine{6, 0, 0},
                       .Gaze{25, 0, 0},
                       .LeftArm = arm(0),
                       .RightArm = arm(140),
                       .LeftLeg = leg(180),
                       .RightLeg = leg(0)};
    })));
}

// Starts in the air: the feet are down by 0.42 seconds with the hips barely lowered, and the squat
// is deepest at 0.6.
AnimatorMotion LandSoft() {
    return OneShot(
        "land_soft", 1.0f,
        {{0, Airborne}, {0.42f, Squat(0.05f, Arms::Balancing)}, {0.6f, Squat(0.2f, Arms::Ready)}, {1, Standing}});
}

// Starts with the feet already on the ground, unlike the soft landing. The hips are lowest after
// 0.16 * 1.3 = 0.21 seconds and rise only a little until 0.52, which holds the body down before it
// gets up.
AnimatorMotion LandHard() {
    return OneShot("land_hard", 1.3f,
                   {{0, Squat(0.1f, Arms::Flung)},
                    {0.16f, Squat(0.54f, Arms::Bracing)},
                    {0.4f, Squat(0.5f, Arms::Bracing)},
                    {0.72f, Squat(0.17f, Arms::Ready)},
                    {1, Standing}});
}

AnimatorMotion TurnRight() {
    return Turn("turn_x", Standing, 14);
}

// Crouched, the feet already stand turned out by 14-18 degrees: a foot that turned out further as it stepped pointed
// 20-23 degrees off the body's forward while the body turned on past it. It turns in instead, and steps round
// with its toe along the body's forward.
AnimatorMotion CrouchTurnRight() {
    return Turn("crouch_turn_right", Crouching, -14);
}

// Two equal keys in a row make a hold: nothing moves for the first 0.2 seconds or the last 0.15.
// The clip ends in mid-stride, not at rest, so what plays next has to carry the step on.
AnimatorMotion WalkStart() {
    const Posture stepping{.Hips{0.015f, 0.955f, 0.02f},
                           .Pelvis{3, 0, 0},
                           .LeftLeg{{0.1f, 0.06f, 0.04f}, 12},
                           .RightLeg{{0.1f, 0, -0.08f}}};
    const Posture striding{.Hips{0, 0.935f, 0.02f},
                           .Pelvis{3, 4, 0},
                           .Spine{1, -7, 0},
                           .LeftArm{{0.065f, -0.53f, -0.06f}},
                           .RightArm{{0.06f, -0.49f, 0.19f}},
                           .LeftLeg{{0.09f, 0, 0.26f}, -14},
                           .RightLeg{{0.09f, 0, -0.3f}, 20}};
    return OneShot("walk_start", 1.0f,
                   {{0, Standing}, {0.2f, Standing}, {0.5f, stepping}, {0.85f, striding}, {1, striding}});
}

AnimatorMotion RunStop() {
    const auto braking = [](float height, float lean, const LegPosture& left, const LegPosture& right) {
        return Posture{.Hips{0, height, -0.03f},
                       .Pelvis{0.5f * lean, 0, 0},
                       .Spine{lean, 0, 0},
                       .LeftArm = Arms::Ready,
                       .RightArm = Arms::Ready,
                       .LeftLeg = left,
                       .RightLeg = right};
    };
    // The trunk goes from leaning back by 5 degrees to 7 forward as the hips dip to 0.87. The left
    // foot stays at ground height from the first key, and the right one comes down behind.
    return OneShot("run_stop", 1.0f,
                   {{0, braking(0.9f, -5, {{0.1f, 0, 0.3f}, -12}, {{0.1f, 0.1f, -0.3f}, 40})},
                    {0.3f, braking(0.87f, 7, {{0.11f, 0, 0.14f}}, {{0.11f, 0.05f, -0.14f}, 20})},
                    {0.52f, braking(0.92f, 6, {}, {})},
                    {0.8f, Standing},
                    {1, Standing}});
}

AnimatorMotion IdleLook() {
    // The last key is at 11, the same as the length, so these times are plain seconds.
    return OneShot("idle_look", 11.0f,
                   {{0, Standing},
                    {1.3f, LookingRound(-55, 0)},
                    {3.2f, LookingRound(-62, -4)},
                    {4.5f, LookingRound(5, 10)},
                    {5.8f, LookingRound(58, -3)},
                    {8, LookingRound(48, 3)},
                    {9.6f, Standing},
                    {11, Standing}});
}

AnimatorMotion PickUp() {
    // The hand closes between 1.05 and 1.3 seconds, in a stoop that does not move. The key at 0.85
    // sets only the right arm and leaves the rest of the posture at its defaults.
    return OneShot("pickup", 2.5f,
                   {{0, Standing},
                    {0.12f, Standing},
                    {0.42f, Stooping(0.1f)},
                    {0.52f, Stooping(GrippingFingers)},
                    {0.85f, {.RightArm = Arms::Holding}},
                    {1, Standing}});
}

AnimatorMotion PullPlant() {
    // The pull takes 0.11 * 2.5 = 0.28 seconds, from the stoop with the fist closed to a squat
    // with the right arm holding.
    Posture tugging = Squat(0.3f, Arms::Ready);
    tugging.RightArm = Arms::Holding;
    return OneShot(
        "pull_plant", 2.5f,
        {{0, Standing}, {0.3f, Stooping(0.1f)}, {0.55f, Stooping(ClenchedFingers)}, {0.66f, tugging}, {1, Standing}});
}

AnimatorMotion LootKneel() {
    const auto rummaging = [](Vector3 wrist, float curl) {
        // Starts from a copy of `Kneeling`, so the legs stay as they are and only the pelvis, the
        // gaze and the right arm move.
        Posture posture = Kneeling;
        posture.Pelvis.X += 16;
        posture.Gaze.X += 22;
        posture.RightArm = {wrist, Arms::ElbowOut, {55, 0, 0}, curl};
        return posture;
    };
    // Ends in a slight squat rather than in `Standing`.
    return OneShot("kneel_inspect", 2.2f,
                   {{0, Standing},
                    {0.22f, Kneeling},
                    {0.36f, rummaging({-0.1f, -0.14f, 0.5f}, 0.1f)},
                    {0.5f, rummaging({0.04f, -0.2f, 0.44f}, 0.6f)},
                    {0.64f, rummaging({-0.08f, -0.12f, 0.5f}, 0.2f)},
                    {0.78f, Kneeling},
                    {1, Squat(0.06f, {})}});
}

AnimatorMotion StaggerFront() {
    return Stagger("stagger_front", Vector3::Back);
}

AnimatorMotion StaggerBack() {
    return Stagger("stagger_back", Vector3::Forward);
}

// There is no twin for the right: the controller plays this clip mirrored as `StaggerRight`, with
// the left foot making the step.
AnimatorMotion StaggerLeft() {
    return Stagger("stagger_left", Vector3::Right);
}

}  // namespace OstrelKethra::Client::CharacterArt::BodyClips
