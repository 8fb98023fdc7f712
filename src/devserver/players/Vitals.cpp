/*
 * Runs the life of a player's body. Tick records where everyone stands and lets hunger, thirst and
 * healing work through Live; harm from any source goes through Hurt, which calls Kill when health
 * runs out. A dead player stays online with Dead set until a respawn request restores the stats
 * and wakes them elsewhere. Raycast uses the recorded positions to test shots against players
 * where they stood earlier.
 */
#include "devserver/players/Vitals.h"

#include "shared/combat/hits/PlayerHits.h"
#include "shared/combat/hits/PlayerStance.h"
#include "shared/core/ItemLore.h"
#include "shared/world/motion/Swim.h"
#include "shared/world/terrain/FreshWater.h"

namespace OstrelKethra::DevServer {
namespace {

// One point in 24 seconds: the 70 points given at a respawn last 28 minutes.
constexpr float HungerPerSecond = 1.0f / 24.0f;
constexpr float StarvationPerSecond = 0.6f;
// One point in 4 seconds.
constexpr float HealingPerSecond = 0.25f;
constexpr float WellFed = 60.0f;  // Hunger and thirst above which wounds heal.
constexpr float RespawnHunger = 70.0f;
constexpr float HostileSeconds = 60.0f;
constexpr float SpawnSpacing = 3.0f;
constexpr int SpawnPlaces = 7;
constexpr float BodyReach = 1.6f;  // From the chest, in any pose.

// A negative amount drains. The result stays between 0 and max, so callers needn't check either
// end.
void Restore(float& value, float amount, float max) {
    value = Clamp(value + amount, 0.0f, max);
}

// The feet are passed in because Raycast may place the body at an earlier moment. Everything else,
// such as pose, speed and facing, is taken from the player as they are now.
HitBody BodyOf(const Player& player, Vec3 feet, double now) {
    const float speed = PlanVec{player.Velocity.X, player.Velocity.Z}.Length();
    const HitBase base = PlayerHits::BaseOf(player.Motor.Crouched, player.Motor.Swimming, speed, player.Seat,
                                            player.Hp < SnapFlags::WoundedHp, now < player.KnockedUntil);
    const HitHold hold = PlayerHits::HoldOf(player.Held(), player.Aiming);
    return {.X = feet.X,
            .Y = feet.Y,
            .Z = feet.Z,
            .Yaw = player.Yaw,
            .Pitch = player.Pitch,
            .FeetYaw = PlayerHits::FeetYawOf(player.Yaw, player.Velocity.X, player.Velocity.Z, base, hold),
            .Base = base,
            .Hold = hold,
            .Look = player.Bot ? HitLook::Bot : HitLook::Player,
            .Hip = feet + Vec3::Up * 0.5f,
            .SeatRot = Quat::FromYaw(player.Yaw),
            .Surface = feet.Y + Swim::FloatDepth};
}

}  // namespace

std::optional<Victim> Vitals::Raycast(HitRay ray, const Viewpoint& view) const {
    std::optional<Victim> nearest;
    for (const Player* player : _realm.Players.Online()) {
        if (player->Dead || player->Id == view.Player) continue;
        // The position comes from the recorded path at the moment given by the viewpoint, not from
        // where the player stands now.
        const Vec3 feet = player->Path.At(view.Players, player->Feet());
        // A cheap test against a sphere around the chest, which spares building the full body for
        // players far from the ray.
        if (!PlayerHits::SphereNear(ray.Origin, ray.Direction, feet + Vec3::Up, BodyReach, ray.Max)) continue;
        if (const auto hit = PlayerHits::Ray(BodyOf(*player, feet, _realm.Now), ray)) {
            nearest = {player->Id, *hit};
            // Shortening the ray lets only a closer body replace this one, so the last hit found
            // is the nearest.
            ray.Max = hit->Distance;
        }
    }
    return nearest;
}

// The blow is a copy, as its damage is worked out anew for each player. Those out of range need no
// check here: Hurt ignores a damage of 0.
void Vitals::HurtAround(const std::function<float(Vec3)>& damageAt, Blow blow) {
    for (const Player* player : _realm.Players.Online()) {
        blow.Damage = damageAt(player->Chest());
        Hurt(player->Id, blow);
    }
}

// The id must belong to a known player. The damage test is written as a negation so that NaN is
// turned away too, as it would otherwise spoil the health for good.
void Vitals::Hurt(int id, const Blow& blow) {
    Player& player = *_realm.Players.Find(id);
    if (player.Dead || player.God || !(blow.Damage > 0.0f)) return;
    // Harm done to oneself has no attacker, so it neither marks the player hostile nor names them
    // as their own killer.
    Player* attacker = blow.Attacker == id ? nullptr : _realm.Players.Find(blow.Attacker);
    if (attacker) attacker->HostileUntil = _realm.Now + HostileSeconds;
    // Armour is ignored for harm by nature. A blow of 20 against a protection of 0.25 costs 15
    // points, but all 20 if nature dealt it.
    player.Hp -= blow.Damage * (blow.Kind == Harm::Nature ? 1.0f : 1.0f - Items::Protection(&player.Wear));
    if (player.Hp > 0.0f) return;
    Kill(player, attacker ? "Вас убил " + attacker->Name : blow.Cause.empty() ? "Вы погибли" : blow.Cause);
}

void Vitals::Kill(Player& player, std::string text) {
    // Set before the event and the burial, so that any harm they cause to this player stops at the
    // check in Hurt.
    player.Dead = true;
    player.Hp = 0.0f;
    player.Velocity = {};
    _realm.PlayerGone.Raise(player);
    _drops.Bury(player);
    _realm.Out.Send(player, ToClient::Died{.Text = std::move(text)});
}

void Vitals::Wake(Player& player) {
    // Spreads newcomers over a centre and a ring of six around it. Id 1 gets the centre, ids 2 to
    // 7 stand 3 metres out at 0, 60 and so on up to 300 degrees, and id 8 is back at the centre.
    const int place = (player.Id - 1) % SpawnPlaces;
    const Vec3 offset = Aim::Direction(static_cast<float>(place - 1) * 360.0f / (SpawnPlaces - 1), 0.0f) *
                        (place == 0 ? 0.0f : SpawnSpacing);
    WakeNear(player, _realm.Land.Spawn + offset);
}

// Sets only the place and the kit. Health, hunger and thirst are left alone, so the respawn
// handler sets them itself.
void Vitals::WakeNear(Player& player, Vec3 place) {
    player.PlaceAt(_realm.Land.FreeSpotNear(place));
    for (const ItemId item : ItemLore::StartingKit) player.Pack.Add(item, 1);
}

const Structure* Vitals::BagOf(const Player& player) const {
    const Structure* newest = nullptr;
    for (const int id : _estate.OfKind(StructureKind::Bag)) {
        // Each match replaces the one before, so of several bags the last that OfKind lists is
        // used.
        if (const Structure* bag = _estate.Find(id); bag->Owner == player.Id) newest = bag;
    }
    return newest;
}

Vec3 Vitals::RespawnPlace(const Player& player, bool atBag) {
    if (const Structure* bag = atBag ? BagOf(player) : nullptr) return bag->Position();
    const Beaches& shore = _realm.Land.Shore;
    // Any needs at least one spot, so an island without beaches falls back to the common spawn.
    return shore.Empty() ? _realm.Land.Spawn : shore.Any(_shoreChoice);
}

void Vitals::Handle(Player& player, const ToServer::Respawn& request) {
    // Stops a repeated request from handing a living player another starting kit and a free move.
    if (!player.Dead) return;
    player.Dead = false;
    player.Hp = GameConfig::MaxHp;
    player.Hunger = RespawnHunger;
    player.Thirst = Survival::RespawnThirst;
    player.KnockedUntil = 0.0;
    WakeNear(player, RespawnPlace(player, request.AtBag));
    _realm.Out.Send(player, ToClient::Respawned{.Pos = player.Feet(), .Ack = player.Ack});
}

void Vitals::Consume(Player& player) {
    ItemStack& stack = player.Hand();
    const ItemDef& item = Items::Get(stack.Item);
    // What was worn comes back into the hand, so nothing is lost; with a bare slot the hand ends
    // up empty.
    if (item.Use == ItemUse::Armor) return std::swap(stack, player.Wear.Slots[static_cast<int>(item.Slot)]);
    if (item.Use == ItemUse::Drink) return Sip(player, stack);
    // Has to come before the item is taken, so that a healthy player keeps it.
    if (item.Use == ItemUse::Heal && player.Hp >= GameConfig::MaxHp) return _realm.Out.Toast(player, "Вы здоровы");

    stack.Take(1);
    if (item.Use == ItemUse::Heal) {
        Restore(player.Hp, item.Restore, GameConfig::MaxHp);
    } else {
        Restore(player.Hunger, item.Restore, Survival::MaxHunger);
        Restore(player.Thirst, item.Water, Survival::MaxThirst);
    }
    _realm.Out.Fx(item.Use == ItemUse::Heal ? FxKind::Heal : FxKind::Eat, player.Chest(), player.Id);
}

// Ammo counts the sips left. Looking at fresh water refills a flask that isn't full and drinks
// nothing; a full one is sipped from even at the pond. The flask itself is never used up.
void Vitals::Sip(Player& player, ItemStack& flask) {
    const auto water = FreshWater::RayHit(_realm.Land.Field, player.Eye(), player.Look(), Survival::DrinkReach);
    if (water && water->Fresh && flask.Ammo < Survival::FlaskSips) {
        flask.Ammo = Survival::FlaskSips;
        return _realm.Out.Toast(player, "Фляга наполнена");
    }
    if (flask.Ammo < 1) return _realm.Out.Toast(player, "Фляга пуста: наполните её в пруду");
    --flask.Ammo;
    Restore(player.Thirst, Survival::SipWater, Survival::MaxThirst);
    _realm.Out.Fx(FxKind::Drink, player.Chest(), player.Id);
}

bool Vitals::DrinkFromWorld(Player& player) {
    const auto water = FreshWater::RayHit(_realm.Land.Field, player.Eye(), player.Look(), Survival::DrinkReach);
    if (!water) return false;
    // Sea water is passed as a negative amount, so it lowers the thirst value. It still counts as
    // a drink: the effect plays and the result is true.
    Restore(player.Thirst, water->Fresh ? Survival::GulpWater : -Survival::SeaWaterPenalty, Survival::MaxThirst);
    if (!water->Fresh) _realm.Out.Toast(player, "Солёная вода: от неё только хуже");
    _realm.Out.Fx(FxKind::Drink, player.Eye() + player.Look() * water->Distance, player.Id);
    return true;
}

void Vitals::Live(Player& player) {
    Restore(player.Hunger, -HungerPerSecond * Realm::Dt, Survival::MaxHunger);
    Restore(player.Thirst, -Survival::ThirstDrain(player.Sprinting, _realm.DayTime) * Realm::Dt, Survival::MaxThirst);
    // The lower of the two decides: hunger at 90 with thirst at 50 heals nothing.
    if (Min(player.Hunger, player.Thirst) > WellFed)
        Restore(player.Hp, HealingPerSecond * Realm::Dt, GameConfig::MaxHp);
    // Draining and healing above run at every tick and are scaled by Dt. The harm below comes once
    // a second, so its rates are used whole. Several causes can strike in the same second; after a
    // fatal one, Hurt ignores the rest.
    if (!_realm.Every(1.0f)) return;
    if (player.Hunger <= 0.0f) Hurt(player.Id, {.Damage = StarvationPerSecond, .Cause = "Вы умерли от голода"});
    if (player.Thirst <= 0.0f)
        Hurt(player.Id, {.Damage = Survival::DehydrationDamagePerSecond, .Cause = "Вы умерли от жажды"});
    if (player.Motor.BreathUsed >= 1.0f) Hurt(player.Id, {.Damage = Swim::DrownDamagePerSecond, .Cause = "Вы утонули"});
}

void Vitals::Tick() {
    for (Player* player : _realm.Players.Online()) {
        // Recorded for the dead and for those in god mode as well, so the path has no gap when
        // they can be hit again.
        player->Path.Record(_realm.Now, player->Feet());
        if (!player->Dead && !player->God) Live(*player);
    }
}

void Vitals::Report(Player& player) {
    const std::deque<int>& queue = player.CraftQueue;
    // Rounded up, so a player with 0.3 health left is shown 1 and not 0. It also spares messages,
    // as slow drains change the shown number only at whole points. An empty craft queue is
    // reported as recipe -1.
    _realm.Out.SendIfChanged(player, ToClient::Stats{.Hp = std::ceil(player.Hp),
                                                     .Hunger = std::ceil(player.Hunger),
                                                     .CraftQueued = static_cast<int>(queue.size()),
                                                     .CraftRecipe = queue.empty() ? -1 : queue.front(),
                                                     .CraftRemaining = player.CraftSecondsLeft,
                                                     .BagAvailable = BagOf(player) != nullptr,
                                                     .CraftQueue = {queue.begin(), queue.end()},
                                                     .Thirst = std::ceil(player.Thirst)});
}

}  // namespace OstrelKethra::DevServer
