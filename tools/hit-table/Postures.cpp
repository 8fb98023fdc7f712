#include "Postures.h"

#include <cmath>

namespace OstrelKethra::HitTable {
namespace {

constexpr Vec3 TreadingShoulders{-0.032f, 1.409f, -0.026f};
constexpr Vec3 StrokingShoulders{0.011f, 0.859f, 0.476f};
constexpr Vec3 SeatedHips{0.001f, 0.647f, 0.019f};

// How much of the aim's pitch the chest and the head take.
constexpr float ChestShare = 0.45f;
constexpr float HeadShare = 0.85f;
constexpr float HighestWrist = 0.35f;  // Above the shoulders.
constexpr float FootSpread = 0.12f;
constexpr float ToeDipPerLift = 160.0f;  // Degrees per metre that a foot is raised.

struct Gait {
    float HipY, HipZ;
    float HipPitch, ChestPitch;
    float Stride;  // How far a foot swings either way...
    float Lift;    // ...and how high.
    float Bob;
    float ArmSwing;
    float ElbowLift;  // Raises hanging hands.
};

Gait GaitOf(HitBase base) {
    // clang-format off
    switch (base) {
        //                                hips: y   z       pitch chest stride lift   bob    swing  elbows
        case HitBase::Crouch:     return {0.44f,    -0.17f, 22,   42,   0,     0,     0,     0,     0.14f};
        case HitBase::Walk:       return {0.91f,    0,      2,    4,    0.3f,  0.1f,  0.015f, 0.17f, 0.02f};
        case HitBase::Run:        return {0.88f,    -0.03f, 8,    14,   0.42f, 0.3f,  0.03f, 0.22f, 0.22f};
        case HitBase::CrouchWalk: return {0.54f,    -0.17f, 30,   50,   0.24f, 0.08f, 0.012f, 0.08f, 0.14f};
        case HitBase::Hurt:       return {0.9f,     -0.07f, 10,   28,   0,     0,     0,     0,     0.12f};
        default:                  return {HipHeight, 0,     0,    0,    0,     0,     0,     0,     0};
    }
    // clang-format on
}

struct Grip {
    Pair<Vec3> Wrists;  // From between the shoulders, at level aim.
    Pair<bool> Swings;  // A free arm swings with the stride.
    float ChestYaw;
    float FollowsAim;  // The share of the aim's pitch that the hands take.
};

Grip GripOf(HitHold hold) {
    constexpr Vec3 LeftHanging{-0.26f, -0.53f, 0.04f};
    constexpr Vec3 RightHanging{0.26f, -0.53f, 0.04f};
    // clang-format off
    switch (hold) {
        //                                 left wrist               right wrist               swings          yaw aim
        case HitHold::OneHand:    return {{LeftHanging,             {0.25f, -0.38f, 0.26f}},  {true, false},  0,  0.4f};
        case HitHold::TwoHand:    return {{{{-0.02f, -0.4f, 0.25f}, {0.16f, -0.3f, 0.28f}}},  {false, false}, 8,  0.5f};
        case HitHold::LongGun:    return {{{{-0.08f, -0.33f, 0.34f}, {0.12f, -0.27f, 0.2f}}}, {false, false}, 15, 0.6f};
        case HitHold::LongGunAim: return {{{{0.06f, -0.03f, 0.5f},  {0.14f, -0.06f, 0.22f}}}, {false, false}, 35, 1};
        case HitHold::Handgun:    return {{{{-0.02f, -0.34f, 0.31f}, {0.05f, -0.33f, 0.32f}}}, {false, false}, 0, 0.5f};
        case HitHold::HandgunAim: return {{{{0, 0.04f, 0.47f},      {0.05f, 0.05f, 0.48f}}},  {false, false}, 8,  1};
        case HitHold::Bow:        return {{{{-0.22f, -0.42f, 0.22f}, RightHanging}},          {false, true},  0,  0.4f};
        case HitHold::BowAim:     return {{{{0, 0.08f, 0.68f},      {0.14f, 0.1f, 0.04f}}},   {false, false}, 60, 1};
        default:                  return {{LeftHanging,             RightHanging},            {true, true},   0,  0.15f};
    }
    // clang-format on
}

// Where a limb is in its cycle; the right one is half a cycle behind the left.
struct Cycle {
    float Ahead = 0.0f;   // -1..1.
    float Rising = 0.0f;  // -1..1, positive while it travels forwards.
};

Cycle CycleOf(std::optional<float> phase, int side) {
    if (!phase) return {};
    const float angle = 2.0f * Pi * *phase + Pi * static_cast<float>(side);
    return {std::sin(angle), std::cos(angle)};
}

Pair<Vec3> Mirrored(Vec3 right) {
    return {Vec3(-right.X, right.Y, right.Z), right};
}

Posture OnFoot(HitBase base, HitHold hold, float aimPitch, std::optional<float> phase) {
    const Gait gait = GaitOf(base);
    const Grip grip = GripOf(hold);
    // A back that is already bent has less left to give.
    const float bend = aimPitch * ChestShare * (aimPitch > 0.0f ? 1.0f - gait.ChestPitch / 90.0f : 1.0f);
    Posture posture{.Hips = {0.0f, gait.HipY, gait.HipZ},
                    .HipPitch = gait.HipPitch,
                    .ChestPitch = gait.ChestPitch + bend,
                    .ChestYaw = grip.ChestYaw,
                    .HeadPitch = aimPitch * HeadShare,
                    .Ankles = Mirrored({FootSpread, AnkleHeight, 0.0f})};
    if (phase) posture.Hips.Y += gait.Bob * std::cos(4.0f * Pi * *phase);

    for (const int side : {0, 1}) {
        const Cycle cycle = CycleOf(phase, side);
        const float lift = gait.Lift * Max(0.0f, cycle.Rising);
        posture.Ankles[side] += {0.0f, lift, gait.Stride * cycle.Ahead};
        posture.FootPitch[side] = lift * ToeDipPerLift;

        Vec3 wrist = grip.Wrists[side];
        if (grip.Swings[side]) wrist += {0.0f, gait.ElbowLift, 0.4f * gait.ElbowLift - gait.ArmSwing * cycle.Ahead};
        wrist = Pitch(aimPitch * grip.FollowsAim).Rotate(wrist);
        posture.Wrists[side] = {wrist.X, Min(wrist.Y, HighestWrist), wrist.Z};
    }
    return posture;
}

// Moves the whole figure so that its shoulders are at `shoulders`. The ankles are given from the hips.
Posture Afloat(Posture posture, Vec3 shoulders) {
    posture.Hips += shoulders - Figure(posture).BetweenShoulders();
    for (Vec3& ankle : posture.Ankles) ankle += posture.Hips;
    return posture;
}

Posture Treading() {
    return Afloat({.HipPitch = 8.0f,
                   .ChestPitch = 8.0f,
                   .Wrists = Mirrored({0.55f, -0.2f, 0.25f}),
                   .Ankles = Mirrored({0.2f, -0.72f, -0.08f}),
                   .FootPitch = {35.0f, 35.0f}},
                  TreadingShoulders);
}

// A breaststroke with the head out of the water, and a flutter kick.
Posture Stroking(std::optional<float> phase) {
    const Cycle arms = CycleOf(phase, 0);
    Posture posture{.HipPitch = 76.0f,
                    .ChestPitch = 64.0f,
                    .HeadPitch = 15.0f,
                    .Wrists = Mirrored({0.34f - 0.2f * arms.Rising, -0.14f, 0.24f + 0.2f * arms.Ahead}),
                    .Ankles = Mirrored({0.13f, -0.33f, -0.66f}),
                    .FootPitch = {110.0f, 110.0f},
                    .KneesTowards = -Vec3::Up};
    for (const int side : {0, 1}) posture.Ankles[side].Y += 0.13f * CycleOf(phase, side).Ahead;
    return Afloat(posture, StrokingShoulders);
}

Posture Seated(Vec3 rightWrist) {
    return {.Hips = SeatedHips,
            .HipPitch = -12.0f,
            .ChestPitch = -2.0f,
            .Wrists = Mirrored(rightWrist),
            .Ankles = Mirrored({0.14f, SeatedHips.Y - 0.3f, 0.64f}),
            .FootPitch = {-25.0f, -25.0f},
            .KneesTowards = Vec3::Up};
}

// On its back, one knee drawn up.
Posture Knocked() {
    return {.Hips = {0.0f, 0.13f, 0.06f},
            .HipPitch = -90.0f,
            .ChestPitch = -82.0f,
            .HeadPitch = -75.0f,
            .Wrists = Mirrored({0.55f, -0.12f, 0.3f}),
            .Ankles = {{{-0.2f, 0.08f, 0.92f}, {0.17f, AnkleHeight, 0.68f}}},
            .FootPitch = {-70.0f, -10.0f},
            .KneesTowards = Vec3::Up};
}

}  // namespace

Posture PostureOf(HitBase base, HitHold hold, float aimPitch, std::optional<float> phase) {
    constexpr Vec3 OnLap{0.15f, -0.36f, 0.3f};
    constexpr Vec3 OnWheel{0.16f, -0.14f, 0.45f};
    switch (base) {
        case HitBase::Swim: return Treading();
        case HitBase::SwimStroke: return Stroking(phase);
        case HitBase::Sit: return Seated(OnLap);
        case HitBase::Drive: return Seated(OnWheel);
        case HitBase::Knocked: return Knocked();
        default: return OnFoot(base, hold, aimPitch, phase);
    }
}

Vec3 AnchorOf(HitBase base) {
    switch (base) {
        case HitBase::Swim: return TreadingShoulders;
        case HitBase::SwimStroke: return StrokingShoulders;
        case HitBase::Sit:
        case HitBase::Drive: return SeatedHips;
        default: return {};
    }
}

}  // namespace OstrelKethra::HitTable
