/*
 * Carries out melee blows in two stages. Begin pays for fuel and records the tool, look, viewpoint
 * and landing time; Tick lands the blow once that time has come. Land traces from where the
 * player's eye is by then, but along the recorded look, and passes the hit on to a body, a
 * resource node or a structure.
 */
#include "devserver/combat/Swings.h"

#include "devserver/realm/StepAll.h"
#include "shared/combat/Melee.h"
#include "shared/combat/hits/AnimalHits.h"
#include "shared/core/Gathering.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float FistRange = 2.0f, FistDamage = 6.0f;
// Bodies move, and are rewound to where the swinger saw them, so the ray reaches a little further for them. A tree,
// rock or wall stands still: it counts only within the reach beyond which the player is told the swing is too far.
constexpr float BodySlack = 0.15f;
constexpr float HeadFactor = 1.5f;

}  // namespace

// One unit of fuel pays for several swings. If FuelTicks were 3, the first swing would take a unit
// and leave 2, the next two would use them up, and the fourth would need another unit. False means
// that there is none, and no swing begins.
bool Swings::BurnFuel(Player& player) {
    const ItemId fuel = Melee::FuelOf(player.Held());
    if (fuel == ItemId::None) return true;
    int& ticks = _fuelTicks[player.Id];
    if (ticks == 0) {
        if (player.Pack.CountOf(fuel) < 1) return false;
        player.Pack.Remove(fuel, 1);
        ticks = Melee::FuelTicks;
    }
    --ticks;
    return true;
}

void Swings::Begin(Player& player, const Viewpoint& view) {
    if (!BurnFuel(player)) return;
    _realm.Out.Fx(FxKind::Swing, player.Chest(), player.Id);
    _swings.push_back({player.Held(), player.Look(), view, _realm.Now + Melee::Windup(player.Held())});
}

void Swings::Land(Player& player, const Swing& swing) {
    const ItemDef& tool = Items::Get(swing.Tool);
    const bool fist = swing.Tool == ItemId::None;
    // Bare hands use their own figures for range and damage: 6, or 6 * 1.5 = 9 to the head.
    const float range = fist ? FistRange : tool.Range, damage = fist ? FistDamage : tool.PlayerDamage;
    const auto impact =
        _field.Trace({player.Eye(), swing.Direction, range + BodySlack, AnimalHits::MeleePad}, swing.View);
    if (!impact) return;
    if (impact->Bodies) {
        StrikeBody(player, *impact, impact->Head() ? damage * HeadFactor : damage);
    } else if (!impact->Solid || impact->Distance > Gathering::WorldReach(swing.Tool, range)) {
        return;
    } else if (impact->Solid->Kind == SolidKind::Node) {
        _nodes.Strike(player, impact->Solid->EntityId, impact->Point);
    } else {
        _realm.Out.Fx(FxKind::HitStructure, impact->Point, player.Id);
        _field.DamageSolid(impact->Solid, tool.StructureDamage, damage);
    }
    _drops.WearHeld(player);
}

void Swings::StrikeBody(Player& player, const Impact& impact, float damage) {
    // A body's id belongs to its own population, so it is looked up among the animals only after
    // this test. A dead animal is harvested instead of hurt.
    const bool animal = _field.IsAnimal(impact);
    if (animal && _wildlife.All().at(impact.Body.Id).Dead()) {
        _realm.Out.Fx(FxKind::Harvest, impact.Point, player.Id);
        return _wildlife.Harvest(player, impact.Body.Id);
    }
    _realm.Out.Fx(animal ? FxKind::HitAnimal : FxKind::HitPlayer, impact.Point, player.Id);
    impact.Bodies->Hurt(impact.Body.Id, {damage, Harm::Melee, impact.Body.Hit.Part, player.Id});
}

void Swings::Tick() {
    StepAll(_swings, [this](const Swing& swing) {
        if (_realm.Now < swing.LandsAt) return false;
        Player& player = *_realm.Players.Find(swing.View.Player);
        // A player who has changed tools or is no longer active loses the blow; it is removed
        // either way.
        if (player.Active() && player.Held() == swing.Tool) Land(player, swing);
        return true;
    });
}

}  // namespace OstrelKethra::DevServer
