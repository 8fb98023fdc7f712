/*
 * Runs the monument guards: a living one either fights its target or walks its beat and looks
 * around, and a dead one waits to be mustered again. Sight, gunshots and wounds all lead to Alarm,
 * which sets Target on the idle guards near the caller at the same site. Tick then picks Fight or
 * Patrol by whether Target is zero, and Fight clears it once the player has been out of sight too
 * long. Guards are created once, in the constructor, and keep their slots through death, because
 * an id is a position in the vector.
 */
#include "devserver/creatures/Garrison.h"

#include "devserver/combat/Battlefield.h"
#include "shared/combat/hits/PlayerHits.h"
#include "shared/defenders/TurretRules.h"
#include "shared/loot/Loot.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float SenseSeconds = 0.25f;
constexpr float SearchSeconds = 6.0f;
constexpr float HurtSeconds = 0.4f;
// Degrees per second. At 220 a half turn takes about 0.8 seconds, and at 12 a sentry sweeps the
// full circle in 30.
constexpr float TurnRate = 220.0f, SentryTurnRate = 12.0f;
constexpr float FightRange = 50.0f;
constexpr Burst::Rhythm Rhythm{GuardRules::ShotInterval, GuardRules::BurstMin, GuardRules::BurstMax,
                               GuardRules::BurstPauseMin, GuardRules::BurstPauseMax};

// Joins the paths between successive stops into one closed round; the modulo leads from the last
// stop back to the first. Each path begins with the node the beat already ends on, hence begin() +
// 1. With stops A and B and a node M between them, the beat is A, M, B, M, A. A stop without a
// path is skipped, and the next search starts from the last node reached. The route must not be
// empty.
std::vector<int> BeatOf(const MonumentLayout& site, const GuardPost& post) {
    std::vector<int> beat{post.Route.front()};
    for (std::size_t stop = 1; stop <= post.Route.size(); ++stop) {
        const auto way = site.Path(beat.back(), post.Route[stop % post.Route.size()]);
        if (way) beat.insert(beat.end(), way->begin() + 1, way->end());
    }
    return beat;
}

}  // namespace

Garrison::Garrison(Realm& realm, Drops& drops) : _realm(realm), _drops(drops) {
    for (const MonumentLayout& site : realm.Land.Monuments) {
        for (const GuardPost& post : site.Posts) {
            // The size is read before the guard is added, so the first id is 1. Muster uses the
            // reference at once, before another emplace_back can move the guards.
            Muster(_guards.emplace_back(Guard{
                .Id = static_cast<int>(_guards.size()) + 1, .Site = &site, .Post = &post, .Beat = BeatOf(site, post)}));
        }
    }
    _onGunshot = realm.Gunshot.Subscribe([this](Vec3 shot, const Player& shooter) { Hear(shot, shooter); });
}

bool Garrison::Guard::TurnTowards(TurretRules::Angles aim) {
    TurretRules::Angles now{Yaw, Pitch};
    const bool onTarget = TurretRules::Traverse(now, aim, Realm::Dt, TurnRate, TurnRate);
    Yaw = now.Yaw;
    Pitch = now.Pitch;
    return onTarget;
}

// Serves both the first placement and each respawn. The sight times are left alone, since Alarm
// sets them before Fight can read them.
void Garrison::Muster(Guard& guard) {
    guard.Leg = 0;
    guard.Position = guard.NodeAt(guard.Beat.front());
    guard.Yaw = 180.0f;
    guard.Hp = GuardRules::MaxHp;
    guard.State = GuardState::Patrol;
    guard.Target = 0;
}

std::optional<Victim> Garrison::Raycast(HitRay ray, const Viewpoint& view) const {
    std::optional<Victim> nearest;
    for (const Guard& guard : _guards) {
        // Guards' own bullets set SkipGuards. They start at the shooter's eye, so without it they
        // could hit him or his fellows.
        if (guard.Dead() || view.SkipGuards) continue;
        // The feet come from the recorded trail at the viewer's time, while yaw and pitch are the
        // current ones.
        const Vec3 feet = guard.Path.At(view.Guards, guard.Position);
        const HitHold hold = guard.Target != 0 ? HitHold::LongGunAim : HitHold::LongGun;
        const HitBody body{.X = feet.X,
                           .Y = feet.Y,
                           .Z = feet.Z,
                           .Yaw = guard.Yaw,
                           .Pitch = guard.Pitch,
                           .FeetYaw = guard.Yaw,
                           .Hold = hold,
                           .Look = HitLook::Bot};
        if (const auto hit = PlayerHits::Ray(body, ray)) {
            nearest = {guard.Id, *hit};
            // Shortening the ray leaves only nearer hits for the guards still to come, so the last
            // hit stored is the nearest.
            ray.Max = hit->Distance;
        }
    }
    return nearest;
}

void Garrison::HurtAround(const std::function<float(Vec3)>& damageAt, Blow blow) {
    for (const Guard& guard : _guards) {
        // The blow is this method's own copy, so its damage can be overwritten for each guard.
        // Hurt turns away the dead and those with no damage.
        blow.Damage = damageAt(guard.Position + Vec3::Up);
        Hurt(guard.Id, blow);
    }
}

void Garrison::Hurt(int id, const Blow& blow) {
    Guard& guard = _guards[id - 1];
    // The negated comparison also rejects a NaN damage, which a plain <= 0 test would let through.
    if (guard.Dead() || IsMannequin(guard) || !(blow.Damage > 0.0f)) return;
    guard.Hp -= GuardRules::Absorb(blow.Damage, blow.Part == AnimalHitPart::Head, blow.Kind == Harm::Melee,
                                   blow.Kind == Harm::Blast);
    guard.HurtUntil = _realm.Now + HurtSeconds;
    // Comes before the death check, so that a killing shot still rouses the others. The target it
    // may give the victim is cleared below.
    if (const Player* attacker = _realm.Players.Find(blow.Attacker)) Alarm(guard, *attacker);
    if (guard.Hp > 0.0f) return;
    guard.State = GuardState::Dead;
    guard.Target = 0;
    guard.DiedAt = _realm.Now;
    _drops.Spill(guard.Position, MonumentLoot::Guard().Roll(_realm.Random));
}

// The caller is in the loop too and is alerted like the rest. A guard who already has a target
// keeps it, whoever attacks next, and those alerted here do not pass the call on.
void Garrison::Alarm(Guard& caller, const Player& player) {
    if (_realm.Options.Peaceful) return;
    for (Guard& guard : _guards) {
        if (guard.Dead() || guard.Target != 0 || guard.Site != caller.Site ||
            !Within(guard.Position, caller.Position, GuardRules::CallRadius))
            continue;
        guard.Target = player.Id;
        guard.State = GuardState::Alert;
        // Starting LastSeen now gives a guard who has not yet seen the player the full search
        // time. Alerted at 100 by a shot behind a wall, he gives up just after 106.
        guard.SeenSince = guard.LastSeen = _realm.Now;
    }
}

void Garrison::Hear(Vec3 shot, const Player& shooter) {
    for (Guard& guard : _guards) {
        // Once one guard has raised the alarm, the neighbours it reached have a target and are
        // skipped here. Those who hear the shot beyond his call radius raise their own.
        if (!guard.Dead() && !IsMannequin(guard) && guard.Target == 0 &&
            Within(guard.Position, shot, GuardRules::HearShots))
            Alarm(guard, shooter);
    }
}

// The collision query comes last, so it runs only for active players within FightRange.
bool Garrison::HasLineTo(const Guard& guard, const Player& player) const {
    return player.Active() && Within(guard.Position, player.Feet(), FightRange) &&
           !_realm.Land.Collision.SegmentBlocked(guard.Eye(), player.Chest(), 0.3f);
}

void Garrison::LookOut(Guard& guard) {
    const float sight = GuardRules::Sight(Animals::IsNight(_realm.DayTime));
    for (const Player* player : _realm.Players.Online()) {
        const float distance = (player->Feet() - guard.Position).Length();
        const float bearing = TurretRules::DeltaAngle(guard.Yaw, YawTowards(guard.Position, player->Feet()));
        // Within Proximity the direction does not matter; farther out the player must be inside
        // the view cone and the day or night sight range.
        const bool inView =
            distance < GuardRules::Proximity || (distance < sight && std::abs(bearing) < GuardRules::FovHalfDegrees);
        // Takes the first player who qualifies in online order, not the nearest.
        if (inView && !player->Fly && HasLineTo(guard, *player)) return Alarm(guard, *player);
    }
}

void Garrison::Patrol(Guard& guard) {
    // A beat of one node has nowhere to lead, so the guard stands and slowly turns.
    if (guard.Beat.size() < 2) {
        guard.Yaw += SentryTurnRate * Realm::Dt;
        return;
    }
    const Vec3 goal = guard.NodeAt(guard.Beat[guard.Leg]);
    const float step = GameConfig::WalkSpeed * GuardRules::PatrolPace * Realm::Dt;
    // Being within one step counts as arrival. The move below therefore cannot overshoot the node
    // or normalize a zero vector.
    if (Within(guard.Position, goal, step)) {
        guard.Leg = (guard.Leg + 1) % guard.Beat.size();
        return;
    }
    // It turns on the spot before walking on: on a short beat, such as the tower's, turning while walking had it
    // walk backwards and spin.
    if (!guard.TurnTowards({YawTowards(guard.Position, goal), 0.0f})) return;
    guard.Position += (goal - guard.Position).Normalized() * step;
}

void Garrison::Fight(Guard& guard, Battlefield& field) {
    const Player& player = *_realm.Players.Find(guard.Target);
    if (!HasLineTo(guard, player)) {
        // Restarts the tracking time, so after each break in sight the guard needs his reaction
        // time again. LastSeen stays, and the search time is counted from it.
        guard.SeenSince = _realm.Now;
        const bool lost = _realm.Now - guard.LastSeen > SearchSeconds;
        guard.State = lost ? GuardState::Patrol : GuardState::Search;
        if (lost) guard.Target = 0;
        return;
    }
    guard.LastSeen = _realm.Now;
    guard.State = GuardState::Combat;
    const bool onTarget = guard.TurnTowards(TurretRules::AimAt(guard.Eye(), player.Chest()));

    const auto tracked = static_cast<float>(_realm.Now - guard.SeenSince);
    // Pull must come last: when it returns true it has already used up a shot of the burst and set
    // the time of the next.
    if (!onTarget || tracked < GuardRules::Reaction || !guard.Trigger.Pull(_realm, Rhythm)) return;
    field.Fire({.Source = GuardRules::FxSourceBase + guard.Id,
                .Origin = guard.Eye(),
                .Yaw = guard.Yaw,
                .Pitch = guard.Pitch,
                .Spread = GuardRules::Spread(PlanDistance(guard.Position, player.Feet()), player.Moving(), tracked),
                .Range = GuardRules::Range,
                .View = {.SkipGuards = true},
                .Damage = GuardRules::BulletDamage,
                .Cause = "Вас застрелил охранник склада"});
}

void Garrison::Tick(Battlefield& field) {
    for (Guard& guard : _guards) {
        // Recorded before this tick's move, and for mannequins and the dead as well.
        guard.Path.Record(_realm.Now, guard.Position);
        if (IsMannequin(guard)) continue;
        if (guard.Dead()) {
            // The body stays Dead, and its loot is not dropped again, until Muster puts the same
            // guard back on his first node.
            if (_realm.Now - guard.DiedAt > GuardRules::RespawnSeconds) Muster(guard);
        } else if (guard.Target != 0) {
            Fight(guard, field);
        } else {
            Patrol(guard);
            if (_realm.Every(SenseSeconds)) LookOut(guard);
        }
    }
    if (_realm.SnapshotDue()) Send();
}

void Garrison::Send() {
    ToClient::Guards message{.ServerTime = _realm.Now};
    for (const Player* player : _realm.Players.Online()) {
        message.Entries.clear();
        for (const Guard& guard : _guards) {
            // A corpse leaves the snapshots after CorpseSeconds, while its respawn is timed
            // separately from the same DiedAt.
            const bool buried = guard.Dead() && _realm.Now - guard.DiedAt > GuardRules::CorpseSeconds;
            if (buried || !Within(guard.Position, player->Feet(), GameConfig::InterestRadius)) continue;
            const std::uint8_t flags = PackBits({{guard.Dead(), GuardFlags::Dead},
                                                 {_realm.Now < guard.HurtUntil, GuardFlags::Hurt},
                                                 {guard.Target != 0, GuardFlags::Aiming}});
            message.Entries.push_back(
                {guard.Id, guard.Position, guard.Yaw, guard.Pitch, guard.State, flags, guard.Hp / GuardRules::MaxHp});
        }
        if (!message.Entries.empty()) _realm.Out.Send(*player, message, Delivery::Unreliable);
    }
}

}  // namespace OstrelKethra::DevServer
