/*
 * Works out where an animal's body is to stand and how fast it moves and turns. Follow first
 * pushes the replicated position clear of visible vehicles and then measures from the result, so
 * the speed is that of the body as drawn. The reactions are separate: they fade linearly from 1 to
 * 0, and the wave functions read them as progress from 0 to 1.
 */
#include "creatures/animals/AnimalMotion.h"

#include "meshes/motion/Ease.h"
#include "net/client/GameClient.h"
#include "settings/Convert.h"
#include "shared/combat/animals/Animals.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleImpacts.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ShortestStep = 0.0001f;
constexpr float TopSpeedShare = 1.3f;  // Of the run; anything faster is a correction from the server.
constexpr float FastestTurn = 200.0f;
constexpr float SpeedEasing = 6.0f;
constexpr float TurnEasing = 5.0f;

constexpr float PushOffDecay = 2.5f;
constexpr float LongestPushOff = 3.0f;
constexpr float ShortestPushOff = 0.001f;

// Per second.
constexpr float FlinchFade = 2.5f;
// A full twitch is over in a third of a second, a lunge in two thirds.
constexpr float TwitchFade = 3.0f;
constexpr float LungeFade = 1.5f;

constexpr float DrawnBack = -0.25f;

}  // namespace

Vector3 AnimalMotion::Follow(const AnimalFrame& frame, float scale, bool lying) {
    const Vector3 position = OutOfVehicles(frame, scale, lying);
    Measure(frame, position);
    return position;
}

// Animals are drawn in the past and the own vehicle ahead of the server, so the two would overlap.
Vector3 AnimalMotion::OutOfVehicles(const AnimalFrame& frame, float scale, bool lying) {
    const RemoteAnimal& animal = frame.Animal;
    const AnimalDef& def = Animals::Get(animal.Kind);
    // Starts from what is left of the last push-off, so that the body glides back once the vehicle
    // is gone instead of jumping. After a second about 8% remains.
    Vec3 clear = animal.Position() + ToVec3(_pushOff * std::exp(-PushOffDecay * frame.Dt));
    for (const auto& [id, vehicle] : frame.World.Vehicles) {
        const float distance = ToVector3(vehicle->State.Pos - clear).Flat().Length();
        if (!vehicle->Visible || distance > VehicleDefs::Reach(vehicle->Def()) + def.Length) continue;
        if (!VehicleImpacts::AnimalLevel(vehicle->State, vehicle->Def(), animal.Y, def.Height * scale)) continue;
        Vec3 velocity;
        VehicleImpacts::PushAnimalOut(vehicle->State, vehicle->Def(), def, animal.Yaw, lying, clear, velocity);
    }

    _pushOff = Vector3::ClampLength(ToVector3(clear - animal.Position()).Flat(), LongestPushOff);
    // The pushed body stands at another spot than the replicated one, so its height is sampled
    // from the ground there.
    if (_pushOff.Length() >= ShortestPushOff) return {clear.X, frame.Field.Sample(clear.X, clear.Z), clear.Z};
    _pushOff = {};
    return ToVector3(animal.Position());
}

void AnimalMotion::Measure(const AnimalFrame& frame, Vector3 position) {
    const RemoteAnimal& animal = frame.Animal;
    if (!_hasPos) {
        // Without an earlier position there is nothing to measure. A tiny step is skipped because
        // dividing by it would blow up the speed. A dead animal keeps its last speed, which
        // BuiltAnimal::FollowDeath reads for the slide.
        _speed = _turn = 0.0f;
    } else if (frame.Dt > ShortestStep && !animal.Dead()) {
        const float speed = (position - _lastPos).Flat().Length() / frame.Dt;
        const float turn = DeltaAngle(_lastYaw, animal.Yaw) / frame.Dt;
        _speed = Damp(_speed, Min(speed, Animals::Get(animal.Kind).RunSpeed * TopSpeedShare), SpeedEasing, frame.Dt);
        _turn = Damp(_turn, Clamp(turn, -FastestTurn, FastestTurn), TurnEasing, frame.Dt);
    }
    _hasPos = true;
    _lastPos = position;
    _lastYaw = animal.Yaw;
}

void AnimalReactions::FadeBlows(float dt) {
    Flinch = Max(Flinch - FlinchFade * dt, 0.0f);
    Twitch = Max(Twitch - TwitchFade * dt, 0.0f);
}

void AnimalReactions::FadeLunge(float dt) {
    Lunge = Max(Lunge - LungeFade * dt, 0.0f);
}

float AnimalReactions::FlinchWave() const {
    return Ease::Wobble(1.0f - Flinch, 2.0f);
}

float AnimalReactions::TwitchWave() const {
    return Ease::Wobble(1.0f - Twitch, 3.0f);
}

float AnimalReactions::LungeReach() const {
    return LungeCurve(1.0f - Lunge);
}

// With the fade of 1.5 a second, progress 0.2 comes after 0.13 s, with the reach at -0.25. Full
// stretch comes at 0.35 and holds until 0.6, because the inverse lerp stays at 1. Both ends give
// 0, so an animal that is not lunging has no reach.
float LungeCurve(float progress) {
    if (progress <= 0.0f || progress >= 1.0f) return 0.0f;
    if (progress < 0.2f) return DrawnBack * Ease::OutQuad(progress / 0.2f);
    if (progress < 0.6f) return Lerp(DrawnBack, 1.0f, Ease::OutQuad(InverseLerp(0.2f, 0.35f, progress)));
    return 1.0f - Ease::InOutSine(InverseLerp(0.6f, 1.0f, progress));
}

}  // namespace OstrelKethra::Client
