/*
 * Keeps a fixed set of sphere nodes and reuses them in a ring, so spawning creates no nodes or
 * materials. Spawn places a puff and starts its life; Update then moves it, restyles it through
 * Show and hides it when its life has run out.
 */
#include "effects/Puffs.h"

#include "meshes/builders/VMesh.h"
#include "platform/math/Rand.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Drag = 1.8f;       // Per second.
constexpr float Buoyancy = 0.35f;  // m/s².
constexpr float Growth = 2.2f;     // Diameters gained over the life.

const PropertyId ColorId = "_Color";

}  // namespace

Puffs::Puffs(Node* parent, const MaterialPtr& material, int count) : _pool(static_cast<std::size_t>(count)) {
    // One mesh of diameter 1 serves all puffs, so a node's scale is its puff's diameter.
    const MeshPtr sphere = VMesh().Ellipsoid({}, Vector3::Uniform(0.5f), 7, 12).ToMesh("puff");
    for (Puff& puff : _pool) {
        puff.Look = material->Clone();
        MeshRenderer* renderer = MeshRenderer::Create("Puff", parent, sphere, puff.Look);
        renderer->SetShadows(false, false);
        puff.Body = renderer->GetNode();
        puff.Body->SetActive(false);
    }
}

void Puffs::Spawn(Vector3 at, Vector3 velocity, Color color, float size, float life) {
    // The pool must hold at least one puff, for the index here and the remainder below.
    Puff& puff = _pool[_cursor];
    _cursor = (_cursor + 1) % _pool.size();
    puff.Start(at, velocity, color, size, life);
    puff.Body->SetRotation(Rand::Rotation());
}

void Puffs::Update(float dt) {
    // Exponential decay makes the drag independent of the frame rate. Against the buoyancy it
    // settles at a rise of 0.35 / 1.8, about 0.19 m/s.
    const float kept = std::exp(-Drag * dt);
    for (Puff& puff : _pool) {
        if (puff.Life <= 0.0f) continue;
        puff.Life -= dt;
        if (puff.Life <= 0.0f) {
            puff.Body->SetActive(false);
            continue;
        }
        puff.Velocity = puff.Velocity * kept + Vector3::Up * (Buoyancy * dt);
        puff.Body->Translate(puff.Velocity * dt);
        puff.Show();
    }
}

void Puffs::Warm(Vector3 at) {
    // So short a life ends at the next Update of a millisecond or more. The cursor stays where it
    // is.
    for (Puff& puff : _pool) puff.Start(at, {}, Color::Clear, 0.01f, 0.001f);
}

void Puffs::Puff::Start(Vector3 at, Vector3 velocity, Color color, float size, float life) {
    Velocity = velocity;
    Tint = color;
    Size = size;
    Life = FullLife = life;
    Look->SetColor(ColorId, color);
    Body->SetPosition(at);
    Body->SetLocalScale(size);
    Body->SetActive(life > 0.0f);
}

// Swells steadily; thickens over the first tenth of its life, and thins from then on.
void Puffs::Puff::Show() {
    const float left = Life / FullLife;
    const float spent = 1.0f - left;
    Body->SetLocalScale(Size * (1.0f + Growth * spent));
    // Starts at 0.2 of the tint's alpha, reaches 0.9 when a tenth is spent, and is at 0.5 halfway,
    // when the diameter is 2.1 times the first.
    Look->SetColor(ColorId, Tint.ScaledAlpha(left * Min(1.0f, 8.0f * spent + 0.2f)));
}

}  // namespace OstrelKethra::Client
