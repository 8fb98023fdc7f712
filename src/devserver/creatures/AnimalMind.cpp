/*
 * Drives a living animal as a state machine with timed states. Without a target it grazes, wanders
 * or walks home, and looks out for players; with one it goes from alert to flight or chase, and
 * from chase to attack and back. `Target` and `State` must change together, because Think chooses
 * its branch by the target first and takes any state it does not name for an attack. GoHome is the
 * common way out: it clears the target and starts the walk back.
 */
#include "devserver/creatures/AnimalMind.h"

#include "base/Utf8.h"
#include "shared/combat/animals/Senses.h"
#include "shared/defenders/TurretRules.h"
#include "shared/world/motion/Swim.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float SenseSeconds = 0.25f;
constexpr float AlertSeconds = 1.2f;
constexpr float FleeSeconds = 7.0f;
constexpr float WanderSeconds = 14.0f;
constexpr float ReturnSeconds = 30.0f;
constexpr float Arrived = 1.5f;
// Allows for the player's movement during the wind-up: an attack begun within 2.0 still lands at
// up to 2.6.
constexpr float BiteSlack = 0.6f;
constexpr float LimpPace = 0.55f;
constexpr float DeepWater = 0.4f;

}  // namespace

void AnimalMind::Think(Animal& animal) {
    // State times are points on the clock, so they run on while the animal is knocked down.
    if (animal.Display || _realm.Now < animal.KnockedUntil) return;
    if (animal.Target == 0) {
        Pass(animal);
        // Sensing comes after the movement, so an alert replaces whatever state Pass has just
        // entered.
        if (_realm.Every(SenseSeconds)) Watch(animal);
        return;
    }
    const Player& player = *_realm.Players.Find(animal.Target);
    if (!player.Active()) return GoHome(animal);
    switch (animal.State) {
        case AnimalState::Alert: return Decide(animal, player);
        case AnimalState::Flee: return Flee(animal, player);
        case AnimalState::Chase: return Chase(animal, player);
        default: return Attack(animal, player);
    }
}

// A noise alone moves only skittish animals. One already fighting keeps its target unless it is
// afraid: with 100 health and FleeBelow at 0.3, it breaks off below 30. Being provoked again while
// fleeing starts the flight time anew.
void AnimalMind::Provoke(Animal& animal, const Player& player, bool hurt) {
    const AnimalDef& def = animal.Def();
    const bool fighting = animal.State == AnimalState::Chase || animal.State == AnimalState::Attack;
    const bool afraid = def.Temper == Temper::Skittish || _realm.Options.Peaceful || animal.Hp < def.Hp * def.FleeBelow;
    if (animal.Display || (!hurt && def.Temper != Temper::Skittish) || (fighting && !afraid)) return;
    animal.Target = player.Id;
    animal.Enter(afraid ? AnimalState::Flee : AnimalState::Chase, _realm.Now, afraid ? FleeSeconds : def.MaxChase);
}

bool AnimalMind::Notices(const Animal& animal, const Player& player) const {
    const Vec3 offset = player.Feet() - animal.Position;
    const float distance = offset.Length();
    if (!player.Active() || player.Fly || distance > Animals::SenseReach(animal.Def())) return false;
    const bool night = Animals::IsNight(_realm.DayTime);
    // Closeness and hearing work in every direction and through walls. With NoticeAlways at 3 and
    // a hearing range of 8, a player 6 away is noticed even from behind.
    if (distance < Max(Animals::NoticeAlways,
                       Animals::HearRange(animal.Def(), player.Velocity.Length(), player.Motor.Crouched, night)))
        return true;
    const float sight = Animals::SightRange(
        animal.Def(), {.Night = night, .Crouched = player.Motor.Crouched, .Still = !player.Moving()});
    // Sight needs range, a player who is not behind, and a clear line. The collision query stands
    // last, so it runs only when the simpler tests have passed.
    return distance < sight && !Senses::Behind(animal.Yaw, offset.X, offset.Z) &&
           !_realm.Land.Collision.SegmentBlocked(animal.Middle(), player.Chest(), 0.3f);
}

// Takes the first player noticed in the order of the list, not the nearest. An animal on its way
// home ignores players until it arrives or its time runs out, though Provoke can still rouse it.
void AnimalMind::Watch(Animal& animal) {
    if (_realm.Options.Peaceful || animal.State == AnimalState::Return) return;
    for (const Player* player : _realm.Players.Online()) {
        if (!Notices(animal, *player)) continue;
        animal.Target = player->Id;
        return animal.Enter(AnimalState::Alert, _realm.Now, AlertSeconds);
    }
}

void AnimalMind::Pass(Animal& animal) {
    const bool walking = animal.State == AnimalState::Wander || animal.State == AnimalState::Return;
    if (walking) {
        Move(animal, YawTowards(animal.Position, animal.Goal),
             animal.State == AnimalState::Return ? animal.Def().TrotSpeed : animal.Def().WalkSpeed);
        // The time limit frees an animal that an obstacle keeps from its goal.
        if (_realm.Now < animal.StateUntil && PlanDistance(animal.Position, animal.Goal) > Arrived) return;
        return animal.Enter(_realm.Chance(0.6f) ? AnimalState::Graze : AnimalState::Idle, _realm.Now,
                            _realm.Between(3.0f, 9.0f));
    }
    if (_realm.Now < animal.StateUntil) return;
    animal.Goal = animal.Home + Aim::Direction(_realm.Between(0.0f, 360.0f), 0.0f) * _realm.Between(0.0f, animal.Range);
    animal.Enter(AnimalState::Wander, _realm.Now, WanderSeconds);
}

// Faces the player until the alert runs out, then chooses. An animal that is neither skittish nor
// a predator stays alert while it still notices the player, and is judged again on each call, so a
// step inside its personal distance starts a chase at once.
void AnimalMind::Decide(Animal& animal, const Player& player) {
    const AnimalDef& def = animal.Def();
    Turn(animal, YawTowards(animal.Position, player.Feet()));
    if (_realm.Now < animal.StateUntil) return;
    if (def.Temper == Temper::Skittish) return animal.Enter(AnimalState::Flee, _realm.Now, FleeSeconds);
    if (def.Temper == Temper::Predator || Within(animal.Position, player.Feet(), def.Personal))
        return animal.Enter(AnimalState::Chase, _realm.Now, def.MaxChase);
    if (!Notices(animal, player)) GoHome(animal);
}

void AnimalMind::Flee(Animal& animal, const Player& player) {
    // The points are given in reverse order, from player to animal, which yields the direction
    // away from the player.
    Move(animal, YawTowards(player.Feet(), animal.Position), RunSpeed(animal));
    if (_realm.Now >= animal.StateUntil) GoHome(animal);
}

// The chase ends when the player gets too far from the animal, the animal too far from its home,
// or the time runs out.
void AnimalMind::Chase(Animal& animal, const Player& player) {
    const AnimalDef& def = animal.Def();
    const bool lost =
        !Within(animal.Position, player.Feet(), def.GiveUp) || !Within(animal.Position, animal.Home, def.Leash);
    if (lost || _realm.Now >= animal.StateUntil) return GoHome(animal);
    if (!Within(animal.Position, player.Feet(), def.AttackRange))
        return Move(animal, YawTowards(animal.Position, player.Feet()), RunSpeed(animal));
    // Must be cleared for each attack, or the blow in Attack would be skipped.
    animal.Struck = false;
    animal.Enter(AnimalState::Attack, _realm.Now, def.AttackCooldown);
    _realm.Out.Fx(FxKind::AnimalAttack, animal.Middle(), animal.Id);
}

void AnimalMind::Attack(Animal& animal, const Player& player) {
    const AnimalDef& def = animal.Def();
    Turn(animal, YawTowards(animal.Position, player.Feet()));
    // Entering Chase again renews its time limit and, through StateSince, the stamina that
    // RunSpeed counts.
    if (_realm.Now >= animal.StateUntil) return animal.Enter(AnimalState::Chase, _realm.Now, def.MaxChase);
    // The exchange runs only after the wind-up and marks the blow as spent before range and line
    // are tested, so a miss is not tried again on the next tick.
    if (_realm.Now < animal.StateSince + def.AttackWindup || std::exchange(animal.Struck, true)) return;
    if (!Within(animal.Position, player.Feet(), def.AttackRange + BiteSlack) ||
        _realm.Land.Collision.SegmentBlocked(animal.Middle(), player.Chest(), 0.0f))
        return;
    _realm.Out.Fx(FxKind::HitPlayer, player.Chest(), 0);
    _vitals.Hurt(player.Id,
                 {.Damage = def.Damage, .Kind = Harm::Melee, .Cause = "Вас убил " + Utf8::ToLower(def.Name)});
}

void AnimalMind::GoHome(Animal& animal) {
    animal.Target = 0;
    animal.Goal = animal.Home;
    animal.Enter(AnimalState::Return, _realm.Now, ReturnSeconds);
}

float AnimalMind::RunSpeed(const Animal& animal) const {
    // Stamina is measured from the start of the present state: with 10 seconds of it, 4 seconds
    // into a chase leave 6.
    const float staminaLeft = animal.Def().Stamina - static_cast<float>(_realm.Now - animal.StateSince);
    return Animals::RunPace(animal.Def(), staminaLeft) * (_realm.Now < animal.LimpsUntil ? LimpPace : 1.0f);
}

void AnimalMind::Turn(Animal& animal, float yaw) {
    // The turn is limited for each tick: with a step of 9 degrees, a difference of 20 turns by 9
    // and one of -4 is made up whole.
    const float step = animal.Def().TurnRate * Realm::Dt;
    animal.Yaw = TurretRules::Wrap(animal.Yaw + Clamp(TurretRules::DeltaAngle(animal.Yaw, yaw), -step, step));
}

// Steps along the yaw reached after turning, not the one asked for, so the animal curves towards
// its course.
void AnimalMind::Move(Animal& animal, float yaw, float speed) {
    const Island& land = _realm.Land;
    Turn(animal, yaw);
    Vec3 next = animal.Position + Aim::Direction(animal.Yaw, 0.0f) * (speed * Realm::Dt);
    // Moves `next` out of obstacles before its height is taken, so the height belongs to the final
    // spot. The test begins 0.3 above the feet, so lower things do not block.
    land.Collision.PushCircle(
        next.X, next.Z,
        {.Y0 = next.Y + 0.3f, .Y1 = next.Y + animal.Def().Height, .Radius = animal.Def().Radius, .SkipBodies = true});
    next = land.Below(next);
    const float rise = next.Y - animal.Position.Y;
    // A step that climbs or drops too much, or leads into deep water, is refused whole, though the
    // turn remains. With the surface at 10.0, ground at 9.7 is passable and ground at 9.5 is not.
    const bool passable = rise < Animals::MaxClimb && -rise < Animals::MaxDrop &&
                          next.Y > Swim::SurfaceAt(land.Field, next.X, next.Z) - DeepWater;
    if (passable) animal.Position = next;
}

}  // namespace OstrelKethra::DevServer
