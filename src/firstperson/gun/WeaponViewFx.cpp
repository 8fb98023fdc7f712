// The gun effects that the server announces: other players' shots and tracers, bullet impacts, explosions and rockets.
#include "effects/WeaponFx.h"
#include "firstperson/gun/WeaponView.h"
#include "net/client/GameClient.h"
#include "platform/render/Camera.h"
#include "settings/Convert.h"
#include "shared/combat/Explosives.h"
#include "shared/combat/GunLooks.h"
#include "shared/combat/Ranged.h"

namespace OstrelKethra::Client {
namespace {

constexpr float RemoteTracerSpeed = 700.0f;
// Scales the shooter's flash strength into tracer brightness: a flash of 1 gives 0.9.
constexpr float RemoteTracerShare = 0.9f;

bool IsBullet(FxKind kind) {
    return kind == FxKind::BulletWood || kind == FxKind::BulletStone || kind == FxKind::BulletMetal ||
           kind == FxKind::BulletDirt || kind == FxKind::BulletBody || kind == FxKind::BulletHead;
}

}  // namespace

// True also covers effects that need no drawing here, such as the own Shot and Tracer, which Fire
// has already dealt with. HitPlayer and HitAnimal return false even after raising OwnHit, because
// nothing was drawn for them.
bool WeaponView::OnFx(FxKind kind, Vector3 at, int source, bool mine, const LocateMuzzle& remoteMuzzle) {
    const auto locate = [&] { return remoteMuzzle ? remoteMuzzle(source) : std::nullopt; };
    if (IsBullet(kind)) {
        // The impact's direction runs from the shooter to the hit. Another player's bullet starts
        // at their muzzle, or at the camera if the gun can't be placed; with neither, the
        // direction is zero.
        Vector3 from = _cam ? _cam->GetNode()->Position() : at;
        if (!mine)
            if (const std::optional<DrawnMuzzle> muzzle = locate()) from = muzzle->Point;
        _fx->BulletImpact(kind, at, at - from);
        if (mine && (kind == FxKind::BulletBody || kind == FxKind::BulletHead))
            OwnHit.Raise(at, kind == FxKind::BulletHead);
        return true;
    }
    switch (kind) {
        case FxKind::Shot: {
            if (mine) return true;
            const MuzzleClass muzzleClass = RemoteClass(source);
            // Counted before the muzzle is looked up, so a shooter who can't be placed keeps the
            // right cadence. The Tracer case reads this count through LastRound.
            NextRound(source);
            const std::optional<DrawnMuzzle> muzzle = locate();
            if (!muzzle) return false;
            _fx->MuzzleFlash(muzzle->Point, muzzle->Forward, muzzle->Flash, false, 0.0f, muzzleClass);
            _fx->EjectRemote(muzzleClass, muzzle->Point, muzzle->Forward);
            return true;
        }
        case FxKind::HitPlayer:
        case FxKind::HitAnimal:
            if (mine) OwnHit.Raise(at, false);
            return false;
        case FxKind::Explosion:
            _fx->RocketBurst(source, at);
            _fx->Explosion(at, 1.0f);
            return true;
        case FxKind::Tracer: {
            if (mine) return true;
            const MuzzleRecipe recipe = GunLooks::Get(RemoteClass(source), _fx->Tier());
            // Only reads the count, so several tracers from one shot share the same decision. A
            // skipped tracer still returns true, as does one whose muzzle isn't found.
            if (!GunLooks::Tracer(recipe, LastRound(source))) return true;
            if (const std::optional<DrawnMuzzle> muzzle = locate())
                _fx->Tracer(muzzle->Point, at, RemoteTracerSpeed, muzzle->Flash * RemoteTracerShare);
            return true;
        }
        case FxKind::Reload: return true;
        case FxKind::HeavyExplosion: {
            const ChargeStats* charge = Explosives::Get(ItemId::BlastCharge);
            // The blast falls back to scale 1 if the charge has no stats.
            _fx->ChargeBlast(at, Vector3::Up, charge ? charge->Scale : 1.0f);
            return true;
        }
        default: return false;
    }
}

// Guards are checked first and count as rifles, as does a source that matches no player. For
// players the class follows the item held now, not one stored with the shot.
MuzzleClass WeaponView::RemoteClass(int source) const {
    if (_client.Guards.contains(source)) return MuzzleClass::Rifle;
    const RemotePlayer* player = _client.FindPlayer(source);
    return player ? GunLooks::ClassOf(player->Held) : MuzzleClass::Rifle;
}

// Items with a Ranged entry are left out. The own rocket starts at the drawn muzzle while a
// projectile weapon is in hand; after a switch to another gun, or for other sources, it starts at
// the reported position. The mesh is the rocket launcher's round in each case.
void WeaponView::OnProjectile(const ProjectileInfo& info) {
    if (Ranged::Get(info.Item)) return;
    Vector3 from = ToVector3(info.Position());
    if (info.Source == _client.MyId && _cur && _cur->W && _cur->W->Projectile)
        from = _cur->Root->TransformPoint(_cur->Muzzle);
    const WeaponModel& launcher = WeaponModels::Get(ItemId::RocketLauncher);
    _fx->SpawnRocket(info, launcher.Mag.Mesh, launcher.Mag.Slots, from);
}

}  // namespace OstrelKethra::Client
