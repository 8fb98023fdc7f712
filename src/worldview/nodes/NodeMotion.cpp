/*
 * Turns the timers and squash kept in a NodeVis into its pose and scale. AnimateNode runs the
 * timers down, settles the squash, writes the pose from the node's rest place, then lets a
 * breaking rock tremble on top. Each animated frame starts again from the rest pose, so offsets do
 * not add up.
 */
#include "worldview/nodes/NodeMotion.h"

#include <cmath>
#include <utility>

#include "meshes/motion/Ease.h"
#include "platform/math/Rand.h"
#include "platform/scene/Node.h"
#include "shared/world/nodes/NodeShape.h"
#include "worldview/nodes/NodeEffects.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ShakeSeconds = 0.35f;
constexpr float LayerSettleSeconds = 0.35f;
constexpr float RustleDecay = 1.6f;  // A second.
constexpr float RustleDegrees = 12;
constexpr float TrembleSwell = 0.05f;
constexpr float TrembleFlatten = 0.03f;
constexpr float TrembleJitter = 0.025f;

// Phase sets the direction of the lean. A Rustle of 0.7 runs out in about 0.44 s.
Quaternion Rustled(const NodeVis& node) {
    const float lean = Ease::Wobble(1 - node.Rustle, 4) * RustleDegrees;
    return Quaternion::Euler(std::cos(node.Phase) * lean, node.Yaw, 0.5f * std::sin(node.Phase) * lean);
}

// Two swings, the slower one a moment late.
Quaternion Shaken(const NodeVis& node) {
    // Seconds since the blow. Squaring Shake fades the swing early: at 0.5 a quarter of ShakeAmp
    // is left.
    const float seconds = (1 - node.Shake) * ShakeSeconds;
    const float swing = std::sin(TwoPi * 3.2f * seconds) + 0.45f * std::sin(TwoPi * 2.1f * Max(seconds - 0.04f, 0.0f));
    return Quaternion::AngleAxis(swing * Square(node.Shake) * node.ShakeAmp, node.ShakeAxis);
}

void Settle(NodeVis& rock, float dt) {
    rock.Squash = MoveTowards(rock.Squash, rock.SquashTo, dt / LayerSettleSeconds);
    rock.Root->SetLocalScale(rock.SquashScale());
}

void Tremble(NodeVis& rock, int layer, float dt, NodeEffects& effects) {
    rock.Breaking = Max(rock.Breaking - dt, 0.0f);
    if (rock.Breaking == 0) return effects.BurstRock(rock);

    const float strain = 1 - Clamp01(rock.Breaking / NodeVis::BreakSeconds);
    const float size = (1 + TrembleSwell * strain) * Lerp(1, NodeShape::LayerScale(layer), rock.SquashEase());
    rock.Root->SetLocalScale(Vector3{1, 1 - TrembleFlatten * strain, 1} * size);
    // The upward part is never negative, so the jitter does not push the rock down.
    rock.Root->Translate(Vector3{Rand::Signed(), Rand::Range(0, 0.5f), Rand::Signed()} * (TrembleJitter * strain));
}

}  // namespace

void AnimateNode(NodeVis& node, int layer, float dt, NodeEffects& effects) {
    const bool settling = node.Settling();
    if (node.Shake <= 0 && node.Rustle <= 0 && node.Breaking <= 0 && !settling) return;

    node.Shake = Max(node.Shake - dt / ShakeSeconds, 0.0f);
    node.Rustle = Max(node.Rustle - RustleDecay * dt, 0.0f);
    if (settling) Settle(node, dt);
    // This needs the Squash that Settle has just moved, and must come before Tremble, which shifts
    // the pose written here.
    node.Root->SetPose(node.RestPos(), Shaken(node) * Rustled(node));
    // True just in the frame in which the settling ends, because `settling` was read before
    // Settle.
    if (settling && !node.Settling() && std::exchange(node.CracksPending, false)) effects.CrackRock(node, 2, 0.5f);
    if (node.Breaking > 0) Tremble(node, layer, dt, effects);
}

}  // namespace OstrelKethra::Client
