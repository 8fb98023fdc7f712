/*
 * Keeps the explosives that have stuck to a surface, burns their fuses and sets off their blasts.
 * Stick adds a charge and broadcasts it; Tick runs Burn on each, whose true result marks it as
 * spent. Players who join later are sent the charges still burning.
 */
#include "devserver/combat/Charges.h"

#include "devserver/realm/StepAll.h"
#include "shared/combat/Explosives.h"

namespace OstrelKethra::DevServer {

Charges::Charges(Realm& realm, Estate& estate, Battlefield& field) : _realm(realm), _estate(estate), _field(field) {
    _onJoined = realm.PlayerJoined.Subscribe([this](const Player& player) {
        for (const Charge& charge : _charges) _realm.Out.Send(player, ToClient::ChargeAdd{.Info = charge.Info});
    });
}

void Charges::Stick(ItemId item, int owner, const Impact& impact, Vec3 travel, int flight, float elapsed) {
    const Vec3 point = impact.Point;
    const Vec3 normal = Explosives::SurfaceNormal(impact.Solid, _realm.Land.Field, point, travel);
    const Structure* piece = _estate.Of(impact.Solid);
    const ChargeInfo info{.Id = _nextId++,
                          .Projectile = flight,
                          .Owner = owner,
                          .Item = item,
                          .X = point.X,
                          .Y = point.Y,
                          .Z = point.Z,
                          .NX = normal.X,
                          .NY = normal.Y,
                          .NZ = normal.Z,
                          .Spin = _realm.Between(-0.3f, 0.3f),
                          .Fuse = Explosives::FuseFor(*Explosives::Get(item), _realm.Random.NextUnit()),
                          .Elapsed = elapsed};
    // Only the id is kept, since the structure may be gone before the fuse ends. With 0, for a hit
    // on anything else, Explode finds no piece to give the direct damage.
    _charges.push_back({info, piece ? piece->Id : 0});
    _realm.Out.Broadcast(ToClient::ChargeAdd{.Info = info});
}

bool Charges::Burn(Charge& charge) {
    ChargeInfo& info = charge.Info;
    // Time passed before sticking counts too: with a fuse of 10 and 2 elapsed, 8 seconds remain.
    if ((info.Elapsed += Realm::Dt) < info.Fuse) return false;
    const ChargeStats& stats = *Explosives::Get(info.Item);
    _realm.Out.Broadcast(ToClient::ChargeRemove{.Id = info.Id, .Blast = true});
    // The small step along the normal lifts the centre off the surface, which could otherwise
    // block the blast's own cover checks.
    _field.Explode(info.Item == ItemId::BlastCharge ? FxKind::HeavyExplosion : FxKind::Explosion,
                   info.Position() + info.Normal() * 0.1f, stats.Blast, info.Owner, charge.Attached, stats.Direct);
    return true;
}

void Charges::Tick() {
    StepAll(_charges, [this](Charge& charge) { return Burn(charge); });
}

}  // namespace OstrelKethra::DevServer
