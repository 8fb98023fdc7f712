/*
 * Turns the animal's state and movement into angles for the neck, head and tail. Attend comes
 * first, easing the stored graze and look values towards what the state asks for; neck and head
 * then share them out and add stride, lunge and collapse. The tail eases a lift of its own. The
 * trunk's bend is an input, so the trunk has to be posed earlier in the frame.
 */
#include "creatures/animals/built/HeadAndTail.h"

namespace OstrelKethra::Client {
namespace {

// Per second.
constexpr float HeadDownRate = 0.9f;
// Going down to graze takes about 1.1 seconds, and coming up less than half a second.
constexpr float HeadUpRate = 2.2f;
constexpr float LookEasing = 4.0f;
constexpr float TailEasing = 5.0f;

constexpr float FarthestLook = 55.0f;
constexpr float AlertPitch = -14.0f;

struct Look {
    float Yaw = 0.0f;
    float Pitch = 0.0f;
};

bool Hunting(const RemoteAnimal& animal) {
    return animal.State == AnimalState::Chase || animal.State == AnimalState::Attack;
}

// It watches the viewer when roused, and gazes about when idle.
Look WantedLook(const BuiltRig& rig, const Bearing& bearing) {
    const RemoteAnimal& animal = bearing.Frame.Animal;
    if (animal.Dead()) return {};
    if (const bool alert = animal.State == AnimalState::Alert; alert || Hunting(animal)) {
        // Measured in the root's space, the yaw is relative to where the body faces. A viewer
        // straight behind is followed only as far as 55 degrees.
        const float toEye = rig.Root->InverseTransformPoint(bearing.Frame.Eye).Yaw();
        return {Clamp(toEye, -FarthestLook, FarthestLook), alert ? AlertPitch : 0.0f};
    }
    if (animal.State != AnimalState::Idle) return {};
    const float clock = bearing.Clock;
    // Sines of different rates keep the gaze from repeating soon. Together they reach 36 degrees
    // at most, inside the limit for watching.
    return {28.0f * std::sin(clock * 0.31f) + 8.0f * std::sin(clock * 0.87f), 6.0f * std::sin(clock * 0.23f)};
}

float StrideNod(const Bearing& bearing) {
    const GaitBeat& beat = bearing.Beat;
    // The walk nods twice a cycle and the run once. Walking has faded to 0 at a gait of 1, where
    // Running starts to grow, so a pure trot has no nod.
    const float walking = std::cos(2.0f * beat.Angle()) * bearing.Style.Nod * beat.Walking();
    const float running = std::sin(beat.Angle() + 2.0f) * bearing.Style.RunNod * beat.Running();
    return beat.Moving() * (walking + running);
}

float LungeToss(const Bearing& bearing) {
    const float reach = bearing.Reactions.LungeReach();
    if (reach <= 0.0f) return 0.0f;
    // Positive pitch lowers the neck. With a dip of 15, a lift of 35 and a reach of 0.4, a Lunge
    // above 0.6 gives 9 - 14 = -5 degrees; at full reach the dip is gone.
    const float dip = bearing.Reactions.Lunge > 0.6f ? (1.0f - reach) * bearing.Style.LungeNeckDip : 0.0f;
    return dip - bearing.Style.LungeNeckLift * reach;
}

float WantedTailLift(const Bearing& bearing) {
    const RemoteAnimal& animal = bearing.Frame.Animal;
    if (animal.Dead()) return 25.0f;
    switch (animal.Kind) {
        case AnimalKind::Boar: return bearing.Beat.Pace > bearing.Def.TrotSpeed ? -60.0f : 0.0f;
        case AnimalKind::Deer:
            return animal.State == AnimalState::Alert || animal.State == AnimalState::Flee ? -75.0f : 0.0f;
        // The offset is -30 degrees up to a trot and eases to -15 at a full run.
        case AnimalKind::Wolf: return Hunting(animal) ? bearing.Beat.Running() * 15.0f - 30.0f : 0.0f;
        default: return 0.0f;
    }
}

}  // namespace

void HeadAndTail::Pose(const BuiltRig& rig, const Bearing& bearing, const TrunkBend& trunk) {
    Attend(rig, bearing);
    PoseNeck(rig, bearing, trunk);
    PoseHead(rig, bearing);
    PoseTail(rig, bearing, trunk);
}

void HeadAndTail::Attend(const BuiltRig& rig, const Bearing& bearing) {
    const float dt = bearing.Frame.Dt;
    const bool headDown = bearing.Feeding && !bearing.Frame.Animal.Dead();
    _graze = MoveTowards(_graze, headDown ? 1.0f : 0.0f, (bearing.Feeding ? HeadDownRate : HeadUpRate) * dt);

    const Look look = WantedLook(rig, bearing);
    _lookYaw = Damp(_lookYaw, look.Yaw, LookEasing, dt);
    _lookPitch = Damp(_lookPitch, look.Pitch, LookEasing, dt);
}

void HeadAndTail::PoseNeck(const BuiltRig& rig, const Bearing& bearing, const TrunkBend& trunk) const {
    const Collapse& down = bearing.Down;
    const GaitBeat& beat = bearing.Beat;
    const GaitStyle& style = bearing.Style;

    const float stretch = beat.Moving() * beat.Running() * style.RunNeckStretch;
    const float carriage = rig.Model.NeckPitch + stretch + 16.0f * bearing.Fight + StrideNod(bearing) -
                           down.Upright() * trunk.Pitch * style.HeadLevel;
    const float attention = _graze * rig.Model.GrazePitch + 0.6f * _lookPitch;
    const float reaction = 0.5f * LungeToss(bearing) - 10.0f * bearing.Reactions.FlinchWave();
    // Carriage, attention and reaction carry the Upright weight while the collapse terms stand
    // outside it, so the living pose can fade without taking the fall with it.
    const float pitch = 25.0f * down.Buckle - 12.0f * down.Fall + down.Upright() * (carriage + attention + reaction);

    const float sway = beat.Moving() * std::sin(beat.Angle()) * style.HeadSway;
    // The neck takes 0.55 of the look and the head 0.45. At the limit of 55 degrees that is 30.25
    // and 24.75.
    const float yaw =
        down.Upright() * (0.8f * trunk.Yaw + 0.55f * _lookYaw + sway) - 28.0f * down.Slack * bearing.DeathSide;
    rig.Neck->SetLocalEulerAngles({pitch, yaw, 0.0f});
}

void HeadAndTail::PoseHead(const BuiltRig& rig, const Bearing& bearing) const {
    const Collapse& down = bearing.Down;
    // Chewing waits until the head is nearly all the way down.
    const float chew = _graze > 0.9f ? 2.0f * std::sin(bearing.Clock * 9.0f) : 0.0f;
    // Taking back part of the neck's nod steadies the head.
    const float carriage = rig.Model.HeadPitch - 14.0f * bearing.Fight - 0.4f * StrideNod(bearing);
    const float attention = chew - 0.25f * _graze * rig.Model.GrazePitch + 0.4f * _lookPitch;
    const float pitch = 10.0f * down.Fall + 6.0f * bearing.Reactions.TwitchWave() +
                        down.Upright() * (carriage + attention + 0.6f * LungeToss(bearing));
    const float yaw = down.Upright() * 0.45f * _lookYaw - 14.0f * down.Slack * bearing.DeathSide;
    rig.Head->SetLocalEulerAngles({pitch, yaw, 8.0f * bearing.Reactions.FlinchWave()});
}

void HeadAndTail::PoseTail(const BuiltRig& rig, const Bearing& bearing, const TrunkBend& trunk) {
    const GaitBeat& beat = bearing.Beat;
    // The wanted lift jumps when the state or pace crosses a limit, so it is eased here. This goes
    // on after death, while the wag stops at once.
    _tailLift = Damp(_tailLift, WantedTailLift(bearing), TailEasing, bearing.Frame.Dt);
    const float wag = bearing.Frame.Animal.Dead()
                          ? 0.0f
                          : (1.5f * beat.Pace + 8.0f) * std::sin(bearing.Clock * (0.6f * beat.Pace + 2.2f));
    const float bounce = beat.Moving() * std::sin(2.0f * beat.Angle()) * 6.0f;
    rig.Tail->SetLocalEulerAngles({rig.Model.TailPitch + _tailLift + bounce, wag - trunk.Yaw, 0.0f});
}

}  // namespace OstrelKethra::Client
