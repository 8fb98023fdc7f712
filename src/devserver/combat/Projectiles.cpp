/*
 * Moves everything that flies, one step a tick, until it meets something, sinks below the land or
 * grows too old. Land then decides by launcher: rockets explode, explosives are handed to
 * `_charges`, and the rest pierce a body or lodge in what they hit. Lodged shafts wait in
 * `_shafts` to be picked up or to expire, carrying the payload given at launch. Flights and shafts
 * draw their ids from the same counter.
 */
#include "devserver/combat/Projectiles.h"

#include "devserver/realm/StepAll.h"
#include "shared/combat/Explosives.h"
#include "shared/combat/Ranged.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float PickupSlack = 2.5f;  // A spear is taken by the far end of its shaft.

}  // namespace

Projectiles::Projectiles(Realm& realm, Drops& drops, Battlefield& field, Charges& charges)
    : _realm(realm), _drops(drops), _field(field), _charges(charges) {
    // Shafts are broadcast only when they lodge, so a player who joins later must be sent those
    // already standing.
    _onJoined = realm.PlayerJoined.Subscribe([this](const Player& player) {
        for (const Shaft& shaft : _shafts) _realm.Out.Send(player, ToClient::StuckAdd{.Info = shaft.Info});
    });
}

void Projectiles::Launch(const Player& player, ItemId launcher, Vec3 velocity, const ItemStack& payload) {
    const Vec3 start = player.Eye();
    // The id is read here and advanced in the message below, so both carry the same one.
    _flights.push_back({_nextId, player.Id, launcher, payload, start, velocity});
    _realm.Out.SendNear(start, ToClient::Projectile{.Info = {_nextId++, player.Id, launcher, start.X, start.Y, start.Z,
                                                             velocity.X, velocity.Y, velocity.Z}});
}

// Returns true once the flight has ended. The trace covers the whole path from the old position to
// the new, since a fast flight could otherwise skip a thin wall: at 50 m/s, a step of 0.05 s
// crosses 2.5 m.
bool Projectiles::Fly(Flight& flight) {
    const LaunchStats* stats = Ranged::Get(flight.Launcher);
    const Vec3 from = flight.Position;
    Ranged::Step(flight.Position, flight.Velocity, stats ? stats->Gravity : Weapons::RocketGravity, Realm::Dt);
    flight.Age += Realm::Dt;
    const Vec3 travel = flight.Position - from;
    if (const auto impact = _field.Trace({from, travel.Normalized(), travel.Length()}, {.Player = flight.Shooter})) {
        Land(flight, *impact);
        return true;
    }
    if (flight.Position.Y < _realm.Land.Field.Sample(flight.Position.X, flight.Position.Z)) {
        Land(flight, GroundBelow(flight.Position));
        return true;
    }
    // Out of time, an arrow or charge is set down on the ground below, while a rocket bursts where
    // it is.
    if (flight.Age < (stats ? Ranged::FlightSeconds : Weapons::RocketLifetime)) return false;
    Land(flight, stats ? GroundBelow(flight.Position) : Impact{.Point = flight.Position});
    return true;
}

Impact Projectiles::GroundBelow(Vec3 point) const {
    return {.Point = _realm.Land.Below(point)};
}

void Projectiles::Land(const Flight& flight, const Impact& impact) {
    const Vec3 heading = flight.Velocity.Normalized();
    const LaunchStats* stats = Ranged::Get(flight.Launcher);
    // A launcher without launch stats is treated as a rocket. The blast is centred 0.1 back along
    // the path, so that it does not start on the surface itself.
    if (!stats)
        return _field.Explode(FxKind::Explosion, impact.Point - heading * 0.1f, *Weapons::Get(flight.Launcher),
                              flight.Shooter);
    if (!Explosives::Is(flight.Launcher)) return Pierce(flight, *stats, impact);
    // A charge that hits a body drops to the ground beneath. Its id and age go along, so the fuse
    // continues from the time spent in flight instead of starting afresh.
    _charges.Stick(flight.Launcher, flight.Shooter, impact.Bodies ? GroundBelow(impact.Point) : impact, heading,
                   flight.Id, flight.Age);
}

void Projectiles::Pierce(const Flight& flight, const LaunchStats& stats, const Impact& impact) {
    const float damage = Ranged::ImpactDamage(stats, flight.Velocity.Length(), impact.Head());
    if (!impact.Bodies) {
        _realm.Out.Fx(FxKind::ArrowStick, impact.Point, flight.Shooter);
        Lodge(flight, impact.Point + flight.Velocity.Normalized() * Ranged::Embed);
        return _field.DamageSolid(impact.Solid, stats.StructureDamage, damage);
    }
    // No shaft is left in a body, so clients are told here that the flight is over; for a lodged
    // one, StuckAdd carries the flight's id.
    _realm.Out.Broadcast(ToClient::ProjectileEnd{.Id = flight.Id, .Pos = impact.Point});
    _realm.Out.Fx(impact.Head() ? FxKind::BulletHead : FxKind::BulletBody, impact.Point, flight.Shooter);
    impact.Bodies->Hurt(impact.Body.Id, {damage, Harm::Bullet, impact.Body.Hit.Part, flight.Shooter});
    // A thrown weapon falls at the point of impact, but an arrow that hits a body is used up.
    if (stats.ThrowsSelf) _drops.Spill(impact.Point, {&flight.Payload, 1});
}

void Projectiles::Lodge(const Flight& flight, Vec3 point) {
    const Vec3 heading = flight.Velocity.Normalized();
    const StuckInfo info{_nextId++, flight.Id, flight.Launcher, point.X,  point.Y,
                         point.Z,   heading.X, heading.Y,       heading.Z};
    // At the limit the oldest shaft is made to expire rather than erased, so that Tick also
    // announces its removal.
    if (std::ssize(_shafts) >= Ranged::MaxStuck) _shafts.front().Until = 0.0;
    _shafts.push_back({info, flight.Payload, _realm.Now + Ranged::StuckSeconds});
    _realm.Out.Broadcast(ToClient::StuckAdd{.Info = info});
}

void Projectiles::Handle(Player& player, const ToServer::PickupStuck& request) {
    const auto shaft = std::ranges::find_if(_shafts, [&](const Shaft& stuck) { return stuck.Info.Id == request.Id; });
    if (shaft == _shafts.end() || !Within(shaft->Info.Position(), player.Eye(), Ranged::PickupReach + PickupSlack)) {
        return _realm.Out.Toast(player, "Здесь уже нечего подбирать");
    }
    // The shaft is erased last, because the effect and the payload are still read from it.
    _realm.Out.Fx(FxKind::PickUp,
                  Interaction::PickUpAt(InteractMotion::PickUp, 0, player.Actor(), shaft->Info.Position()), player.Id);
    _realm.Out.Broadcast(ToClient::StuckRemove{.Id = request.Id});
    _drops.Gain(player, shaft->Payload);
    _shafts.erase(shaft);
}

// Flights go first, so a shaft that Lodge has just expired is cleared in the same tick.
void Projectiles::Tick() {
    StepAll(_flights, [this](Flight& flight) { return Fly(flight); });
    StepAll(_shafts, [this](const Shaft& shaft) {
        if (_realm.Now < shaft.Until) return false;
        _realm.Out.Broadcast(ToClient::StuckRemove{.Id = shaft.Info.Id});
        return true;
    });
}

}  // namespace OstrelKethra::DevServer
