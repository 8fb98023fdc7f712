/*
 * Turns the slot choice and attack button of a player into a shot, throw, placed charge, swing or
 * meal. The Action handler first adopts the slot and look of the request, then tries the uses in a
 * fixed order, and the first that fits takes the action. Bows and throws go through Release, which
 * charges also use when there is nothing to stick them to.
 */
#include "devserver/combat/Hands.h"

#include "shared/combat/Explosives.h"
#include "shared/combat/Melee.h"
#include "shared/combat/Ranged.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float LobDraw = 0.5f;  // Of a charge that is let go with nothing in reach to stick it to.

// The copy is made before Take changes the stack, so it keeps the item's other fields; only its
// count is replaced.
ItemStack TakeOne(ItemStack& stack) {
    ItemStack one = stack;
    one.Count = stack.Take(1);
    return one;
}

}  // namespace

void Hands::Handle(Player& player, const ToServer::Equip& request) {
    if (request.Slot < Inventory::HotbarSlots) player.Slot = request.Slot;
}

void Hands::Handle(Player& player, const ToServer::Action& request) {
    if (request.Slot >= Inventory::HotbarSlots || (request.Flags & ActionFlags::DrawStart) != 0) return;
    player.Slot = request.Slot;
    player.Face(request.Yaw, request.Pitch);
    const ItemId item = player.Hand().Item;
    const ItemUse use = Items::Get(item).Use;
    const bool aiming = (request.Flags & ActionFlags::Aiming) != 0, thrown = (request.Flags & ActionFlags::Throw) != 0;
    const Viewpoint view{player.Id, request.PlayerViewTime, request.AnimalViewTime, request.GuardViewTime};

    if (const WeaponStats* gun = Weapons::Get(item)) return _systems.Guns.Fire(player, *gun, view, aiming);
    // A throwable item without the Throw flag falls through to its other uses below, such as a
    // swing.
    if (Ranged::IsBow(item) || (thrown && Ranged::Throwable(item)))
        return Release(player, *Ranged::Get(item), Ranged::DrawOf(request.Draw), aiming);
    if (Explosives::Is(item)) return PlaceCharge(player);
    if (use == ItemUse::Resource || Melee::Strikes(use)) return _systems.Swings.Begin(player, view);
    _systems.Vitals.Consume(player);
}

void Hands::Release(Player& player, const LaunchStats& stats, float draw, bool aiming) {
    // A draw short of the minimum by one unit of the request's scale still counts. A bow also
    // needs its ammunition in the pack.
    if (draw < stats.MinDraw - Ranged::DrawOf(1) || (!stats.ThrowsSelf && player.Pack.CountOf(stats.Returns) < 1))
        return;
    const double radiusRoll = _realm.Random.NextUnit(), angleRoll = _realm.Random.NextUnit();
    const Vec3 direction = Weapons::Scatter(
        player.Yaw, player.Pitch, Ranged::Spread(stats, draw, aiming, player.Moving()), radiusRoll, angleRoll);
    const Vec3 velocity = direction * Ranged::LaunchSpeed(stats, draw);
    _realm.Out.Fx(stats.ThrowsSelf ? FxKind::Swing : FxKind::BowShot, player.Eye(), player.Id);
    // A thrown item pays with itself from the hand, so it skips the pack and the wear below.
    if (stats.ThrowsSelf) return _systems.Projectiles.Launch(player, stats.Item, velocity, TakeOne(player.Hand()));
    player.Pack.Remove(stats.Returns, 1);
    _systems.Projectiles.Launch(player, stats.Item, velocity, {stats.Returns, 1});
    _systems.Drops.WearHeld(player);
}

void Hands::PlaceCharge(Player& player) {
    const auto impact =
        _systems.Field.Trace({player.Eye(), player.Look(), Explosives::PlaceReach}, {.Player = player.Id});
    // A body is no place for a charge, so one in the way leads to a lob at half draw, just as
    // empty air does.
    if (!impact || impact->Bodies) return Release(player, *Ranged::Get(player.Held()), LobDraw, false);
    _realm.Out.Fx(FxKind::Build, impact->Point, player.Id);
    _systems.Charges.Stick(TakeOne(player.Hand()).Item, player.Id, *impact, player.Look());
}

}  // namespace OstrelKethra::DevServer
