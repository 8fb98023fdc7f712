/*
 * Bakes one-shot clips of falling, lying and getting up from a few keyed postures. The deaths and
 * knock-downs go through Collapse, which adds the landing to the keys it is given, while the two
 * get-ups list all their keys themselves. Key times are shares of the clip, from 0 to 1. Hips and
 * feet are placed from a root that stays still, so a fall's travel has to be written into the
 * postures. The get-ups begin in the postures where the knock-downs end, at KnockedHips.
 */
#include "content/character/motion/FallClips.h"

#include "content/character/motion/Baking.h"
#include "content/character/motion/Postures.h"

namespace OstrelKethra::Client::CharacterArt::FallClips {
namespace {

using namespace Postures;

constexpr float FallSeconds = 2.5f;
constexpr float GetUpSeconds = 6.7f;  // Of which the avatar plays four fifths.
constexpr float KnockedHips = 0.06f;

// Plays `keys`, and meets the ground at `impact` with a small bounce.
AnimatorMotion Collapse(std::string name, PostureKeys keys, float impact, const Posture& lying) {
    // Only hips and feet are raised: the arms are measured from the shoulders and ride up with the
    // trunk, but the feet are placed from the root and would stay down.
    Posture bounced = lying;
    bounced.Hips.Y += 0.025f;
    bounced.LeftLeg.Foot.Y += 0.07f;
    bounced.RightLeg.Foot.Y += 0.04f;
    // These follow the caller's keys, so the last of those must come before `impact`, and `impact`
    // must stay below 0.83 for the settled key to precede 1. An impact of 0.64 lands at 1.6
    // seconds, bounces highest at 0.71 and rests from 0.81.
    keys.insert(keys.end(), {{impact, lying}, {impact + 0.07f, bounced}, {impact + 0.17f, lying}, {1, lying}});
    return OneShot(std::move(name), FallSeconds, keys);
}

// The trunk and the arms of a falling body; its legs are set apart.
Posture Toppling(Vector3 hips, float pitch, float bend, const ArmPosture& arms, const LegPosture& left,
                 const LegPosture& right) {
    // The gaze is measured from the root, not from the chest, so it must repeat the lean. With
    // pitch 26 and bend 20 the chest leans 46 degrees and the head 50, nodding a little further
    // the way the spine bends.
    return {hips, {pitch, 0, 0}, {bend, 0, 0}, {pitch + 1.2f * bend, 0, 0}, arms, arms, left, right};
}

// `feetAhead` counts from the root, not the hips; holding it steady from key to key keeps the feet
// still while the hips sink or tip over them.
Posture OnKnees(Vector3 hips, float pitch, float bend, const ArmPosture& arms, float feetAhead) {
    const LegPosture leg{{0.13f, 0, feetAhead}, 78, 2};
    return Toppling(hips, pitch, bend, arms, leg, leg);
}

}  // namespace

// The chest first arches back, then pitches over. The hips go 0.1, 0.36 and 0.6 ahead, so that
// they arrive near the 0.78 of the lying posture without a slide at the impact.
AnimatorMotion DeathForward() {
    const LegPosture pushing{{0.12f, 0, -0.1f}, 55};
    return Collapse("death_forward",
                    {{0, Standing},
                     {0.12f, Toppling({0, 0.93f, 0.1f}, 4, -14, Arms::Balancing, {}, {})},
                     {0.36f, Toppling({0, 0.68f, 0.36f}, 26, 20, Arms::Ready, pushing, pushing)},
                     {0.52f, OnKnees({0, 0.4f, 0.6f}, 58, 8, Arms::OverKnee, -0.2f)}},
                    0.64f, OnFace(0.78f));
}

AnimatorMotion DeathBackward() {
    // A negative pitch tips the foot up about its heel. The left foot goes first, at 0.34, and the
    // right joins it at 0.5.
    const LegPosture heel{{0.15f, 0, 0.03f}, -25};
    return Collapse("death_backward",
                    {{0, Standing},
                     {0.12f, Toppling({0, 0.93f, -0.1f}, -6, -12, Arms::Balancing, {}, {})},
                     {0.34f, Toppling({0, 0.66f, -0.42f}, -20, 16, Arms::Flung, heel, {})},
                     {0.5f, Toppling({0, 0.2f, -0.7f}, -52, 18, Arms::Flung, heel, heel)}},
                    0.62f, OnBack(-0.78f));
}

// The feet stay 0.56 behind the root while the body sinks and sags on its knees, and slip back to
// 0.66 only as it tips forward.
AnimatorMotion DeathKnees() {
    return Collapse("death_knees",
                    {{0, Standing},
                     {0.1f, Toppling({0, 0.9f, -0.02f}, 0, -10, Arms::Ready, {}, {})},
                     {0.3f, OnKnees({0, 0.52f, -0.08f}, 2, 12, {}, -0.56f)},
                     {0.48f, OnKnees({0, 0.49f, -0.06f}, 14, 26, {}, -0.56f)},
                     {0.64f, OnKnees({0, 0.37f, 0.12f}, 58, 14, Arms::Ready, -0.66f)}},
                    0.75f, OnFace(0.24f));
}

// Starts from Crouching rather than Standing, so it joins a crouched body without a jump.
AnimatorMotion DeathCrouch() {
    return Collapse("death_crouch",
                    {{0, Crouching},
                     {0.28f, OnKnees({0, 0.44f, 0}, 34, 26, Arms::Ready, -0.4f)},
                     {0.46f, OnKnees({0, 0.34f, 0.26f}, 68, 10, Arms::Ready, -0.5f)}},
                    0.6f, OnFace(0.42f));
}

// Falls onto the left side, which Toppling cannot express because it gives both arms one posture
// and turns the trunk only about X. The pelvis rolls 5, 34 and then 86 degrees while the hips move
// 0.7 to the left.
AnimatorMotion DeathLeft() {
    const Posture struck{.Hips{-0.1f, 0.92f, 0},
                         .Pelvis{0, 0, 5},
                         .Spine{4, 0, 16},
                         .Gaze{5, 0, 28},
                         .LeftArm = Arms::Balancing,
                         .RightArm = Arms::Clutching};
    const Posture buckling{.Hips{-0.4f, 0.6f, -0.05f},
                           .Pelvis{0, 0, 34},
                           .Spine{22, 0, 10},
                           .Gaze{15, 0, 50},
                           .LeftArm = Arms::Flung,
                           .RightArm = Arms::Clutching,
                           .LeftLeg{{0.14f, 0, -0.04f}, 20},
                           .RightLeg{{0.06f, 0.03f, 0}, 30}};
    // Limbs are written as if on the right and mirrored for the left, so the leg rolls of -86 and
    // 98 turn both feet the same way, close to the pelvis's 86.
    const Posture lying{.Hips{-0.7f, 0.17f, 0},
                        .Pelvis{0, 0, 86},
                        .Spine{14, -22, 0},
                        .Gaze{0, -14, 104},
                        .LeftArm{{-0.12f, 0.16f, 0.45f}, {0, -1, 0}, {-20, 0, 0}},
                        .RightArm{{-0.15f, -0.32f, 0.24f}, Arms::ElbowOut, {0, 0, 35}},
                        .LeftLeg{{-0.2f, 0.06f, -0.22f}, 25, 0, -86},
                        .RightLeg{{0.08f, 0.06f, 0.04f}, 25, 0, 98}};
    return Collapse("death_react_left", {{0, Standing}, {0.14f, struck}, {0.4f, buckling}}, 0.6f, lying);
}

AnimatorMotion KnockForward() {
    const LegPosture flying{{0.14f, 0.2f, -0.75f}, 95};
    return Collapse("fall_flat_face",
                    {{0, Standing}, {0.25f, Toppling({0, 0.72f, 0.1f}, 52, -18, Arms::Bracing, flying, flying)}}, 0.52f,
                    OnFace(KnockedHips));
}

AnimatorMotion KnockBackward() {
    return Collapse("knocked_over",
                    {{0, Standing},
                     {0.25f, Toppling({0, 0.7f, -0.05f}, -48, 20, Arms::Flung, {{0.16f, 0.35f, 0.65f}, -45},
                                      {{0.14f, 0.12f, 0.5f}, -25})}},
                    0.52f, OnBack(KnockedHips));
}

// Standing is reached at 0.78, or 5.2 seconds, just before four fifths of the clip at 5.4; a later
// key would leave the body unfinished there.
AnimatorMotion GetUpBack() {
    const ArmPosture propping{{0.14f, -0.46f, -0.22f}, {0.3f, 0, -1}, {20, 0, 60}, 0.05f};
    return OneShot(
        "getup_back", GetUpSeconds,
        {{0, OnBack(KnockedHips)},
         {0.08f, OnBack(KnockedHips)},
         {0.28f, Toppling({0, 0.14f, 0}, -42, 34, propping, {{0.16f, 0, 0.55f}}, {{0.15f, 0, 0.42f}})},
         {0.5f, Toppling({0, 0.42f, -0.12f}, 20, 30, Arms::OverKnee, {{0.16f, 0, 0.14f}}, {{0.15f, 0, -0.1f}, 20})},
         {0.78f, Standing},
         {1, Standing}});
}

AnimatorMotion GetUpStomach() {
    // OnKnees would point the gaze 74 degrees down, in line with the trunk; 50 lifts the head to
    // look ahead.
    Posture pushing = OnKnees({0, 0.44f, -0.1f}, 74, 0, Arms::Bracing, -0.72f);
    pushing.Gaze.X = 50;
    return OneShot("getup_stomach", GetUpSeconds,
                   {{0, OnFace(KnockedHips)},
                    {0.08f, OnFace(KnockedHips)},
                    {0.3f, pushing},
                    {0.52f, Kneeling},
                    {0.78f, Standing},
                    {1, Standing}});
}

}  // namespace OstrelKethra::Client::CharacterArt::FallClips
