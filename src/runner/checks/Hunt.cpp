/*
 * Plays a hunter for a set time: it picks an animal, follows its motion, aims ahead of it, fires,
 * and later compares the animal's health with what it was at the shot. Each frame runs in that
 * order, with the judging of an earlier shot first, because a new shot waits until the last one is
 * judged. The aim and the distance found in a step are what the shooting and the sight test of the
 * same step use. The aim override is taken at the start and given back at the end.
 */
#include "runner/checks/Hunt.h"

#include <algorithm>
#include <cmath>

#include "app/GameRoot.h"
#include "firstperson/gun/WeaponView.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "runner/script/Report.h"
#include "runner/stage/AnimalAim.h"
#include "runner/stage/Finders.h"
#include "runner/stage/Stage.h"
#include "settings/Convert.h"
#include "settings/ScriptHooks.h"
#include "shared/combat/Ranged.h"
#include "shared/world/collision/CollisionWorld.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float FirstShotDelay = 0.3f;
constexpr float BowHoldSeconds = 1.05f;  // From the start of the draw to the release.
constexpr float JudgeAfter = 0.6f;       // Past the flight, for the server's word to arrive.
constexpr float BowPause = 0.4f, GunPause = 1.3f;
constexpr float VelocityShare = 0.2f;  // Of each new sample in the smoothed velocity.
constexpr float MinSampleGap = 0.001f;
constexpr float ClearWithin = 1.5f;  // Metres; nearer targets need no ray.
constexpr float RayShort = 1.0f;     // The ray stops that far before the aim point.
// A smaller drop in health does not count as a hit.
constexpr float HealthStep = 0.001f;

}  // namespace

Routine Hunt::Run(Stage& stage, std::string kind, float seconds, std::string part) {
    Hunt hunt(stage, std::move(kind), seconds, std::move(part));
    stage.Root.AimOverride = true;
    co_await NextFrame();
    while (hunt.Running()) {
        hunt.Step();
        co_await NextFrame();
    }
    hunt.Finish();
}

Hunt::Verdict Hunt::Judge(float healthBefore, float health, bool dead, int stopsBefore, int stopsNow) {
    // The two answers are independent: an arrow may stop in the drawn body without the server
    // taking health, and the other way round.
    return {.Stopped = stopsNow != stopsBefore, .Hurt = dead || health < healthBefore - HealthStep};
}

// The item is read once, so the hunt keeps the ballistics of what was held at its start. Without
// launch data the speed is 0, which stands for a shot without flight time throughout. `_bow`,
// `_launch` and `_speed` build on members before them, so the class must declare them in this
// order.
Hunt::Hunt(Stage& stage, std::string kind, float seconds, std::string part)
    : _stage(stage),
      _kind(std::move(kind)),
      _item(stage.Root.HotbarStack().Item),
      _bow(_item == ItemId::Bow),
      _launch(Ranged::Get(_item)),
      _speed(_launch ? _launch->MaxSpeed : 0.0f),
      _want(part == "head" ? AnimalHitPart::Head : AnimalHitPart::Body),
      _until(Time::Now() + seconds),
      _nextShot(Time::Now() + FirstShotDelay),
      _stopsBefore(stage.View().ArrowAnimalStops()) {}

bool Hunt::Running() const {
    return Time::Now() < _until;
}

void Hunt::Step() {
    // The shot animal is judged whether or not it is still hunted or in view.
    if (_judgeAt > 0.0f && Time::Now() >= _judgeAt) JudgeShot();
    const RemoteAnimal* target = ChooseTarget();
    if (!target) return;
    // The velocity must be fresh before the aim point is worked out, since the lead is taken from
    // it.
    Track(*target);
    _eyeNow = _stage.Eye();
    _aimNow = AimPoint(*target);
    _stage.LookFrom(_eyeNow, _aimNow);
    if (_bow) return ShootBow(*target);
    ShootGun(*target);
}

void Hunt::Finish() {
    // Time can run out in the middle of a draw, so the attack is let go here too. A shot still
    // waiting for its judgement is counted as fired but not as a hit.
    Script.FireHeld = false;
    _stage.Root.AimOverride.reset();
    std::string text = fmt::format("hunt {} with {}: {} shots, {} hurt it on the server, {} frames out of sight", _kind,
                                   NameOf(_item), _shots, _damaged, _blocked);
    if (_speed > 0.0f) text += fmt::format(", {} stopped in the drawn body", _seenHits);
    _stage.Log("{}", text);
}

const RemoteAnimal* Hunt::Target() const {
    // Looked up by id each time, as the record may be gone since the last frame.
    return _target ? _stage.Player().FindAnimal(*_target) : nullptr;
}

const RemoteAnimal* Hunt::ChooseTarget() {
    const RemoteAnimal* target = Target();
    if (target && !target->Dead() && target->Visible) return target;
    _target.reset();
    target = NearestLivingAnimal(_stage.Player(), _stage.Eye(), _kind);
    if (!target) return nullptr;
    _target = target->Id;
    // A new animal starts from rest at its present place, so that the jump from the old one is not
    // taken for speed.
    _lastPosition = PositionOf(*target);
    _velocity = Vector3();
    _lastTime = Time::Now();
    return target;
}

void Hunt::Track(const RemoteAnimal& target) {
    const float now = Time::Now();
    if (now - _lastTime <= MinSampleGap) return;
    const Vector3 position = PositionOf(target);
    // Smoothing takes the jitter out of single samples: an animal at a steady 5 m/s is read as
    // 1.0, 1.8 and 2.44 m/s after the first three.
    _velocity += ((position - _lastPosition) / (now - _lastTime) - _velocity) * VelocityShare;
    _lastPosition = position;
    _lastTime = now;
}

Vector3 Hunt::AimPoint(const RemoteAnimal& target) {
    Vector3 point = PartOnGround(_stage.Player(), target, _want);
    _distance = (point - _stage.Eye()).Length();
    if (_speed <= 0.0f) return point;
    // At 30 m and 60 m/s the flight is 0.5 s: an animal running 4 m/s is led by 2 m, and a gravity
    // of 10 raises the aim by 1.25 m. Only level motion is led.
    const float flight = _distance / _speed;
    point.X += _velocity.X * flight;
    point.Z += _velocity.Z * flight;
    point.Y += 0.5f * _launch->Gravity * flight * flight;
    return point;
}

void Hunt::JudgeShot() {
    const RemoteAnimal* shot = _shotAt ? _stage.Player().FindAnimal(*_shotAt) : nullptr;
    // A dead animal's record keeps whatever health it last had.
    const float health = shot && !shot->Dead() ? shot->Health : 0.0f;
    const int stopsNow = _stage.View().ArrowAnimalStops();
    const Verdict verdict = Judge(_healthBefore, health, shot && shot->Dead(), _stopsBefore, stopsNow);
    if (verdict.Stopped) ++_seenHits;
    if (verdict.Hurt) ++_damaged;
    const std::string flight =
        _speed > 0.0f ? std::string(verdict.Stopped ? "stopped in the drawn body" : "not stopped in it") + ", " : "";
    _stage.Log("hunt {} shot {} with {} at {} m, {} m/s ({}): {}server {} hp {} -> {}", _kind, _shots, NameOf(_item),
               Fixed(_shotDistance, 0), Fixed(_shotSpeed, 1), shot ? std::string(NameOf(shot->State)) : "", flight,
               verdict.Hurt ? "HIT" : "miss", Fixed(_healthBefore, 2), Fixed(health, 2));
    // Negative means that no shot is waiting, which lets the next one go.
    _judgeAt = -1.0f;
}

void Hunt::ShootBow(const RemoteAnimal& target) {
    const float now = Time::Now();
    // `Clear` stands last because it counts blocked frames: only those in which everything else
    // was ready should count.
    if (_release < 0.0f && now >= _nextShot && _judgeAt < 0.0f && _stage.View().BowNock >= 1.0f && Clear()) {
        Script.FireHeld = true;  // The player's own step draws the bow while the attack is held.
        _release = now + BowHoldSeconds;
        return;
    }
    if (_release <= 0.0f || now < _release) return;
    Script.FireHeld = false;
    _release = -1.0f;
    Fired(target);
    // At 30 m and 60 m/s the judgement falls 1.1 s after the release. It is never less than 0.6 s,
    // so it sets the pace of the bow rather than the shorter pause.
    _judgeAt = now + _distance / std::max(_speed, 1.0f) + JudgeAfter;
    _nextShot = now + BowPause;
}

void Hunt::ShootGun(const RemoteAnimal& target) {
    const float now = Time::Now();
    WeaponView* gun = _stage.View().Weapons();
    const bool loaded = gun && !gun->Reloading() && gun->Mag(_stage.Root.HotbarSlot) > 0;
    if (now < _nextShot || _judgeAt >= 0.0f || !loaded || !Clear()) return;
    // Health and arrow stops must be noted before the attack, or its own effect could slip into
    // the values it is compared with.
    Fired(target);
    _stage.Root.Attack();
    _judgeAt = now + (_speed > 0.0f ? _distance / _speed : 0.0f) + JudgeAfter;
    _nextShot = now + GunPause;
}

void Hunt::Fired(const RemoteAnimal& target) {
    ++_shots;
    _shotAt = target.Id;
    _healthBefore = target.Health;
    _stopsBefore = _stage.View().ArrowAnimalStops();
    _shotDistance = _distance;
    _shotSpeed = _velocity.Length();
}

bool Hunt::Clear() {
    const Vector3 line = _aimNow - _eyeNow;
    const float length = line.Length();
    if (length < ClearWithin) return true;
    const CollisionWorld* world = _stage.Player().World.get();
    if (!world) return true;
    // For an aim point 20 m away the ray covers 19 m, so whatever stands close around the animal
    // does not block the shot. Nearer targets have left above, which keeps the ray's length
    // positive.
    if (!world->Raycast(ToVec3(_eyeNow), ToVec3(line / length), length - RayShort, RayFilter::BlockersOnly))
        return true;
    ++_blocked;
    return false;
}

}  // namespace OstrelKethra::Client
