/*
 * Shows a smelter's state from its record, where Open means it runs and Lock holds the heat. Each
 * Update works out whether it runs, has finished or has just broken open, then drives the gauge,
 * the light and the smoke from that. Breaking open is found by comparing Lock with the value kept
 * from the update before, so that value is replaced only after the comparison. Gauge and light are
 * set at any distance; smoke only near the eye.
 */
#include "worldview/structures/deployables/SmelterView.h"

#include <array>

#include "meshes/props/PropMaterials.h"
#include "platform/math/Rand.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/scene/Time.h"
#include "shared/core/SmelterRules.h"
#include "worldview/structures/StructureMaterials.h"
#include "worldview/structures/deployables/ChimneySmoke.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::array SmelterStacks{Vector3{0.92f, 2.58f, 0.0f}, Vector3{-0.12f, 2.58f, 0.25f}};
constexpr Vector3 SmelterMouth{0.0f, 0.85f, 1.17f};
constexpr Vector3 SmelterGauge{0.0f, 1.55f, 0.86f};
constexpr float GaugeLength = 1.6f;
constexpr float EmptyGauge = 0.005f;
constexpr Color ColdFill{0.25f, 0.55f, 1.0f}, HotFill{0.9f, 0.95f, 1.0f};
constexpr Color ColdGlow{0.3f, 0.55f, 1.0f}, HotGlow{0.85f, 0.92f, 1.0f};

constexpr std::uint8_t FullHeat = 100;
constexpr float FlashIntensity = 6.0f;
constexpr float FlashSeconds = 1.2f;
constexpr float SmokeDistance = 160.0f;
constexpr int BurstPuffs = 16;
constexpr Color BurstColor{0.42f, 0.45f, 0.52f, 0.7f};

const PropertyId BaseColorId = "_BaseColor";
const PropertyId EmissionColorId = "_EmissionColor";

Node* AddBar(std::string name, Node* parent, const MaterialPtr& material) {
    Node* bar = Node::Create(std::move(name), parent, SmelterGauge, {}, {1.68f, 0.14f, 0.05f});
    bar->AddComponent<MeshRenderer>(Primitives::Cube(), material)->Shadows = ShadowMode::Off;
    return bar;
}

}  // namespace

// Starting _lastHeat from the record keeps a smelter that had already finished from bursting when
// its view is made.
SmelterView::SmelterView(StructVis& vis, const StructureMaterials& materials)
    : _smelter(vis.Piece),
      _root(vis.Holder()),
      _glow(Node::Create("SmelterGlow", _root, SmelterMouth)->AddComponent<Light>()),
      _fillMaterial(materials.LockMaterial({0.3f, 0.65f, 1.0f})),
      _lastHeat(vis.Piece->Lock) {
    _glow->Tint = {0.35f, 0.6f, 1.0f};
    _glow->Range = 9.0f;
    _glow->Intensity = 0.0f;
    AddBar("HeatGauge", _root, materials.LockMaterial({0.05f, 0.05f, 0.06f}));
    _fill = AddBar("HeatFill", _root, _fillMaterial);
    SetGauge(0.0f);
}

void SmelterView::Update(float dt, Vector3 eye, ChimneySmoke& smoke) {
    const float heat = SmelterRules::Heat01(*_smelter);
    const bool running = _smelter->Open;
    const bool finished = !running && _smelter->Lock == FullHeat;
    const bool brokeOpen = finished && _lastHeat != FullHeat;
    _lastHeat = _smelter->Lock;
    if (brokeOpen) _burstAt = Time::Now();

    SetGauge(running || finished ? heat : 0.0f);
    SetGlow(heat);
    // No puffs are owed while the eye is far away, so coming back brings no backlog. A burst out
    // here is lost, though its flash has already started.
    if (Vector3::Distance(_root->Position(), eye) > SmokeDistance) return;
    if (running) SmokeFromStacks(dt, heat, smoke);
    if (brokeOpen) Burst(smoke);
}

void SmelterView::SetGauge(float level) {
    const float width = Max(GaugeLength * level, 0.001f);
    // A cube scales about its centre, so half the missing length is taken off its position to hold
    // the left end still: at level 0.5 the width is 0.8 and the shift -0.4, which leaves that end
    // at -0.8.
    _fill->SetLocalPosition(SmelterGauge + Vector3((width - GaugeLength) / 2.0f, 0.0f, 0.02f));
    _fill->SetLocalScale({width, 0.09f, 0.04f});
    _fill->SetActive(level > EmptyGauge);
    const Color color = Color::Lerp(ColdFill, HotFill, Square(level));
    SetIfPresent(*_fillMaterial, BaseColorId, color);
    SetIfPresent(*_fillMaterial, EmissionColorId, color * (1.6f + 1.4f * level));
}

void SmelterView::SetGlow(float heat) {
    const float time = Time::Now();
    // Swings between 0.70 and 1.00. The Id shifts the slower wave, so that neighbouring smelters
    // do not flicker in step.
    const float flicker =
        0.85f + 0.1f * std::sin(11.3f * time + static_cast<float>(_smelter->Id)) + 0.05f * std::sin(27.1f * time);
    const float flash = Lerp(FlashIntensity, 0.0f, (time - _burstAt) / FlashSeconds);
    _glow->Intensity = _smelter->Open ? flicker * (1.2f + 3.2f * heat) : flash;
    _glow->Tint = Color::Lerp(ColdGlow, HotGlow, Square(heat));
}

void SmelterView::SmokeFromStacks(float dt, float heat, ChimneySmoke& smoke) {
    const float grey = 0.55f - 0.19f * heat;
    // The fraction of a puff is carried over: at heat 0.5 the rate is 7.5 a second, so at 60
    // frames a second each adds 0.125 and every eighth spawns one.
    for (_puffsOwed += (3.0f + 9.0f * heat) * dt; _puffsOwed >= 1.0f; _puffsOwed -= 1.0f) {
        smoke.Spawn(_root->TransformPoint(SmelterStacks[Rand::Int(0, std::ssize(SmelterStacks))]),
                    Vector3::Up * Rand::Range(1.4f, 2.6f) + Rand::InsideUnitSphere() * 0.3f,
                    {grey, grey, 1.05f * grey, 0.22f + 0.18f * heat}, Rand::Range(0.3f, 0.5f), Rand::Range(3.0f, 4.5f));
    }
}

void SmelterView::Burst(ChimneySmoke& smoke) const {
    for (int i = 0; i < BurstPuffs; ++i) {
        smoke.Spawn(_root->TransformPoint(SmelterMouth) + Rand::InsideUnitSphere() * 0.4f,
                    _root->Forward() * Rand::Range(1.5f, 3.5f) + Rand::InsideUnitSphere() * 1.2f + Vector3::Up,
                    BurstColor, Rand::Range(0.4f, 0.8f), Rand::Range(1.6f, 2.6f));
    }
}

}  // namespace OstrelKethra::Client
