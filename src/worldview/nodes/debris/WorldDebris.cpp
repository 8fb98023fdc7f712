/*
 * Builds its chips, felled trunks and pickup tokens up front and reuses them from then on. Tokens
 * are taken in turn and flown by the context's tweens. A trunk is lent out by pointer through
 * FreeFaller, and UpdateFallers then polls it for the moments when it lands or vanishes. Those
 * moments set off the dust, the leaves, the camera shake and the landing event.
 */
#include "worldview/nodes/debris/WorldDebris.h"

#include <algorithm>

#include "meshes/Models.h"
#include "platform/math/Rand.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

constexpr int ChipCount = 64;
constexpr int FallerCount = 3;
constexpr int TokenCount = 6;
constexpr float ChipGravity = -15;
constexpr float TokenScale = 1.6f;
constexpr float TokenSeconds = 0.45f;
constexpr int LandingLeaves = 6;

const MaterialPtr& ChipMaterial(const WorldMaterials& materials, NodeKind kind) {
    switch (kind) {
        case NodeKind::Tree: return materials.ChipWood;
        case NodeKind::Stone: return materials.ChipStone;
        case NodeKind::Metal: return materials.ChipMetal;
        case NodeKind::Sulfur: return materials.ChipSulfur;
        default: return materials.ChipLeaf;
    }
}

}  // namespace

WorldDebris::WorldDebris(ViewContext& context)
    : Chips([&](const MeshPtr& mesh) { return context.NewRenderer("Debris", mesh, context.Materials.Lit); },
            Models::Chip(NodeKind::Stone), ChipCount),
      Blobs(context),
      _context(context) {
    const MaterialPtr& lit = context.Materials.Lit;
    for (const NodeKind kind : EnumValues<NodeKind>()) {
        _chipLooks[static_cast<std::size_t>(kind)] = {Models::Chip(kind), ChipMaterial(context.Materials, kind)};
    }
    // The vector does not grow after this loop, so the pointers that FreeFaller hands out stay
    // valid.
    for (int i = 0; i < FallerCount; ++i)
        _fallers.emplace_back(context.NewRenderer("Felled", Models::Node(NodeKind::Tree, 0), lit));
    // The mesh given here is a placeholder, since each flight sets its own.
    for (int i = 0; i < TokenCount; ++i) {
        _tokens.push_back(context.NewRenderer("Pickup", Models::Chip(NodeKind::Tree), lit));
        _tokens.back()->GetNode()->SetActive(false);
    }
}

void WorldDebris::FlyToPlayer(const ChipLook& look, Vector3 from) {
    Renderer& token = *_tokens[_tokenCursor];
    // With six tokens and flights of 0.45 seconds, a seventh call within that time takes over the
    // token that set off first.
    _tokenCursor = (_tokenCursor + 1) % _tokens.size();
    token.SetMesh(look.Shape);
    if (look.Surface) token.SetMaterial(look.Surface);

    Node* node = token.GetNode();
    // The drop of 0.35 is along the world's down, not the camera's. The goal is worked out once at
    // the start, from where the camera is then.
    const Vector3 to = _context.CameraPosition() + _context.Cam->GetNode()->Forward() * 0.3f + Vector3::Down * 0.35f;
    node->SetLocalScale(TokenScale);
    _context.Tweens.Play(Tweens::Kind::FlyTo, node, TokenSeconds, from, to, true);
    node->SetActive(true);  // Last, because ending an earlier flight hides the token.
}

Faller* WorldDebris::FreeFaller() {
    const auto free = std::ranges::find(_fallers, false, &Faller::Active);
    return free == _fallers.end() ? nullptr : &*free;
}

void WorldDebris::UpdateChipsAndBlobs(float dt) {
    Blobs.UpdateBlobs(dt);
    Chips.Update(dt, ChipGravity);
}

void WorldDebris::ShowLanding(const Faller& faller) {
    const Vector3 tip = faller.TipPosition();
    TreeLanded.Raise(faller.MidPosition());
    Blobs.Dust(tip, 4, 2.2f);
    Blobs.Dust((faller.BasePosition() + tip) / 2, 2, 1.6f);
    for (int leaf = 0; leaf < LandingLeaves; ++leaf) {
        // Leaves start half a metre above the tip and have their ground 0.3 below it. For a tip at
        // height 2 that is 2.5 and 1.7.
        Chips.Spawn(ChipOf(NodeKind::Bush), {.Start = tip + Vector3::Up * 0.5f,
                                             .Velocity = {Rand::Range(-2, 2), Rand::Range(1.5f, 3), Rand::Range(-2, 2)},
                                             .Scale = 1.5f,
                                             .Life = 1.4f,
                                             .Ground = tip.Y - 0.3f});
    }
    _context.ShakeCamera(tip, 0.8f, 18);
}

void WorldDebris::UpdateFallers(float dt) {
    for (Faller& faller : _fallers) {
        faller.Update(dt);
        // The flags are read straight after the trunk's own update, so that the dust and the
        // landing appear in the same frame as the change.
        if (faller.JustVanishing) {
            Blobs.Dust(faller.MidPosition(), 3, 1.4f);
            Blobs.Dust(Vector3::Lerp(faller.MidPosition(), faller.TipPosition(), 0.6f), 2, 1.2f);
        }
        if (faller.JustLanded) ShowLanding(faller);
    }
}

}  // namespace OstrelKethra::Client
