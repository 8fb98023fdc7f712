/*
 * Gives each oven a fire node with a light and, where needed, a flame mesh. Fit makes it hidden,
 * ShowLitState switches it with the record's Open flag, and Update flickers the lit ones and lets
 * furnaces smoke.
 */
#include "worldview/structures/deployables/OvenFires.h"

#include "meshes/Models.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/props/PropModels.h"
#include "platform/math/Rand.h"
#include "platform/render/Light.h"
#include "platform/scene/Time.h"
#include "shared/core/Crafting.h"
#include "worldview/structures/deployables/ChimneySmoke.h"

namespace OstrelKethra::Client {
namespace {

struct Hearth {
    // Relative to the piece's root; LightOffset is relative to this position in turn.
    Vector3 Position;
    std::optional<Vector3> FlameScale;  // None where the model shows its own fire.
    Vector3 LightOffset;
    float LightRange;
};

constexpr Hearth Campfire{{0.0f, 0.1f, 0.0f}, Vector3::One, {0.0f, 0.5f, 0.0f}, 8.0f};
// The flame sits in the fire door, lighting the floor in front of it.
constexpr Hearth PlainFurnace{{0.0f, 0.2f, 0.45f}, Vector3{0.6f, 0.4f, 0.25f}, {0.0f, 0.1f, 0.3f}, 6.0f};
constexpr Hearth ModelFurnace{{0.0f, 0.2f, 0.49f}, std::nullopt, {}, 6.0f};

constexpr Color FireColor{1.0f, 0.55f, 0.22f};
constexpr float FireIntensity = 2.2f;
constexpr int EmberSlot = 2;

constexpr Vector3 FurnaceChimney{0.0f, 1.5f, -0.05f};
constexpr float SmokeDistance = 70.0f;
constexpr float PuffsPerSecond = 5.0f;
constexpr Color SmokeColor{0.32f, 0.31f, 0.30f, 0.35f};

}  // namespace

// The fire hangs from the root and not from the models, so building the piece again does not
// remove it. The old one is destroyed here, even if the new kind is no oven.
void OvenFires::Fit(StructVis& vis) {
    if (auto old = _fires.extract(vis.Piece->Id)) old.mapped().Flames.DestroyAndReset();
    if (!Crafting::IsOven(vis.Kind)) return;

    const bool furnace = vis.Kind == StructureKind::Furnace;
    // Ovens other than the furnace share the campfire's hearth. A furnace with models gets the
    // light but no flame mesh.
    const Hearth& hearth = !furnace ? Campfire : vis.Models ? ModelFurnace : PlainFurnace;
    Node* flames = Node::Create("Fire", vis.Root, hearth.Position);
    flames->SetActive(false);
    if (hearth.FlameScale && _art && _art->Fire) {
        MeshRenderer* flame = MeshRenderer::Create("Flame", flames, Models::Flame(), _art->Fire);
        flame->SetShadows(false, false);
        flame->GetNode()->SetLocalScale(*hearth.FlameScale);
    }
    Light* glow = Node::Create("Light", flames, hearth.LightOffset)->AddComponent<Light>();
    glow->Tint = FireColor;
    glow->Range = hearth.LightRange;
    glow->Intensity = FireIntensity;
    _fires[vis.Piece->Id] = {.Flames = flames, .Glow = glow, .Oven = vis.Root, .HasChimney = furnace};
}

// Called each time the piece is placed, so it returns early unless the state has changed.
void OvenFires::ShowLitState(const StructVis& vis) {
    const auto found = _fires.find(vis.Piece->Id);
    const bool lit = vis.Piece->Open;
    if (found == _fires.end() || found->second.Lit == lit) return;

    found->second.Lit = lit;
    found->second.Flames->SetActive(lit);
    if (vis.Models) PropModels::SetLit(vis.Models, lit, _art);
    // Concerns the plain mesh only, as Body is off when there are models. The size is tested
    // because a mesh may have fewer than three materials.
    if (_art && vis.Body->Enabled() && vis.Body->Materials().size() > EmberSlot)
        vis.Body->SetMaterial(lit ? _art->Ember : _art->Soot, EmberSlot);
}

void OvenFires::Update(float dt, Vector3 eye, ChimneySmoke& smoke) {
    for (const auto& [id, fire] : _fires) {
        if (!fire.Lit) continue;
        fire.Flicker(Time::Now());
        if (!fire.HasChimney) continue;
        const Vector3 chimney = fire.Oven->TransformPoint(FurnaceChimney);
        // A chance per frame that grows with dt: at 0.02 seconds it is 10 percent, about five
        // puffs a second on average. Chimneys beyond 70 from the eye give none.
        if (Vector3::Distance(chimney, eye) > SmokeDistance || !Rand::Chance(PuffsPerSecond * dt)) continue;
        smoke.Spawn(chimney, Vector3::Up * Rand::Range(0.6f, 1.1f) + Rand::InsideUnitSphere() * 0.15f, SmokeColor,
                    Rand::Range(0.18f, 0.3f), Rand::Range(2.2f, 3.2f));
    }
}

void OvenFires::Fire::Flicker(float time) const {
    // Shifts the first wave by the oven's own id, so that neighbouring fires do not flicker in
    // step.
    const auto ownPhase = static_cast<float>(Oven->InstanceId() % 1024);
    // Three waves of unrelated speeds hide the repetition. Strength stays within 0.59 and 1.05,
    // which keeps the intensity between about 1.3 and 2.3 and the height between about 0.95 and
    // 1.18.
    const float strength = 0.82f + 0.1f * std::sin(13.1f * time + ownPhase) + 0.08f * std::sin(23.7f * time) +
                           0.05f * std::sin(5.3f * time);
    Glow->Intensity = FireIntensity * strength;
    Flames->SetLocalScale({1.0f, 0.3f * Square(strength) + 0.85f, 1.0f});
}

}  // namespace OstrelKethra::Client
