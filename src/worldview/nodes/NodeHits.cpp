/*
 * Shows a gathering blow on a node. Strike first has FindContact settle the point and normal,
 * which the impact, the chips, the scar and the token then share. A tool that doesn't fit the node
 * ends in Glance; otherwise the tool's yield becomes a strength that scales the shake and the
 * number of chips. BlowDirection and HeavyBlow stand apart from this path and answer questions
 * about the attacker.
 */
#include "worldview/nodes/NodeHits.h"

#include <cmath>

#include "net/client/GameClient.h"
#include "platform/math/Rand.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "shared/combat/Melee.h"
#include "shared/core/Gathering.h"
#include "shared/core/HeldItems.h"
#include "shared/world/nodes/NodeShapes.h"

namespace OstrelKethra::Client {
namespace {

// A tool that gathers this much strikes with strength 1.
constexpr float ReferenceYield = 50;
constexpr float WeakestBlow = 0.4f;
constexpr float StrongestBlow = 1.3f;
constexpr int SparkingYield = 30;

constexpr float MarchStart = 0.2f;
constexpr float MarchStep = 0.015f;
// How far past the reported point the view ray is searched. For a blow 2 units away the reach is
// 3.6, which takes at most 227 samples from MarchStart on.
constexpr float MarchOvershoot = 1.6f;
constexpr float RockRayOvershoot = 0.8f;
constexpr float DomeTopRadius = 0.05f;

constexpr int FallingLeaves = 3;
// Level distance from the eye that a shed leaf keeps, so that none drops right past the face.
constexpr float LeafClearance = 1.5f;
constexpr float ShoulderHeight = 1.5f;

// The level unit vector along `offset`, or `fallback` when it is too short to trust.
Vector3 LevelDirection(Vector3 offset, float shortestSq, Vector3 fallback = Vector3::Forward) {
    // The height is dropped before the test, so an offset straight up or down also counts as too
    // short. `shortestSq` is a squared length: 1e-6 stands for 0.001 units.
    return offset.Flat().LengthSq() <= shortestSq ? fallback : offset.Flat().Normalized();
}

// The first point of the ray that is inside the node's shape.
Vector3 ContactOnSurface(const NodeSpawn& node, Vector3 from, Vector3 direction, Vector3 fallback) {
    const float reach = Vector3::Distance(from, fallback) + MarchOvershoot;
    for (float distance = MarchStart; distance < reach; distance += MarchStep) {
        const Vector3 point = from + direction * distance;
        const float radius = NodeShapes::Radius(node, point.Y - node.Y);
        // The radius is squared for the comparison, so a negative one would pass for a positive
        // one; the first test drops it, and zero with it.
        if (radius > 0 && Vector2::DistanceSq(point.XZ(), {node.X, node.Z}) <= Square(radius)) return point;
    }
    return fallback;
}

Vector3 DomeNormal(const NodeSpawn& rock, Vector3 point) {
    const float height = point.Y - rock.Y;
    // Near the top the level offset from the axis is almost nothing, and the angle taken from it
    // would jump about with tiny changes of the point.
    if (NodeShapes::Radius(rock, height) <= DomeTopRadius) return Vector3::Up;
    return ToVector3(NodeShapes::Normal(rock, std::atan2(point.X - rock.X, point.Z - rock.Z), height));
}

// What the item gathers from such a node when it is swung; 0 for one that is not swung.
int MeleeYield(ItemId tool, NodeKind kind) {
    const ItemDef& item = Items::Get(tool);
    // Comparing the ids makes a lookup that came back with some other item count as no yield.
    if (tool == ItemId::None || item.Id != tool || item.Use != ItemUse::Melee) return 0;
    return IsRock(kind) ? item.GatherOre : item.GatherWood;
}

// Degrees, at strength 1.
float Sway(NodeKind kind) {
    return kind == NodeKind::Tree ? 1.3f : kind == NodeKind::Bush ? 5 : 0.25f;
}

// Compares level distance alone: a leaf high above the eye would still drop past it.
bool ClearOfEye(Vector3 point, Vector3 eye) {
    return Vector2::DistanceSq(point.XZ(), eye.XZ()) >= Square(LeafClearance);
}

// Where in the crown a shed leaf starts. A spot over the eye is swapped for the one across the trunk, and when that is
// no better (the eye is close to the trunk), pushed out from the eye.
Vector3 LeafStart(Vector3 trunk, Vector3 inCrown, Vector3 eye) {
    if (const Vector3 start = trunk + inCrown; ClearOfEye(start, eye)) return start;
    const Vector3 across = trunk + Vector3{-inCrown.X, inCrown.Y, -inCrown.Z};
    if (ClearOfEye(across, eye)) return across;
    // Falls back twice: if the spot is right over the eye, the push goes towards the trunk, and if
    // the eye is in the trunk's axis too, forward. With the trunk at x = 0, the eye at 0.2 and a
    // leaf at 1, the spot across is -1, only 1.2 away, so the leaf starts at -1.3.
    const Vector3 away = LevelDirection(across - eye, 1e-6f, LevelDirection(trunk - eye, 1e-6f));
    return Vector3{eye.X, across.Y, eye.Z} + away * LeafClearance;
}

FxKind ImpactOf(NodeKind kind) {
    return kind == NodeKind::Tree ? FxKind::BulletWood : FxKind::BulletStone;
}

}  // namespace

// An own blow on a rock follows the view ray to the surface, so the mark lands where the player
// aims. Another player's blow, or a ray that misses, is snapped from the reported point instead. A
// rock without a record falls through to the plain case below, since DomeNormal needs the record.
SurfaceContact NodeHits::FindContact(NodeVis& node, const NodeBlow& blow) const {
    const NodeSpawn* record = FindRecord(_context.Game, node.Id);
    const Vector3 eye = _context.CameraPosition(), aim = _context.Cam->GetNode()->Forward();
    if (record && IsRock(node.Kind)) {
        const float reach = Vector3::Distance(eye, blow.At) + RockRayOvershoot;
        const std::optional<SurfaceContact> aimed =
            blow.Mine ? RockSurface::Raycast(node.SurfaceOf(), eye, aim, reach) : std::nullopt;
        return aimed ? *aimed : RockSurface::Snap(node.SurfaceOf(), blow.At, DomeNormal(*record, blow.At));
    }
    // An own chop is searched along the view ray; other blows here keep the reported point. Either
    // way the normal is level and points out from the node's axis.
    const bool ownChop = record && blow.Mine && node.Kind == NodeKind::Tree;
    const Vector3 point = ownChop ? ContactOnSurface(*record, eye, aim, blow.At) : blow.At;
    return {point, LevelDirection(point - node.Pos, 1e-6f)};
}

void NodeHits::ShowImpact(FxKind kind, const SurfaceContact& contact) {
    _effects.Impact.Raise(kind, contact.Point, contact.Point - _context.CameraPosition(), contact.Normal);
}

// The blow of a tool that cannot gather the node.
void NodeHits::Glance(NodeVis& node, const SurfaceContact& contact) {
    ShowImpact(ImpactOf(node.Kind), contact);
    // Raised to half, where a full blow sets 1. A larger value already there stays.
    node.Shake = Max(node.Shake, 0.5f);
    node.ShakeAmp = Max(node.ShakeAmp * node.Shake, node.Kind == NodeKind::Tree ? 0.3f : 0.08f);
}

// The node tips away from the one who struck it.
void NodeHits::ShakeNode(NodeVis& node, const NodeBlow& blow, float strength, Vector3 towardsCamera) const {
    // For another player's blow the point of contact stands in for the striker's position.
    const Vector3 striker = blow.Mine ? ToVector3(_context.Game.RenderPos()) : blow.At;
    // Must run before Shake is set back to 1. The old swing counts by what is left of it, or it
    // would flare up again at full size: a tree with ShakeAmp 1.3 and Shake 0.5 counts as 0.325,
    // so even the weakest new blow, 0.4 * 1.3 = 0.52, replaces it.
    node.ShakeAmp = Max(Square(node.Shake) * node.ShakeAmp, strength * Sway(node.Kind));
    node.Shake = 1;
    // The cross product with up gives a level axis at right angles to the push. If the striker is
    // within 0.01 of the node's axis, the push goes away from the camera.
    node.ShakeAxis = Vector3::Cross(Vector3::Up, LevelDirection(node.Pos - striker, 1e-4f, -towardsCamera));
}

void NodeHits::SprayChips(const NodeVis& node, Vector3 from, float strength, Vector3 towardsCamera) {
    // From 5 chips at strength 0.4 to 8 at 1.3.
    for (int chip = 0, count = RoundToInt(3 * strength) + 4; chip < count; ++chip) {
        const Vector3 scatter{Rand::Range(-1.4f, 1.4f), Rand::Range(1.2f, 3.4f), Rand::Range(-1.4f, 1.4f)};
        // The small step towards the camera starts the chip just off the surface.
        _debris.Chips.Spawn(_debris.ChipOf(node.Kind), {.Start = from + towardsCamera * 0.03f,
                                                        .Velocity = towardsCamera * Rand::Range(1.2f, 3.2f) + scatter,
                                                        .Scale = Rand::Range(0.6f, 1.2f),
                                                        .Life = Rand::Range(0.6f, 1.1f),
                                                        .Ground = NodeEffects::Ground(node)});
    }
}

void NodeHits::ShedLeaves(const NodeVis& tree) {
    for (int leaf = 0; leaf < FallingLeaves; ++leaf) {
        // Leaves start between half and 0.85 of the tree's height, so Height must be set before a
        // tree is struck. They borrow the bush's chip.
        const Vector3 inCrown{Rand::Range(-1.6f, 1.6f), Rand::Range(0.5f, 0.85f) * tree.Height,
                              Rand::Range(-1.2f, 1.2f)};
        _debris.Chips.Spawn(_debris.ChipOf(NodeKind::Bush),
                            {.Start = LeafStart(tree.Pos, inCrown, _context.CameraPosition()),
                             .Velocity = {Rand::Range(-0.6f, 0.6f), Rand::Range(0.5f, 1.5f), Rand::Range(-0.6f, 0.6f)},
                             .Scale = 1.4f,
                             .Life = 1.6f,
                             .Ground = NodeEffects::Ground(tree)});
    }
}

void NodeHits::Strike(NodeVis& node, const NodeBlow& blow) {
    const SurfaceContact contact = FindContact(node, blow);
    if (Gathering::Fit(HeldItems::Shown(blow.Tool), node.Kind) == ToolFit::None) return Glance(node, contact);

    const int yield = MeleeYield(blow.Tool, node.Kind);
    // The root evens out the tools: a yield of 50 gives 1 and 18 gives 0.6. The clamp lifts a
    // yield of 0 to 0.4 and holds 100, whose root is 1.41, at 1.3.
    const float strength = Clamp(std::sqrt(yield / ReferenceYield), WeakestBlow, StrongestBlow);
    const Vector3 towardsCamera = LevelDirection(_context.CameraPosition() - contact.Point, 0.001f);
    ShakeNode(node, blow, strength, towardsCamera);
    SprayChips(node, contact.Point, strength, towardsCamera);

    // ImpactOf answers stone for whatever is not a tree, so the bush is left out here.
    if (node.Kind != NodeKind::Bush) ShowImpact(ImpactOf(node.Kind), contact);
    if (node.Kind == NodeKind::Tree) ShedLeaves(node);
    // Comes on top of the stone impact. Metal ore sparks at any yield, other rock from 30 on.
    if (node.Kind == NodeKind::Metal || (IsRock(node.Kind) && yield >= SparkingYield))
        ShowImpact(FxKind::BulletMetal, contact);
    _marks.Scar(node.Id, node.Kind, node.Root, contact);
    // A predicted blow shows everything above but sends no token, and neither does another
    // player's.
    if (blow.Mine && !blow.Predicted) _debris.FlyToPlayer(_debris.ChipOf(node.Kind), contact.Point);
}

Vector3 BlowDirection(const ViewContext& context, int source, Vector3 at) {
    const RemotePlayer* remote = source == context.Game.MyId ? nullptr : context.Game.FindPlayer(source);
    const Vector3 origin =
        remote ? ToVector3(remote->Position()) + Vector3::Up * ShoulderHeight : context.CameraPosition();
    // Within 0.01 of the origin there is no usable direction to normalise, so the camera's is
    // taken.
    return Vector3::DistanceSq(origin, at) <= 1e-4f ? context.Cam->GetNode()->Forward() : (at - origin).Normalized();
}

bool HeavyBlow(const GameClient& client, int attacker, ItemId ownHeld) {
    const RemotePlayer* remote = client.FindPlayer(attacker);
    // An attacker who is neither the own player nor known counts as empty-handed.
    const SwingStyle style = Melee::StyleOf(attacker == client.MyId ? ownHeld : remote ? remote->Held : ItemId::None);
    return style == SwingStyle::Heavy || style == SwingStyle::Overhead;
}

}  // namespace OstrelKethra::Client
