/*
 * Shows a rock layer, a rock, a bush or a tree breaking, as chips, dust, cracks, impact events and
 * camera shake. Rock pieces all pass through ThrowShard, which draws their speed, scale and life
 * from one of the Shard tables and spawns them in the shared debris. Heights are measured upwards
 * from the node's position, and chips bounce at NodeEffects::Ground. BurstRock also resets the
 * rock itself, so it reads the squash before clearing it.
 */
#include "worldview/nodes/NodeEffects.h"

#include "meshes/Models.h"
#include "net/client/GameClient.h"
#include "platform/math/Rand.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "shared/world/nodes/NodeShapes.h"

namespace OstrelKethra::Client {
namespace {

constexpr int LayerChips = 9;
constexpr int LayerChunks = 4;  // The first of them are large.
constexpr int BurstChips = 14;
constexpr int BurstChunks = 6;
constexpr float BurstRadius = 0.96f;
// The golden angle in radians, about 137.5 degrees. Pieces turned by it one after another spread
// round the rock without lining up.
constexpr float GoldenAngle = 2.39996f;
constexpr int BushLeaves = 6;

struct Spread {
    float Least;
    float Most;

    // Draws anew at each call, so pieces thrown from the same table still differ.
    float Draw() const { return Rand::Range(Least, Most); }
};

// How a piece of rock flies.
struct Shard {
    Spread Outward;
    Spread Upward;
    Spread Scale;
    Spread Life;
};

constexpr Shard LayerChunk{{1.2f, 2.8f}, {1.5f, 3.5f}, {3.2f, 4.8f}, {1.3f, 2}};
// Differs from LayerChunk in scale alone, so large and small pieces of a layer fly alike.
constexpr Shard LayerChip{{1.2f, 2.8f}, {1.5f, 3.5f}, {1.6f, 2.6f}, {1.3f, 2}};
constexpr Shard BurstChunk{{1.4f, 2.8f}, {1.2f, 2.8f}, {3.8f, 5.6f}, {1.5f, 2.2f}};
constexpr Shard BurstChip{{2.2f, 4.5f}, {2, 4.5f}, {1.2f, 2.2f}, {0.9f, 1.4f}};

Vector3 Above(const NodeVis& node, float height) {
    return node.Pos + Vector3::Up * height;
}

// The same `angle` gives both the start offset and the level velocity, so a piece flies straight
// out from the rock's axis and not across it.
void ThrowShard(WorldDebris& debris, const NodeVis& rock, const Shard& shard, float angle, Spread radius,
                Spread height) {
    const Vector3 outward = Vector3::FromYaw(angle * RadToDeg);
    debris.Chips.Spawn(debris.ChipOf(rock.Kind),
                       {.Start = Above(rock, height.Draw()) + outward * radius.Draw(),
                        .Velocity = (outward * shard.Outward.Draw()).WithY(shard.Upward.Draw()),
                        .Scale = shard.Scale.Draw(),
                        .Life = shard.Life.Draw(),
                        .Ground = NodeEffects::Ground(rock)});
}

}  // namespace

// The result points into the client's own map: use it at once and don't keep it, since removing
// the node leaves it dangling.
const NodeSpawn* FindRecord(const GameClient& client, int nodeId) {
    const auto found = client.Nodes.find(nodeId);
    return found == client.Nodes.end() ? nullptr : &found->second;
}

void NodeEffects::BreakLayer(const NodeVis& rock) {
    for (int chip = 0; chip < LayerChips; ++chip) {
        ThrowShard(_debris, rock, chip < LayerChunks ? LayerChunk : LayerChip, Rand::Range(0, TwoPi), {0.1f, 0.85f},
                   {0.88f, 1.52f});
    }
    _debris.Blobs.Dust(Above(rock, 1.2f), 4, 1.2f);
    Impact.Raise(FxKind::BulletStone, Above(rock, 1.12f), Vector3::Down, Vector3::Zero);
    _context.ShakeCamera(Above(rock, 1), 0.25f, 8);
}

// The cracks start as random points on the node's simple shape, between 0.2 and 0.75 of its
// height, and Snap then fits them to the rock's surface. The shape comes from the record, so
// without one there is nothing to crack.
void NodeEffects::CrackRock(NodeVis& rock, int count, float size) {
    const NodeSpawn* record = FindRecord(_context.Game, rock.Id);
    if (!record) return;
    for (int crack = 0; crack < count; ++crack) {
        const float angle = Rand::Range(0, TwoPi), height = NodeShapes::Top(*record) * Rand::Range(0.2f, 0.75f);
        const SurfaceContact at =
            RockSurface::Snap(rock.SurfaceOf(), ToVector3(NodeShapes::Point(*record, angle, height)),
                              ToVector3(NodeShapes::Normal(*record, angle, height)));
        _marks.Crack(rock.Id, rock.Root, at, size * Rand::Range(0.8f, 1.2f));
    }
}

void NodeEffects::BurstRock(NodeVis& rock) {
    rock.Root->SetActive(false);
    _marks.Clear(rock.Id);

    // The height of the rock as squashed at this moment.
    const float top = NodeShape::Top * rock.SquashScale() - NodeShape::BrokenDrop * rock.SquashEase();
    // The floor of 0.3 keeps the range the right way round. With `top` at 0.1, 0.85 * top is
    // 0.085, below the lower end of 0.15; the floor makes it 0.15 to 0.3.
    const Spread radius{0.15f, BurstRadius * rock.SquashScale()}, height{0.15f, Max(0.3f, 0.85f * top)};
    for (int chip = 0; chip < BurstChips; ++chip) {
        ThrowShard(_debris, rock, chip < BurstChunks ? BurstChunk : BurstChip,
                   GoldenAngle * chip + Rand::Range(-0.4f, 0.4f), radius, height);
    }
    _debris.Blobs.Dust(Above(rock, 0.35f), 5, 1.6f);
    _debris.Blobs.Dust(Above(rock, Max(0.6f * top, 0.4f)), 3, 1.1f);
    Impact.Raise(FxKind::BulletStone, Above(rock, Max(0.5f * top, 0.3f)), Vector3::Down, Vector3::Zero);
    _context.ShakeCamera(Above(rock, 0.5f), 0.45f, 9);

    // Cleared last, because the radius and the heights above are worked out from the squash.
    rock.SquashTo = 0;
    rock.SnapToRest();
}

// The leaves share one starting point and part through their random velocities alone.
void NodeEffects::StripBush(const NodeVis& bush) {
    for (int leaf = 0; leaf < BushLeaves; ++leaf) {
        _debris.Chips.Spawn(_debris.ChipOf(NodeKind::Bush),
                            {.Start = Above(bush, 0.6f),
                             .Velocity = {Rand::Range(-1.5f, 1.5f), Rand::Range(1, 2.5f), Rand::Range(-1.5f, 1.5f)},
                             .Scale = 1.6f,
                             .Life = 1.2f,
                             .Ground = Ground(bush)});
    }
}

void NodeEffects::FellTree(const NodeVis& tree) {
    Faller* faller = _debris.FreeFaller();
    if (!faller) return;
    // The third value points from the camera to the tree, which is the way it is to fall.
    const Felling felling{tree.Pos, tree.Root->Rotation(), tree.Pos - _context.CameraPosition(), tree.Height};
    if (tree.Model) {
        faller->Begin(*tree.Model->Template, tree.Fit, felling);
    } else {
        // The same kind and id as in NodeModels::BuildNodeVisual, so the falling mesh matches the
        // one that stood there.
        faller->Begin(Models::Node(NodeKind::Tree, tree.Id), felling);
    }
}

}  // namespace OstrelKethra::Client
