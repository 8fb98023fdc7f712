/*
 * Runs the trees, ores and bushes: strikes wear them down and pay out, a felled one waits, and
 * Tick grows it back where there is room. Body tells whether a node stands: it is set exactly
 * while its solid is in the collision world, and Grow, SetLayer and Fell keep the two in step. Ore
 * and wood go through Strike, while a bush is stripped in one go by either Strike or Pick.
 */
#include "devserver/island/ResourceNodes.h"

#include "shared/combat/WearRules.h"
#include "shared/core/Gathering.h"
#include "shared/core/Interaction.h"
#include "shared/world/building/StructureSolids.h"
#include "shared/world/nodes/WeakSpot.h"
#include "shared/world/nodes/WorldGen.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float ResinChance = 0.1f;
constexpr float TuberChance = 0.3f;
constexpr int ClothPerBush = 10;
constexpr float RegrowClearance = 3.0f;  // Nothing grows into a player or a building.

ItemId ResourceOf(NodeKind kind) {
    switch (kind) {
        case NodeKind::Stone: return ItemId::Stone;
        case NodeKind::Metal: return ItemId::MetalOre;
        case NodeKind::Sulfur: return ItemId::SulfurOre;
        // Wood stands for trees here. Bushes do not reach this, as Strike sends them to PickBush
        // first.
        default: return ItemId::Wood;
    }
}

bool IsOre(NodeKind kind) {
    return kind == NodeKind::Metal || kind == NodeKind::Sulfur;
}
Vec3 BaseOf(const NodeSpawn& node) {
    return {node.X, node.Y, node.Z};
}

}  // namespace

ResourceNodes::ResourceNodes(Realm& realm, Drops& drops) : _realm(realm), _drops(drops) {
    for (const NodeSpawn& spawn : realm.Land.Nodes) Grow(_nodes[spawn.Id] = {.Spawn = spawn});
    _onJoined = realm.PlayerJoined.Subscribe([this](const Player& player) {
        for (const auto& [id, node] : _nodes) {
            // Entries carries no layer, so a joining player is told of each one that differs from
            // the initial 0.
            if (node.Spawn.Layer != 0)
                _realm.Out.Send(player, ToClient::NodeLayer{.Id = id, .Layer = node.Spawn.Layer});
        }
    });
}

// Felled nodes are listed too, with the last field false.
std::vector<ToClient::NodeEntry> ResourceNodes::Entries() const {
    std::vector<ToClient::NodeEntry> entries;
    for (const auto& [id, node] : _nodes)
        entries.push_back({id, node.Spawn.Kind, BaseOf(node.Spawn), node.Body != nullptr});
    return entries;
}

// Also clears the weak spot. It tells no client, so Tick announces a regrown node itself.
void ResourceNodes::Grow(Node& node) {
    node.Hp = WorldGen::NodeHp(node.Spawn.Kind);
    node.Weak = {};
    SetLayer(node, 0);
}

void ResourceNodes::SetLayer(Node& node, std::uint8_t layer) {
    // The old solid must go before Body is replaced, or nothing could remove it afterwards. The
    // new one is built from Spawn, so the layer has to be set first.
    if (node.Body) _realm.Land.Collision.Remove(node.Body);
    node.Spawn.Layer = layer;
    node.Body = Build::MakeNodeSolid(node.Spawn);
    _realm.Land.Collision.Add(node.Body);
}

void ResourceNodes::Fell(Node& node) {
    // Emptying Body in the same step marks the node as felled.
    _realm.Land.Collision.Remove(std::exchange(node.Body, nullptr));
    node.ReturnsAt = _realm.Now + GameConfig::NodeRespawnSeconds;
    _realm.Out.Broadcast(ToClient::NodeState{.Id = node.Spawn.Id, .Alive = false});
}

void ResourceNodes::Strike(Player& player, int id, Vec3 point) {
    Node& node = _nodes.at(id);
    const NodeKind kind = node.Spawn.Kind;
    const ItemId tool = player.Held();
    _realm.Out.Fx(FxKind::HitNode, point, player.Id);
    if (kind == NodeKind::Bush) return PickBush(player, node);
    const int bite = Gathering::Bite(Items::Get(tool), tool, kind);
    if (bite <= 0) return _realm.Out.Toast(player, Gathering::WrongToolHint(kind));

    // StrikeSpot may place or move the spot, so it is called only for a tool that uses spots on
    // this kind.
    const bool onSpot = Gathering::Spots(tool, kind) && StrikeSpot(player, node, point);
    // The cap keeps the payout to what the node still holds: a bite of 10 on 3.5 points left
    // yields 4. The weak spot's multiplier applies before the cap.
    const int amount =
        Min(onSpot ? RoundToInt(static_cast<float>(bite) * WeakSpot::Multiplier) : bite, CeilToInt(node.Hp));
    node.Hp -= static_cast<float>(amount);
    Yield(player, kind, amount, onSpot);
    if (node.Hp <= 0.0f) {
        if (IsOre(kind)) _drops.Gain(player, {ItemId::Scrap, Research::ScrapOnBreak});
        return Fell(node);
    }
    const std::uint8_t layer = Gathering::LayerAt(kind, node.Hp, WorldGen::NodeHp(kind));
    // Most strikes stay within a layer, and then the solid and the clients need no update.
    if (layer == node.Spawn.Layer) return;
    SetLayer(node, layer);
    _realm.Out.Broadcast(ToClient::NodeLayer{.Id = id, .Layer = layer});
    // The new layer brings a new solid, so an existing spot is placed again on it.
    if (node.Weak.Seq != 0) MoveSpot(player, node);
}

bool ResourceNodes::StrikeSpot(const Player& player, Node& node, Vec3 point) {
    const Spot& spot = node.Weak;
    // Seq 0 means that there is no spot yet. The first strike therefore earns no bonus but brings
    // up a spot, a hit moves it on, and a miss leaves it where it is.
    const bool hit =
        spot.Seq != 0 && WeakSpot::IsHitAt(node.Spawn, {spot.Angle, spot.Height}, point, WeakSpot::ServerSlack);
    if (hit || spot.Seq == 0) MoveSpot(player, node);
    return hit;
}

void ResourceNodes::MoveSpot(const Player& player, Node& node) {
    Spot& spot = node.Weak;
    const float toward = WeakSpot::Toward(node.Spawn, player.Motor.X, player.Motor.Z);
    // The first spot is picked freely, later ones near the last. The sequence number goes up by
    // one each time.
    const auto next = spot.Seq == 0 ? WeakSpot::Pick(node.Spawn, 1, toward)
                                    : WeakSpot::PickNear(node.Spawn, spot.Seq + 1, {spot.Angle, spot.Height}, toward);
    spot = {spot.Seq + 1, next.Angle, next.Height};
    _realm.Out.SendNear(
        BaseOf(node.Spawn),
        ToClient::NodeSpot{.Id = node.Spawn.Id, .Seq = spot.Seq, .Angle = spot.Angle, .Height = spot.Height});
}

void ResourceNodes::Yield(Player& player, NodeKind kind, int amount, bool bonus) {
    const float gloves = WearRules::GatherBonus(WearRules::Worn(&player.Wear, ArmorSlot::Hands));
    // The carry is kept by player, not by node, so it goes along from one node to the next.
    _drops.Gain(player, {ResourceOf(kind), WearRules::GatherYield(amount, gloves, _yieldCarry[player.Id])}, bonus);
    if (kind == NodeKind::Tree && _realm.Chance(ResinChance)) _drops.Gain(player, {ItemId::Resin, 1});
    if (IsOre(kind) && _realm.Chance(Research::ScrapChancePerHit))
        _drops.Gain(player, {ItemId::Scrap, Research::ScrapPerHit});
}

bool ResourceNodes::Pick(Player& player, int id, Vec3 point) {
    // False tells the caller that nothing was picked, as only bushes can be gathered by hand.
    if (KindOf(id) != NodeKind::Bush) return false;
    _realm.Out.Fx(FxKind::PickUp, Interaction::PickUpAt(InteractMotion::PickUp, 0, player.Actor(), point), player.Id);
    PickBush(player, _nodes.at(id));
    return true;
}

void ResourceNodes::PickBush(Player& player, Node& bush) {
    _drops.Gain(player, {ItemId::Cloth, ClothPerBush});
    _drops.Gain(player, {ItemId::Berries, _realm.Random.NextBetween(2, 5)});
    if (_realm.Chance(TuberChance)) _drops.Gain(player, {ItemId::Tuber, 1});
    // One picking empties the bush, whatever its Hp.
    Fell(bush);
}

bool ResourceNodes::StandsInBuilding(const Node& node) const {
    const auto isBuilt = [](const Solid& solid) { return solid.Kind == SolidKind::Structure; };
    // A felled node has no solid, so one is made just for the test and never added. The filter
    // counts only structures and ignores other solids.
    return _realm.Land.Collision.AnyOverlap(*Build::MakeNodeSolid(node.Spawn), isBuilt);
}

bool ResourceNodes::HasRoom(const Node& node) const {
    const Vec3 base = BaseOf(node.Spawn);
    const auto standsThere = [&](const Player* player) { return Within(player->Feet(), base, RegrowClearance); };
    return std::ranges::none_of(_realm.Players.Online(), standsThere) && !StandsInBuilding(node);
}

// Fells standing nodes that a building now overlaps, with no payout. They stay down for as long as
// HasRoom finds the building there.
void ResourceNodes::ClearBuilt() {
    for (auto& [id, node] : _nodes) {
        if (node.Body && StandsInBuilding(node)) Fell(node);
    }
}

void ResourceNodes::Tick() {
    if (!_realm.Every(1.0f)) return;
    for (auto& [id, node] : _nodes) {
        // The costly room test comes last. A node that is due but blocked is tried again a second
        // later.
        if (node.Body || _realm.Now < node.ReturnsAt || !HasRoom(node)) continue;
        Grow(node);
        _realm.Out.Broadcast(ToClient::NodeState{.Id = id, .Alive = true});
    }
}

}  // namespace OstrelKethra::DevServer
