/*
 * Plays tweens on a piece's root and spawns blobs, dust and chips through the shared debris as
 * pieces appear, change health and go. A piece that goes has one of three ends: a handler takes
 * its node over, it shrinks and its node is destroyed after a delay, or its node is destroyed at
 * once, with rubble if the camera is near enough.
 */
#include "worldview/structures/StructureEffects.h"

#include "meshes/Models.h"
#include "platform/math/Rand.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/wrecks/Wrecks.h"
#include "worldview/nodes/debris/WorldDebris.h"

namespace OstrelKethra::Client {
namespace {

constexpr float PopSeconds = 0.35f;
constexpr float BagPopSeconds = 0.2f;
constexpr float HitPulseSeconds = 0.25f;
constexpr float FlashSeconds = 0.45f;
constexpr float ShrinkSeconds = 0.25f;
constexpr float NoticeableHp = 0.5f;
constexpr float RemovalDistance = 90.0f;  // Further away a piece just vanishes.

constexpr int FlashBlobs = 4;
constexpr Color FlashColor{1.0f, 0.92f, 0.6f, 0.8f};

struct Rubble {
    Vector3 Low, High;  // The box in the piece's frame that the chunks start in.
    int Chunks;
    float DustHeight;
    int DustCount;
    float DustSize;
    bool Stone = false;
};

constexpr Rubble WallRubble{{-1.3f, 0.2f, 0.0f}, {1.3f, 2.8f, 0.0f}, 10, 1.2f, 5, 2.0f};
constexpr Rubble StoneRubble{{-1.3f, -0.4f, -1.3f}, {1.3f, 0.0f, 1.3f}, 10, 0.2f, 5, 2.0f, true};
constexpr Rubble SmallRubble{{-0.3f, 0.1f, -0.3f}, {0.3f, 0.6f, 0.3f}, 5, 0.2f, 2, 1.0f};

Vector3 RandomBetween(Vector3 low, Vector3 high) {
    return {Rand::Range(low.X, high.X), Rand::Range(low.Y, high.Y), Rand::Range(low.Z, high.Z)};
}

bool ShrinksAway(StructureKind kind) {
    return Loot::IsDropBag(kind) || Loot::IsDecor(kind) || Loot::IsCrate(kind) || Wrecks::IsWreck(kind) ||
           kind == StructureKind::Bag || kind == StructureKind::Recycler;
}

// The first match wins: wall-like pieces and doors share the tall, flat box, and a kind that no
// test names gets the small one.
const Rubble& RubbleOf(StructureKind kind) {
    if (StructureDefs::IsWallLike(kind) || StructureDefs::IsDoor(kind)) return WallRubble;
    return kind == StructureKind::Foundation || kind == StructureKind::Furnace ? StoneRubble : SmallRubble;
}

}  // namespace

void StructureEffects::Appeared(const StructVis& vis) {
    // Pieces that arrive before the context is ready show up without pop or dust, and doors do so
    // at any time.
    if (!_context.Ready || StructureDefs::IsDoor(vis.Kind)) return;
    _context.Tweens.Play(Tweens::Kind::PopIn, vis.Root, Loot::IsDropBag(vis.Kind) ? BagPopSeconds : PopSeconds);
    if (StructureDefs::IsGraded(vis.Kind)) _debris.Blobs.Dust(vis.Root->Position() + Vector3::Up * 0.1f, 2, 1.2f);
}

void StructureEffects::HealthChanged(const StructVis& vis, float change) {
    // Half a point either way is still ignored: a change of 0.5 shows nothing, one of -0.6 pulses.
    if (std::abs(change) <= NoticeableHp) return;
    // A door is spared the pulse but still flashes when it gains health.
    if (!StructureDefs::IsDoor(vis.Kind))
        _context.Tweens.Play(Tweens::Kind::Pulse, vis.Root, change > 0.0f ? FlashSeconds : HitPulseSeconds);
    if (change > 0.0f) Flash(vis);
}

void StructureEffects::Flash(const StructVis& vis) {
    for (int i = 0; i < FlashBlobs; ++i) {
        // Spreads the blobs up to 1 to each side of the root and from 1 - 0.6 = 0.4 to 1 + 1 = 2
        // above it.
        const Vector3 offset = Vector3::Up + RandomBetween({-1.0f, -0.6f, -1.0f}, Vector3::One);
        _debris.Blobs.SpawnBlob(FlashColor, vis.Root->Position() + offset, 0.35f, FlashSeconds);
    }
}

void StructureEffects::Gone(const StructVis& vis) {
    // Asked first, because a handler that accepts owns the node from then on: a tween or a
    // destruction here would interfere with it.
    if (KeepTakenDown && KeepTakenDown(*vis.Root, vis.Piece->Id)) return;
    const bool seen = Vector3::Distance(vis.Root->Position(), _context.CameraPosition()) < RemovalDistance;
    if (seen && ShrinksAway(vis.Kind)) {
        _context.Tweens.Play(Tweens::Kind::Shrink, vis.Root, ShrinkSeconds);
        // The extra hundredth of a second lets the tween reach its end before the node goes.
        vis.Root->DestroyAfter(ShrinkSeconds + 0.01f);
        return;
    }
    // Has to come before the node is destroyed, as the rubble is placed by the root's pose.
    if (seen) Crumble(vis);
    vis.Root->Destroy();
}

void StructureEffects::Crumble(const StructVis& vis) {
    const Rubble& rubble = RubbleOf(vis.Kind);
    const Pose piece = vis.Root->WorldPose();
    const ChipLook look{Models::Rubble(rubble.Stone),
                        rubble.Stone ? _context.Materials.ChipStone : _context.Materials.ChipWood};
    const float groundY = piece.Position.Y - (rubble.Stone ? 0.3f : 0.0f);
    for (int i = 0; i < rubble.Chunks; ++i) {
        // The box turns with the piece, so the chunks of a wall, whose box has no depth, start
        // spread over its own plane whichever way it faces. The velocity below stays in world axes
        // and never points down.
        const Vector3 start = piece.Position + piece.Rotation * RandomBetween(rubble.Low, rubble.High);
        const Vector3 velocity = RandomBetween({-1.5f, 0.0f, -1.5f}, {1.5f, 2.0f, 1.5f});
        _debris.Chips.Spawn(look, {start, velocity, Rand::Range(0.8f, 1.3f), Rand::Range(1.4f, 2.2f), groundY});
    }
    _debris.Blobs.Dust(piece.Position + piece.Rotation * (Vector3::Up * rubble.DustHeight), rubble.DustCount,
                       rubble.DustSize);
}

}  // namespace OstrelKethra::Client
