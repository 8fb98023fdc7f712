/*
 * Animates a code-built body from the replicated animal. Step saves up time and either carries the
 * body along as it was last posed or passes the gathered time to Animate. Animate follows the
 * motion, the knock and the death in that order, collects the results in a Bearing, and poses the
 * root, trunk, legs, head and tail from it. `_death` is shared by dying and being knocked down: it
 * runs to 1 for the dead, but stops at KnockedDeath for the knocked.
 */
#include "creatures/animals/built/BuiltAnimal.h"

#include <utility>

#include "creatures/animals/built/LegPose.h"
#include "creatures/animals/models/AnimalMeshes.h"
#include "meshes/motion/Ease.h"
#include "platform/render/Renderer.h"
#include "settings/Convert.h"

namespace OstrelKethra::Client {
namespace {

constexpr float NearRange = 35.0f;
constexpr float MidRange = 80.0f;
constexpr float UnseenRange = 20.0f;
constexpr float MidInterval = 1.0f / 15.0f;
constexpr float FarInterval = 1.0f / 6.0f;
constexpr float UnseenInterval = 0.25f;

constexpr float DoeScale = 0.92f;

// Per second.
constexpr float DyingRate = 0.62f;
constexpr float KnockedRate = 1.25f;
constexpr float RecoveryRate = 0.6f;
constexpr float FightRate = 3.0f;

constexpr float SlideSeconds = 0.1f;
constexpr float LongestSlide = 0.5f;
constexpr float FirstKickAfter = 0.6f;
constexpr float KickInterval = 0.85f;

// The knees give, the body rolls over, bounces once and goes slack.
Collapse Falling(float death) {
    // At 0.62 a second a death takes 1.6 s. The front legs are fully buckled at 0.2, the flank is
    // down at 0.42, after 0.68 s, and the bounce peaks at 5 cm halfway to 0.7. At 0 every value is
    // 0, so a standing animal can use this too.
    return {.Fall = Square(InverseLerp(0.1f, 0.42f, death)),
            .Buckle = SmoothRamp(0.0f, 0.2f, death) * (1.0f - SmoothRamp(0.3f, 0.55f, death)),
            .Slack = SmoothRamp(0.38f, 1.0f, death),
            .Bounce = std::sin(InverseLerp(0.42f, 0.7f, death) * Pi) * 0.05f};
}

// Needs a record, which KnockState::Of guarantees whenever Rising is set.
Collapse Rising(const KnockState& knock) {
    const RisePose rise = Rise(*knock.Record, knock.Elapsed);
    return {.Fall = rise.Side,
            .Buckle = rise.Stumble,
            .Slack = rise.Side * 0.6f,
            .FrontLow = rise.FrontLow,
            .HindLow = rise.HindLow,
            .Wobble = rise.Wobble};
}

}  // namespace

BuiltAnimal::BuiltAnimal(const RemoteAnimal& animal, Node* parent, const AnimalLooks& looks)
    : AnimalFigure(animal, parent),
      _style(StyleOf(_kind)),
      _rig(_root, _pivot, AnimalMeshes::Get(_kind, _male), _kind, looks),
      _cycle(_def, _style, _rig.Model.Front.Length()),
      _wasDead(animal.Dead()) {
    Size(animal);
}

void BuiltAnimal::Size(const RemoteAnimal& animal) {
    // A seed of 0.5 gives a scale of 1, or 0.92 for a doe.
    _scale = (_seed * 0.12f + 0.94f) * (_kind == AnimalKind::Deer && !_male ? DoeScale : 1.0f);
    // Fixed by the id, so a body comes down on the same side each time unless a recorded knock
    // sets another.
    _deathSide = animal.Id % 2 != 0 ? -1.0f : 1.0f;
    _root->SetLocalScale(_scale);
}

// The joints are all posed again in the first step, so only the state that carries over from step to step is reset.
void BuiltAnimal::Renew(const RemoteAnimal& animal) {
    RenewFigure(animal);
    Size(animal);
    _cycle.Restart();
    _headAndTail = {};
    _wasDead = animal.Dead();
    _unposedTime = 0.0f;
    _deathSlide = 0.0f;
    _fight = 0.0f;
}

void BuiltAnimal::Step(const AnimalFrame& frame) {
    _unposedTime += frame.Dt;
    const bool down = frame.Animal.Dead() || _death > 0.0f;
    // A body without a position yet is posed at once, and one that is down is posed every frame.
    if (!down && _motion.HasPos() && _unposedTime < PoseInterval(frame)) {
        _root->SetPose(ToVector3(frame.Animal.Position()) + _motion.PushOff(), Quaternion::FromYaw(frame.Animal.Yaw));
        return;
    }
    AnimalFrame gathered = frame;
    // The whole time since the last pose goes into one step. At 50 frames a second and middle
    // distance, that is every fourth frame with a step of 0.08 s.
    gathered.Dt = std::exchange(_unposedTime, 0.0f);
    Animate(gathered);
}

void BuiltAnimal::Rest() {
    AnimalFigure::Rest();
    // Time from before the rest must not count towards the next pose.
    _unposedTime = 0.0f;
}

float BuiltAnimal::PoseInterval(const AnimalFrame& frame) const {
    const float distanceSq = Vector3::DistanceSq(frame.Eye, ToVector3(frame.Animal.Position()));
    // Tested before the near range, so an unseen body at 30 m is slowed down although a visible
    // one there is posed every frame.
    if (distanceSq > Square(UnseenRange) && !_rig.Torso->IsVisible()) return UnseenInterval;
    if (distanceSq < Square(NearRange)) return 0.0f;
    return distanceSq < Square(MidRange) ? MidInterval : FarInterval;
}

void BuiltAnimal::Animate(const AnimalFrame& frame) {
    const RemoteAnimal& animal = frame.Animal;
    // FollowDeath runs later, so `_death` is still the last step's value here. Follow has to come
    // first, because the slide is taken from the speed it measures.
    const Vector3 position = _motion.Follow(frame, _scale, animal.Dead() || frame.Knock.Rising || _death > 0.3f);
    FollowKnock(frame);
    FollowDeath(frame);
    Reactions.FadeBlows(frame.Dt);
    Reactions.FadeLunge(frame.Dt);
    _fight = MoveTowards(_fight, Fighting(animal) ? 1.0f : 0.0f, FightRate * frame.Dt);

    const bool lying = animal.Dead() || _death > 0.0f;
    const Bearing bearing{
        .Frame = frame,
        .Def = _def,
        .Style = _style,
        .Reactions = Reactions,
        .Beat = _cycle.Advance(lying ? 0.0f : _motion.Speed() / _scale, frame.Dt),
        .Down = frame.Knock.Rising ? Rising(frame.Knock) : Falling(_death),
        .Scale = _scale,
        .Seed = _seed,
        .Clock = OwnTime(frame),
        .DeathSide = _deathSide,
        .Fight = _fight,
        .Turn = _motion.Turn(),
        .Feeding = animal.State == AnimalState::Graze && InMoodToFeed(frame),
    };
    PlaceRoot(frame, position, bearing.Down.Fall, lying);
    const TrunkBend trunk = PoseTrunk(_rig, bearing);
    PoseLegs(_rig, bearing);
    _headAndTail.Pose(_rig, bearing, trunk);
}

// Knocked down, it lies on the side that it was pushed to, and kicks now and then.
void BuiltAnimal::FollowKnock(const AnimalFrame& frame) {
    const KnockState& knock = frame.Knock;
    if (!knock.Down()) return;
    _deathSide = knock.Record->Side;
    const float kicks = (knock.Elapsed - FirstKickAfter) / KickInterval;
    // A kick falls where the count passes a whole number, at 0.6 s, 1.45 s, 2.3 s and so on.
    // Comparing the floors before and after the step catches this whatever the step's length,
    // though one step gives at most one kick.
    if (kicks > 0.0f && std::floor(kicks) != std::floor(kicks - frame.Dt / KickInterval))
        Reactions.Twitch = knock.Record->Severity() * 0.3f + 0.7f;
}

void BuiltAnimal::FollowDeath(const AnimalFrame& frame) {
    const bool dead = frame.Animal.Dead();
    // Taken only in the step in which it dies: 4 m/s gives a slide of 0.4 m, and 5 m/s or more
    // gives 0.5 m.
    if (dead && !_wasDead) _deathSlide = Min(_motion.Speed() * SlideSeconds, LongestSlide);
    _wasDead = dead;

    // A dead animal's KnockState is empty, so it gets past the first two cases. While rising, Rise
    // shapes the pose and `_death` is held; once risen it drops to 0 at once. The slow recovery at
    // the end is for a knock-down without a record.
    if (frame.Knock.Rising) {
        _death = KnockedDeath;
    } else if (frame.Knock.Risen()) {
        _death = 0.0f;
    } else if (dead) {
        _death = Min(_death + DyingRate * frame.Dt, 1.0f);
    } else if (frame.Knock.Knocked) {
        _death = Min(_death + KnockedRate * frame.Dt, KnockedDeath);
    } else {
        _death = Max(_death - RecoveryRate * frame.Dt, 0.0f);
    }
}

bool BuiltAnimal::Fighting(const RemoteAnimal& animal) const {
    const bool atBay = animal.State == AnimalState::Chase && _motion.Speed() < 1.0f;
    return !animal.Dead() && (animal.State == AnimalState::Attack || atBay);
}

void BuiltAnimal::PlaceRoot(const AnimalFrame& frame, Vector3 position, float fall, bool lying) const {
    Quaternion rotation = Quaternion::FromYaw(frame.Animal.Yaw);
    // Tilts to the slope only as far as the body has fallen, so a standing animal stays upright on
    // a hillside.
    if (fall > 0.0f)
        rotation = Quaternion::Slerp(rotation,
                                     Quaternion::FromTo(Vector3::Up, frame.GroundNormalAt(position)) * rotation, fall);
    // The slide is complete when `_death` reaches 0.5 and is kept from then on. The height is
    // sampled after it, so that the body rests on the ground where it ends up.
    position += rotation.Forward() * (Ease::OutCubic(Clamp01(2.0f * _death)) * _deathSlide);
    if (lying) position.Y = frame.GroundAt(position);
    _root->SetPose(position, rotation);
}

}  // namespace OstrelKethra::Client
