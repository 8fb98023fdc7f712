/*
 * Keeps a fixed ring of renderers that are made once and reused, so throwing a chip creates no
 * nodes. Spawn takes the next piece in turn, even if it is still flying, and Update moves the
 * active ones until their life runs out. The size must be at least 1, because the cursor wraps by
 * it.
 */
#include "worldview/nodes/debris/DebrisPool.h"

#include "meshes/motion/Ease.h"
#include "platform/math/Rand.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

constexpr Vector3 FastestSpin{540, 540, 200};
constexpr Vector3 Bounce{0.5f, -0.3f, 0.5f};  // What a landing leaves of the velocity.
constexpr float ShrinkingShare = 0.35f;       // Of a chip's life, at its end.

}  // namespace

DebrisPool::DebrisPool(const Factory& makePiece, const MeshPtr& placeholder, int size) {
    for (int i = 0; i < size; ++i) {
        _pieces.push_back({makePiece(placeholder)});
        _pieces.back().Body->GetNode()->SetActive(false);
    }
}

void DebrisPool::Spawn(const ChipLook& look, const ChipThrow& chip) {
    Piece& piece = _pieces[_cursor];
    _cursor = (_cursor + 1) % _pieces.size();
    const Vector3 spin = Vector3::Scale({Rand::Signed(), Rand::Signed(), Rand::Signed()}, FastestSpin);
    // The body is carried over, and everything else of the last flight is overwritten.
    piece = {piece.Body, chip.Velocity, spin, chip.Life, chip.Life, chip.Scale, chip.Ground, true};

    piece.Body->SetMesh(look.Shape);
    if (look.Surface) piece.Body->SetMaterial(look.Surface);
    Node& node = *piece.Body->GetNode();
    node.SetPose(chip.Start, Rand::Rotation());
    node.SetLocalScale(chip.Scale);
    node.SetActive(true);
}

void DebrisPool::Piece::Fly(float dt, float gravity) {
    Node& node = *Body->GetNode();
    Vel.Y += gravity * dt;
    Vector3 position = node.Position() + Vel * dt;
    if (position.Y < Ground) {
        position.Y = Ground;
        // A chip that falls at 10 bounces up at 3 and keeps half of its sideways speed.
        Vel = Vector3::Scale(Vel, Bounce);
        Spin /= 2;
    }
    // Normalizing keeps rounding errors from building up over many small turns.
    node.SetPose(position, (node.Rotation() * Quaternion::Euler(Spin * dt)).Normalized());
    // The ratio stays at 1 until 35% of the life is left: a chip that lives 2 s shrinks in its
    // last 0.7 s.
    node.SetLocalScale(Scale * Ease::OutQuad(Min(Life / FullLife / ShrinkingShare, 1.0f)));
}

void DebrisPool::Update(float dt, float gravity) {
    for (Piece& piece : _pieces) {
        if (!piece.Active) continue;
        piece.Life -= dt;
        piece.Active = piece.Life > 0;
        piece.Body->GetNode()->SetActive(piece.Active);
        if (piece.Active) piece.Fly(dt, gravity);
    }
}

}  // namespace OstrelKethra::Client
