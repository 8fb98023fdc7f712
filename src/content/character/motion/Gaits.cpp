#include "content/character/motion/Gaits.h"

#include <fmt/format.h>

#include "content/character/body/Skeleton.h"
#include "content/character/motion/Baking.h"
#include "content/character/motion/Postures.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

constexpr float IdleSeconds = 3.6f;
constexpr float CreepSpeed = 0.45f;  // Keeps the long idle from dragging out the slowest steps.
constexpr float MiddleSpeeds[]{1.5f, 3.3f};
constexpr float LeastSpeedStep = 1.25f;  // The ratio between one clip's speed and the next.
constexpr float Track = 0.085f;          // From the line of travel to each foot.
// A share of the track added in an upright sideways step, whose feet pass one behind the other: without it the toes of
// the foot behind brush through the other ankle.
constexpr float SidestepSpread = 0.5f;
// The feet turn only partly with the hips as they open to a sideways walk, so that the toes stay near the way the body
// faces, within what the leg alignment lets a strafing foot keep, while the legs still pass one another.
constexpr float FeetShareOfHipsYaw = 0.4f;
constexpr float CrouchFeetShareOfHipsYaw = 0.0f;
// Degrees. The leg alignment turns a whole planted leg, knee and all, once its foot points more than 4 degrees off the
// way the body faces, and at a fast backward cadence that swing reads as a wobbling knee; so upright feet stay within
// it. A crouch's wider track keeps its knees over its feet with them turned out further.
constexpr float StrideToeOut = 3.0f;
constexpr float CrouchToeOut = 5.0f;
// Degrees. The hips' swing turns a walker's knees a little either way of straight ahead; the leg alignment keeps them
// within a degree or two of it, but a knee that crosses from one side to the other there jumps across that band at
// every stride. Turned out a little further, they stay on their own side; turned out twice as far, a straight walk's
// knees reach the 6 degrees that the leg check allows.
constexpr float StrideKneeOut = 2.0f;
// Of a stride's way that goes aside, at most, for it to count as straight ahead.
constexpr float StraightAside = 0.01f;
// How many times as often as the bones' turns a stride whose trunk lingers at the top and bottom of its bob keys the
// hips' place. Drawn as straight lines between a loop's keys the linger was lost: the keys beside each top and bottom
// lay on the bob's steep flanks, so that a body whose frames fell at the same moments of every step, walking 108
// degrees off the aim, stepped its hips down 1.4 mm and up 0.8 mm over each bottom and its chest as far over each
// top, and snapped 8.1 times a second.
constexpr int LingeringHipsFiner = 2;
// A crouched body's legs are too deeply bent to swing past one another: going aside it steps shorter and quicker, its
// feet side by side and set apart by more than each travels aside, so that neither comes over the line of the hips.
// Its period walking straight aside is this share of the crouch's own, and each foot keeps `CrouchClearance` metres
// to its own side at the end of its travel. Quicker still, at 0.7, its knees reversed often enough to snap 8.1 times a
// second (limit 8) with the long gun, walking 72 degrees off the aim or aside and back as the view turned.
constexpr float CrouchSidestepPeriod = 0.8f;
constexpr float CrouchClearance = 0.04f;
constexpr float CrouchTrack = 0.15f;  // From the line of travel to each foot, walking straight ahead or back.

struct Pace {
    float Speed;
    float Period;
    float Duty;   // The share of the cycle for which a foot is planted.
    float Trail;  // How far behind the hips the middle of its travel lies.
    float Lift;
    float Drop;
    float Bob;  // Walkers are highest over the planted foot, and runners lowest.
    float Lean;
    float HeelStrike, ToeOff;
    float ArmSwing;  // Degrees either way.
    float ArmReach;  // From shoulder to wrist.
};

// clang-format off
constexpr Pace Paces[]{
    // speed period duty   trail   lift    drop    bob      lean  heel toe  swing reach
    {0.45f,  1.15f, 0.68f, 0.02f,  0.04f,  0.01f,  0.004f,  1,    6,   16,  5,    0.547f},
    {1.5f,   0.95f, 0.58f, 0.07f,  0.07f,  0.027f, 0.02f,   3,    18,  48,  17,   0.54f},
    {2.7f,   0.73f, 0.4f,  0.09f,  0.17f,  0.055f, -0.022f, 7,    10,  48,  28,   0.4f},
    {3.6f,   0.69f, 0.33f, 0.1f,   0.25f,  0.06f,  -0.028f, 9,    8,   52,  34,   0.37f},
    {6.8f,   0.58f, 0.22f, 0.13f,  0.42f,  0.07f,  -0.028f, 17,   0,   58,  52,   0.36f},
};
// clang-format on

Pace PaceAt(float speed) {
    const Pace* low = Paces;
    while (low + 2 < std::end(Paces) && speed > low[1].Speed) ++low;
    const auto mix = [&](float Pace::*field) {
        return Lerp(low->*field, low[1].*field, InverseLerp(low->Speed, low[1].Speed, speed));
    };
    return {speed,
            mix(&Pace::Period),
            mix(&Pace::Duty),
            mix(&Pace::Trail),
            mix(&Pace::Lift),
            mix(&Pace::Drop),
            mix(&Pace::Bob),
            mix(&Pace::Lean),
            mix(&Pace::HeelStrike),
            mix(&Pace::ToeOff),
            mix(&Pace::ArmSwing),
            mix(&Pace::ArmReach)};
}

// Twice a cycle from 1 down to -1 and back, lingering at the top and bottom: the trunk comes to rest there instead of
// turning straight back. The backward and sideways clips are the slowest, and a body walking backwards plays them up
// to 1.7 times over and one walking aside 1.25 times, where a bob that turned straight back would snap at every step;
// a body sprinting nearly aside plays the sideways clip and the one diagonally ahead 1.7 times over. Upright, its first
// five derivatives vanish at the top and bottom: flat there only to the fourth order, the bob still rose 1.5 mm in the
// frame after each top or bottom at 1.6 times over, and another's body walking diagonally back down a steep rock
// snapped its spine there 8.6 times a second. A crouch, `briefly`, keeps to the fourth order: resting so long at the
// top and bottom, a crouched spear carried aside while the view turned a quarter turn a second held its hands still
// for three frames there, and their own back-and-forth of 1.5 mm a frame snapped them 8.1 times a second.
float LingeringBob(float phase, bool briefly) {
    const float angle = 720.0f * phase;
    if (briefly) return (9.0f * CosDeg(angle) - CosDeg(3.0f * angle)) / 8.0f;
    return (150.0f * CosDeg(angle) - 25.0f * CosDeg(3.0f * angle) + 3.0f * CosDeg(5.0f * angle)) / 128.0f;
}

// One cycle of a carriage at one velocity.
class Stride {
public:
    Stride(const Carriage& carriage, float heading, float speed)
        : _carriage(carriage),
          _pace(PaceAt(speed)),
          _direction(Vector3::FromYaw(heading)),
          _forwards(Max(_direction.Z, 0.0f)),
          _upright(InverseLerp(Postures::Crouching.Hips.Y, Postures::Standing.Hips.Y, carriage.OnTheMove.Hips.Y)) {
        // Steps are shorter and quicker sideways, backwards and in a crouch.
        _pace.Period *= Lerp(0.8f, 1.0f, _forwards) * Lerp(0.88f, 1.0f, _upright);
        const float quicker = Crouched() ? Lerp(1.0f, CrouchSidestepPeriod, std::abs(_direction.X)) : 1.0f;
        _pace.Period *= quicker;
        // A quicker stride rocks and bobs the trunk less, so that it is shaken no harder than at its own pace.
        _rocking = Square(quicker);
        _pace.Bob *= _rocking;
        _pace.Lift *= Lerp(0.55f, 1.0f, _forwards);
        _pace.Trail *= _forwards * _upright;
        // The hips open towards the line of travel, so that the legs pass one another instead of colliding. A crouched
        // body's feet stay side by side, and its hips square to the way it faces: opened, as a crouched body went on
        // aside after its keys changed its way, a bow's hands snapped up to 8.1 times a second.
        _hipsYaw = Crouched() ? 0.0f : _direction.X * (_direction.Z < -0.1f ? -32.0f : 32.0f);
    }

    AnimationClip Bake(std::string name) const {
        AnimationClip clip = BakeLoop(
            std::move(name), _pace.Period, [this](float phase) { return At(phase); },
            StraightAhead() ? 1 : LingeringHipsFiner);
        const float loudness = _carriage.Loudness * Lerp(0.5f, 1.0f, InverseLerp(CreepSpeed, 3.6f, _pace.Speed));
        for (const int foot : {0, 1})
            clip.Events.push_back(
                {(static_cast<float>(foot + 1) - _pace.Duty) * 0.5f * _pace.Period, "Footstep", foot, loudness});
        return clip;
    }

private:
    Posture At(float phase) const {
        const float overRight = CosDeg(360.0f * phase);
        const float leftAhead = SinDeg(360.0f * phase);
        const float twist = (2.0f + 0.14f * _pace.ArmSwing) * leftAhead * _direction.Z * _carriage.Swagger;
        const float lean = _pace.Lean * (_direction.Z > 0.0f ? _direction.Z : 0.2f * _direction.Z);
        const float sag = _carriage.Limp * Square(Max(overRight, 0.0f));

        const float rock = _rocking * overRight;

        Posture posture = _carriage.OnTheMove;
        posture.Hips.X += 0.02f * rock / Max(_pace.Speed, 1.0f);
        posture.Hips.Y += _pace.Bob * (StraightAhead() ? CosDeg(720.0f * phase) : LingeringBob(phase, Crouched())) -
                          _pace.Drop * _upright - sag;
        posture.Pelvis += {0.6f * lean, _hipsYaw + twist, 2.5f * rock * _carriage.Swagger};
        posture.Spine +=
            {0.4f * lean + 90.0f * sag, -_hipsYaw - 2.0f * twist, -3.0f * rock * _carriage.Swagger - 120.0f * sag};
        posture.Gaze.X += 0.25f * lean;
        posture.LeftLeg = LegAt(phase + 0.5f, true);
        posture.RightLeg = LegAt(phase, false);
        const float swing = leftAhead * (_direction.Z + 0.3f * std::abs(_direction.X));
        if (_carriage.LeftSwing > 0.0f) posture.LeftArm = ArmAt(-swing * _carriage.LeftSwing);
        if (_carriage.RightSwing > 0.0f) posture.RightArm = ArmAt(swing * _carriage.RightSwing);
        return posture;
    }

    ArmPosture ArmAt(float ahead) const {
        const float running = InverseLerp(0.53f, 0.38f, _pace.ArmReach);
        const float angle = Lerp(6.0f, 24.0f, running) + _pace.ArmSwing * ahead;
        const float reach = _pace.ArmReach - Lerp(0.008f, 0.04f, running) * ahead;
        return {{0.065f - 0.07f * running * Max(ahead, 0.0f), -CosDeg(angle) * reach, SinDeg(angle) * reach},
                {0.25f, -SinDeg(angle), -CosDeg(angle)},
                {12.0f, 0.0f, 0.0f},
                Lerp(RelaxedFingers, 0.68f, running)};
    }

    bool Crouched() const { return _upright < 0.5f; }

    // The foot leaves and meets the ground still moving with it.
    float FollowThrough() const { return Min((1.0f - _pace.Duty) / _pace.Duty, 1.3f); }

    // From the line of travel to each crouched foot: wide enough that a foot's travel aside leaves it
    // `CrouchClearance` on its own side. The follow-through of its swing carries it past either end of its stance by
    // less than a tenth of the follow-through's share.
    float CrouchedTrack() const {
        const float halfTravel = 0.5f * _pace.Speed * _pace.Period * _pace.Duty * (1.0f + 0.1f * FollowThrough());
        return Max(CrouchTrack, std::abs(_direction.X) * halfTravel + CrouchClearance);
    }

    // A stride straight ahead keeps a bob that turns straight back: bodies play it little faster than its own pace, at
    // most 1.3 times over, sprinting with the long gun.
    bool StraightAhead() const { return _direction.Z > 0.0f && std::abs(_direction.X) < StraightAside; }

    // `phase` is 0 in the middle of the foot's stance.
    LegPosture LegAt(float phase, bool left) const {
        const float sinceContact = Frac(phase + 0.5f * _pace.Duty);
        const float travel = _pace.Speed * _pace.Period * _pace.Duty;
        const float heelStrike = -_pace.HeelStrike * _forwards * _upright;
        const float toeOff = _pace.ToeOff * Lerp(0.35f, 1.0f, _forwards);
        const bool crouched = Crouched();
        const float feetShare = crouched ? CrouchFeetShareOfHipsYaw : FeetShareOfHipsYaw;
        LegPosture leg{.Foot = {},
                       .ToeOut = (crouched ? CrouchToeOut : StrideToeOut) + feetShare * (left ? -_hipsYaw : _hipsYaw),
                       .KneeOut = crouched ? 0.0f : StrideKneeOut};
        float ahead = 0.0f;
        if (sinceContact < _pace.Duty) {
            const float stance = sinceContact / _pace.Duty;
            ahead = 0.5f - stance;
            leg.Pitch =
                heelStrike * SmoothRamp(0.22f, 0.0f, stance) + toeOff * Square(InverseLerp(0.45f, 1.0f, stance));
        } else {
            const float swing = InverseLerp(_pace.Duty, 1.0f, sinceContact);
            const float followThrough = FollowThrough();
            ahead = SmoothStep(swing) - 0.5f - followThrough * swing * (1.0f - swing) * (1.0f - 2.0f * swing);
            leg.Foot.Y = _pace.Lift * SinDeg(180.0f * swing) * Lerp(1.35f, 0.45f, swing);
            leg.Pitch = SmoothLerp(toeOff, heelStrike, swing) + 130.0f * leg.Foot.Y * (1.0f - swing) * _forwards;
        }
        const Vector3 beside = crouched ? OnSide(Vector3::Right * CrouchedTrack(), left) : UprightBeside(left);
        leg.Foot += OnSide(beside + _direction * (ahead * travel - _pace.Trail) + Vector3::Back * 0.03f, left);
        return leg;
    }

    // Upright, the feet pass one another: one ahead of the other as the hips open toward a sideways walk.
    Vector3 UprightBeside(bool left) const {
        const float spread = SidestepSpread * std::abs(_direction.X);
        const float track = Lerp(CrouchTrack, Track * (1.0f + spread), _upright);
        return Quaternion::FromYaw(1.8f * _hipsYaw) * OnSide(Vector3::Right * track, left);
    }

    const Carriage& _carriage;
    Pace _pace;
    Vector3 _direction;
    float _forwards;
    float _upright;  // 0 in a crouch.
    float _hipsYaw;
    float _rocking = 1.0f;  // Of the trunk's rock from side to side and its bob.
};

// Breathing, and a slow shift from foot to foot.
Posture Idling(Posture posture, float phase) {
    const float breath = SinDeg(360.0f * phase);
    const float shift = CosDeg(360.0f * phase);
    posture.Hips.X += 0.006f * shift;
    posture.Pelvis.Z += 0.6f * shift;
    posture.Spine += {-0.9f * breath, 0.0f, -0.5f * shift};
    for (ArmPosture* arm : {&posture.LeftArm, &posture.RightArm}) arm->Wrist.Z -= 0.005f * breath;
    return posture;
}

float TopSpeedTowards(const TopSpeeds& top, Vector3 direction) {
    return Lerp(Lerp(top.Forwards, top.Backwards, -direction.Z), top.Sideways, Square(direction.X));
}

AnimationClipPtr SwimCycle(std::string name, float seconds, const PostureKeys& arms, float kickDepth) {
    AnimationClip clip = BakeLoop(std::move(name), seconds, [&](float phase) {
        Posture posture = Interpolate(arms, phase);
        const Vector3 kick = Quaternion::Euler(posture.Pelvis).Forward() * (kickDepth * SinDeg(720.0f * phase));
        posture.LeftArm = posture.RightArm;
        posture.LeftLeg = posture.RightLeg;
        posture.LeftLeg.Foot += kick;
        posture.RightLeg.Foot -= kick;
        return posture;
    });
    for (const int foot : {0, 1})
        clip.Events.push_back({(0.25f + 0.5f * static_cast<float>(foot)) * seconds, "Footstep", foot, 0.5f});
    return Share(std::move(clip));
}

}  // namespace

AnimatorMotion Locomotion(const Carriage& carriage) {
    std::vector<MotionClip> clips{{Share(
        BakeLoop(carriage.Name + "_idle", IdleSeconds, [&](float phase) { return Idling(carriage.AtRest, phase); }))}};
    for (int heading = 0; heading < 360; heading += 45) {
        const Vector3 direction = Vector3::FromYaw(static_cast<float>(heading));
        const auto add = [&](float speed) {
            const Stride stride(carriage, static_cast<float>(heading), speed);
            clips.push_back({Share(stride.Bake(fmt::format("{}_{}_{:.1f}", carriage.Name, heading, speed))),
                             direction.XZ() * speed});
        };
        const float top = TopSpeedTowards(carriage.Top, direction);
        if (heading % 90 == 0) add(CreepSpeed);
        for (const float speed : MiddleSpeeds) {
            if (speed * LeastSpeedStep < top) add(speed);
        }
        add(top);
    }
    return AnimatorMotion::Blend2D("MoveX", "MoveZ", std::move(clips));
}

AnimatorMotion Swimming() {
    const auto tread = [](Vector3 wrist, float roll) {
        return Posture{.Hips{0, 0.95f, -0.08f},
                       .Pelvis{8, 0, 0},
                       .RightArm{wrist, {0.6f, -0.3f, -1}, {roll, 0, 0}, 0.08f},
                       .RightLeg{{0.2f, 0.1f, -0.2f}, 45}};
    };
    const auto stroke = [](Vector3 wrist, float roll, float arch) {
        return Posture{.Hips{0, 0.69f, 0.045f},
                       .Pelvis{76, 0, 0},
                       .Spine{-arch, 0, 0},
                       .Gaze{22, 0, 0},
                       .RightArm{wrist, {1, -0.4f, -0.1f}, {roll, 0, 0}, 0.06f},
                       .RightLeg{{0.12f, 0.27f, -1.0f}, 128, 0}};
    };
    const Posture spread = tread({0.42f, -0.24f, 0.14f}, 25);
    const Posture glide = stroke({-0.1f, 0.5f, 0.24f}, 30, 9);
    const PostureKeys treading{{0, spread}, {0.5f, tread({0.1f, -0.22f, 0.4f}, 60)}, {1, spread}};
    const PostureKeys stroking{{0, stroke({-0.1f, 0.16f, 0.22f}, -20, 15)},
                               {0.22f, glide},
                               {0.34f, glide},
                               {0.56f, stroke({0.34f, 0.3f, 0.26f}, 50, 11)},
                               {0.78f, stroke({0.16f, 0.0f, 0.36f}, 10, 17)},
                               {1, stroke({-0.1f, 0.16f, 0.22f}, -20, 15)}};
    return AnimatorMotion::Blend1D("SwimMove", {{SwimCycle("tread_water", 2.0f, treading, 0.14f), {0.0f, 0.0f}},
                                                {SwimCycle("breaststroke", 1.6f, stroking, 0.13f), {1.0f, 0.0f}}});
}

}  // namespace OstrelKethra::Client::CharacterArt
