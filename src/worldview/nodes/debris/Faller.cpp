/*
 * Plays one felled tree at a time on a renderer that is reused. Begin chooses what to show and
 * Start resets the motion; Update then runs Fall until the tree lies still, and Rest until it has
 * shrunk away. The value of _rest picks the phase. BasePosition, MidPosition and TipPosition
 * follow from the tilt alone, so the standing rotation should keep the trunk upright.
 */
#include "worldview/nodes/debris/Faller.h"

#include <cmath>

#include "meshes/motion/Ease.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

// Degrees and seconds.
constexpr float StartAngle = 2;
constexpr float StartSpeed = 8;
constexpr float LyingAngle = 86;
constexpr float SteadyPush = 4;
constexpr float StillSpeed = 6;

constexpr float ToppleGravity = 14.7f;  // One and a half g, as for a rod that pivots on its end.
constexpr float ShortestTree = 2;
constexpr float FirstBounce = -0.22f;
constexpr float LaterBounce = -0.1f;
constexpr int MostBounces = 2;
// Just above zero, which is enough to switch Update from Fall to Rest.
constexpr float JustAtRest = 0.0001f;
constexpr float LieSeconds = 1;
constexpr float ShrinkSeconds = 0.75f;

}  // namespace

Faller::Faller(Renderer* body) : _body(body) {
    body->GetNode()->SetActive(false);
}

void Faller::Begin(const MeshPtr& mesh, const Felling& felling) {
    _body->SetMesh(mesh);
    Start(nullptr, felling);
}

void Faller::Begin(const Node& model, const ModelFit& fit, const Felling& felling) {
    // One copy is kept for each template, as a child of the body's node, so it moves and shrinks
    // with it.
    Handle<Node>& copy = _models[&model];
    if (!copy) copy = model.Clone(_body->GetNode());
    copy->SetLocalPose(fit.Offset, Quaternion::Identity);
    copy->SetLocalScale(fit.Scale);
    Start(copy, felling);
}

void Faller::Start(Node* shown, const Felling& felling) {
    if (_shown) _shown->SetActive(false);
    _shown = shown;
    if (shown) shown->SetActive(true);
    // Only the renderer is switched off; the node must stay active for the copy beneath it.
    _body->SetEnabled(!shown);

    const Vector3 away = felling.Away.Flat();
    _felling = felling;
    // Turning about this axis tips the trunk towards `away`. A direction with almost no level part
    // cannot be normalized, so Forward stands in.
    _axis = Vector3::Cross(Vector3::Up, away.LengthSq() < 0.001f ? Vector3::Forward : away.Normalized());
    _angle = StartAngle;
    _vel = StartSpeed;
    _rest = 0;
    _bounces = 0;
    _active = true;

    Node& node = *_body->GetNode();
    node.SetPose(felling.Base, felling.Rotation);
    node.SetLocalScale(1);
    node.SetActive(true);
}

void Faller::Fall(float dt) {
    // At height 6 the pull is about 4.9 degrees a second squared at the start and 140 near the
    // ground, so the steady push matters mostly early on.
    _vel += (ToppleGravity / Max(_felling.Height, ShortestTree) * SinDeg(_angle) * RadToDeg + SteadyPush) * dt;
    _angle += _vel * dt;
    if (_angle < LyingAngle) return;

    _angle = LyingAngle;
    JustLanded = ++_bounces == 1;
    // Landing at 100 degrees a second throws the tree back at 22. It comes down again at about
    // that speed, keeps 2.2, and is still.
    _vel *= JustLanded ? FirstBounce : LaterBounce;
    if (std::abs(_vel) < StillSpeed || _bounces > MostBounces) _rest = JustAtRest;
}

void Faller::Rest(float dt) {
    JustVanishing = _rest <= LieSeconds && _rest + dt > LieSeconds;
    _rest += dt;
    if (_rest <= LieSeconds) return;

    // It shrinks towards its middle.
    const float size = 1 - Ease::InCubic(Clamp01((_rest - LieSeconds) / ShrinkSeconds));
    Node& node = *_body->GetNode();
    node.SetLocalScale(size);
    // The node's origin is the foot, so it moves up the trunk as the size drops: at height 6 and
    // half size it sits 1.5 below the middle.
    node.SetPosition(MidPosition() - node.Up() * (size * _felling.Height / 2));
    _active = size > 0;
    node.SetActive(_active);
}

void Faller::Update(float dt) {
    JustLanded = JustVanishing = false;
    if (!_active) return;
    if (_rest <= 0) {
        Fall(dt);
    } else {
        Rest(dt);
    }
    _body->GetNode()->SetRotation(Tilt() * _felling.Rotation);
}

}  // namespace OstrelKethra::Client
