/*
 * Fires and reloads the players' guns on the server's clock. A shot spends a round from the held
 * stack, then goes either to the battlefield as instant pellets or through Launch as a flare or a
 * flying projectile. A reload is only a note in `_reloads` until Settle completes it, and
 * ammunition leaves the pack at that moment, not at the request. Fire, Handle and Tick all call
 * Settle, so a due reload counts before they judge the gun.
 */
#include "devserver/combat/Gunplay.h"

#include "shared/combat/Ranged.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr double ReloadSlack = 0.3;  // A shot may overtake the end of the reload that its sender has seen.

}  // namespace

// With DoneAt at 10.0, a shot at 9.8 completes the reload first (9.8 + 0.3 is past it) and may
// fire; one at 9.6 finds the reload still pending and is refused.
void Gunplay::Fire(Player& player, const WeaponStats& gun, const Viewpoint& view, bool aiming) {
    Settle(player, ReloadSlack);
    if (_reloads.contains(player.Id) || player.Hand().Ammo < 1) return;
    --player.Hand().Ammo;
    const ItemDef& item = Items::Get(gun.Item);
    const float spread = Weapons::Spread(gun, aiming, player.Moving(), player.Motor.Crouched);
    if (gun.Projectile || gun.Flare) {
        Launch(player, gun, spread);
    } else {
        // Structure damage is shared out among the pellets: 40 over 8 pellets is 5 each.
        _field.Fire({.Source = player.Id,
                     .Origin = player.Eye(),
                     .Yaw = player.Yaw,
                     .Pitch = player.Pitch,
                     .Spread = spread,
                     .Range = item.Range,
                     .Pellets = gun.Pellets,
                     .View = view,
                     .Damage = Battlefield::DamageOf(gun.Item),
                     .StructureDamage = item.StructureDamage / static_cast<float>(gun.Pellets)});
    }
    if (!gun.Arrow) _realm.Gunshot.Raise(player.Eye(), player);
    _drops.WearHeld(player);
}

void Gunplay::Launch(Player& player, const WeaponStats& gun, float spread) {
    const float pitch = player.Pitch - Ranged::ZeroDeg(Ranged::Get(gun.Item), gun.Velocity);
    const double radiusRoll = _realm.Random.NextUnit(), angleRoll = _realm.Random.NextUnit();
    const Vec3 direction = Weapons::Scatter(player.Yaw, pitch, spread, radiusRoll, angleRoll);
    _realm.Out.Fx(gun.Arrow ? FxKind::BowShot : FxKind::Shot, player.Eye(), player.Id);
    if (gun.Flare) return _supplies.FireFlare(player, direction);
    _projectiles.Launch(player, gun.Item, direction * gun.Velocity, {Items::Get(gun.Item).Ammo, 1});
}

void Gunplay::Handle(Player& player, const ToServer::Reload& request) {
    if (request.Slot >= Inventory::HotbarSlots) return;
    player.Slot = request.Slot;
    // The slot has changed by now, so a reload begun in another slot is dropped here, while one
    // still running in this slot blocks the request below and keeps its timer.
    Settle(player, 0.0);
    const WeaponStats* gun = Weapons::Get(player.Held());
    if (!gun || _reloads.contains(player.Id) || player.Hand().Ammo >= gun->MagSize ||
        player.Pack.CountOf(Items::Get(gun->Item).Ammo) < 1)
        return;
    _reloads[player.Id] = {player.Slot, gun->Item, _realm.Now + gun->ReloadSeconds - Weapons::FireTolerance};
    _realm.Out.Fx(FxKind::Reload, player.Chest(), player.Id);
}

void Gunplay::Settle(Player& player, double slack) {
    const auto found = _reloads.find(player.Id);
    if (found == _reloads.end()) return;
    // A copy, because the entry is erased before its gun is used.
    const Reloading reload = found->second;
    const bool inHand = player.Slot == reload.Slot && player.Held() == reload.Gun;
    if (inHand && _realm.Now + slack < reload.DoneAt) return;
    _reloads.erase(found);
    if (!inHand) return;
    const ItemId ammo = Items::Get(reload.Gun).Ammo;
    // A magazine of 30 with 12 left needs 18; with 10 in the pack it gets 10 and ends at 22.
    const int rounds = Min(Weapons::MagSize(reload.Gun) - player.Hand().Ammo, player.Pack.CountOf(ammo));
    player.Pack.Remove(ammo, rounds);
    player.Hand().Ammo += rounds;
}

void Gunplay::Tick() {
    for (Player* player : _realm.Players.Online()) Settle(*player, 0.0);
}

}  // namespace OstrelKethra::DevServer
