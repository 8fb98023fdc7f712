/*
 * Aims and fires the auto-turrets, and lets a player who has one open change its settings. Tick
 * keeps a Gun for each turret with its aim, tracking time and burst, while power and target
 * settings live on the structure itself. Run chooses a target afresh every tick, turns the gun and
 * fires through the battlefield. The flags it returns go out with the aim on snapshot ticks.
 */
#include "devserver/creatures/Turrets.h"

namespace OstrelKethra::DevServer {

void Turrets::Handle(Player& player, const ToServer::TurretOp& request) {
    Structure* turret = _estate.Find(request.Turret);
    // The request counts only while the player has this very turret open, so a stale or foreign id
    // does nothing.
    if (!turret || turret->Kind != StructureKind::Turret || player.OpenContainer != turret->Id) return;
    if (request.Op == TurretOp::Power) return _estate.SetOpen(*turret, request.On);
    // Any operation other than Power and Animals changes the peaceful flag.
    const std::uint8_t bit = request.Op == TurretOp::Animals ? TurretRules::FlagAnimals : TurretRules::FlagPeaceful;
    // Changes one bit and keeps the others: a lock of 5 with a bit of 2 becomes 7 when switched on
    // and stays 5 when switched off.
    turret->Lock = static_cast<std::uint8_t>(request.On ? turret->Lock | bit : turret->Lock & ~bit);
    _estate.Announce(*turret);
}

// The first match wins, so a mate who is also on the cupboard's list counts as Authorized, not
// Group.
TurretRelation Turrets::RelationOf(const Structure& turret, const Player& player) const {
    if (player.Id == turret.Owner) return TurretRelation::Owner;
    if (_cupboards.Lists(player.Id, turret.Position())) return TurretRelation::Authorized;
    return _realm.AreMates(turret.Owner, player.Id) ? TurretRelation::Group : TurretRelation::Stranger;
}

std::optional<Vec3> Turrets::FindTarget(const Structure& turret) const {
    const Vec3 pivot = TurretRules::Pivot(turret);
    std::optional<Vec3> nearest;
    float reach = TurretRules::Range;
    // Each accepted point shrinks the reach to its own distance, so a later one must be at least
    // as near. The line is tested from where the muzzle would be when aimed at the point, not from
    // where the gun points now.
    const auto consider = [&](Vec3 point) {
        if (!Within(pivot, point, reach)) return;
        const TurretRules::Angles aim = TurretRules::AimAt(pivot, point);
        if (!TurretRules::InCone(TurretRules::FacingYaw(turret.Edge), aim.Yaw, aim.Pitch)) return;
        if (_realm.Land.Collision.SegmentBlocked(TurretRules::Muzzle(turret, aim.Yaw, aim.Pitch), point, 0.3f)) return;
        nearest = point;
        reach = (point - pivot).Length();
    };
    for (const Player* player : _realm.Players.Online()) {
        if (!player->Dead &&
            TurretRules::ShootsPlayer(RelationOf(turret, *player), _realm.Now < player->HostileUntil, turret.Lock))
            consider(player->Chest());
    }
    for (const auto& [id, animal] : _wildlife.All()) {
        if (!animal.Display && TurretRules::ShootsAnimal(animal.Kind, animal.Dead(), turret.Lock))
            consider(animal.Middle());
    }
    return nearest;
}

std::uint8_t Turrets::Run(const Structure& turret, Gun& gun) {
    using namespace TurretRules;
    Inventory& magazine = *_estate.Contents(turret.Id);
    const bool loaded = magazine.CountOf(Ammo) > 0;
    // A turret that is off, or in a peaceful realm, acts as if nothing were in sight and swings
    // back to its facing.
    const std::optional<Vec3> target = turret.Open && !_realm.Options.Peaceful ? FindTarget(turret) : std::nullopt;
    if (!target) {
        // The next target brings a new alert and a new warning. Going straight from one target to
        // another does not, since only a tick without a target resets this.
        gun.TrackingSince.reset();
        Traverse(gun.Aim, {FacingYaw(turret.Edge), 0.0f}, Realm::Dt, IdleReturnRate, IdleReturnRate);
        return PackBits({{turret.Open, NetOn}, {!loaded, NetNoAmmo}});
    }
    if (!gun.TrackingSince) {
        gun.TrackingSince = _realm.Now;
        _realm.Out.Fx(FxKind::TurretAlert, Pivot(turret), FxSourceBase + turret.Id);
    }
    const auto tracked = static_cast<float>(_realm.Now - *gun.TrackingSince);
    // The gun already turns during the warning, but holds its fire.
    const bool warning = tracked < AcquireSeconds;
    const bool onTarget = Traverse(gun.Aim, AimAt(Pivot(turret), *target), Realm::Dt);
    // Pull goes last because it uses up a shot of the burst. An empty turret still tracks its
    // target.
    if (onTarget && loaded && !warning &&
        gun.Trigger.Pull(_realm, {ShotInterval(), BurstMin, BurstMax, BurstPauseMin, BurstPauseMax})) {
        magazine.Remove(Ammo, 1);
        Shoot(turret, gun, Spread(PlanDistance(turret.Position(), *target), false, tracked));
    }
    // Loaded was read before the shot, so the tick that fires the last round does not yet report
    // missing ammo; the next one does.
    return PackBits({{true, NetOn}, {true, NetTarget}, {warning, NetWarn}, {!loaded, NetNoAmmo}});
}

void Turrets::Shoot(const Structure& turret, const Gun& gun, float spread) {
    // The shot follows the gun's actual aim, not the target point.
    _field.Fire({.Source = TurretRules::FxSourceBase + turret.Id,
                 .Origin = TurretRules::Muzzle(turret, gun.Aim.Yaw, gun.Aim.Pitch),
                 .Yaw = gun.Aim.Yaw,
                 .Pitch = gun.Aim.Pitch,
                 .Spread = spread,
                 .Range = TurretRules::BulletRange,
                 .Damage = Battlefield::DamageOf(TurretRules::Weapon),
                 .Cause = "Вас застрелила автотурель"});
}

void Turrets::Tick() {
    // Drops the guns of turrets that no longer exist, so the map does not keep growing.
    std::erase_if(_guns, [this](const auto& entry) { return !_estate.Find(entry.first); });
    ToClient::Turrets message;
    // Works on a copy of the ids and looks each one up again, so the loop holds even if the list
    // changes while shots are fired.
    for (const int id : std::vector(_estate.OfKind(StructureKind::Turret))) {
        const Structure* turret = _estate.Find(id);
        if (!turret) continue;
        // Keeps the gun of a known turret; a new one starts out looking along its facing.
        Gun& gun = _guns.try_emplace(id, Gun{.Aim = {TurretRules::FacingYaw(turret->Edge), 0.0f}}).first->second;
        const std::uint8_t flags = Run(*turret, gun);
        message.Entries.push_back({id, gun.Aim.Yaw, gun.Aim.Pitch, flags});
    }
    // Guns run every tick, but clients hear of them only on snapshot ticks, and then wherever they
    // are.
    if (message.Entries.empty() || !_realm.SnapshotDue()) return;
    for (const Player* player : _realm.Players.Online()) _realm.Out.Send(*player, message, Delivery::Unreliable);
}

}  // namespace OstrelKethra::DevServer
