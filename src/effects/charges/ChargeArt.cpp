/*
 * Supplies the models of the placeable charges and sets them up in a scene. Spawn fetches the
 * shared model through Get, which makes it on first use, and adds a body and a small light under a
 * new root. Meshes and materials are shared by all charges of a kind, so a single charge should be
 * changed through its own nodes and renderers.
 */
#include "effects/charges/ChargeArt.h"

#include <optional>

#include <fmt/format.h>

#include "effects/charges/ChargeModels.h"
#include "meshes/builders/MeshBuilder.h"
#include "meshes/props/PropMaterials.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "shared/combat/Explosives.h"

namespace OstrelKethra::Client::ChargeArt {
namespace {

Model MakeBlastCharge(const Material& lit) {
    // The imported model is preferred; the one built in code stands in when the import yields
    // nothing.
    std::optional<Model> imported = ChargeModels::ImportBlastCharge(lit);
    return imported ? std::move(*imported) : ChargeModels::BuildBlastCharge(lit);
}

MaterialPtr MakeLedMaterial(bool on, const Material& lit) {
    const MaterialPtr material = lit.Clone(on ? "charge led on" : "charge led off");
    Plain(*material, on ? Color(1.0f, 0.12f, 0.06f) : Color(0.35f, 0.03f, 0.02f), on ? 0.9f : 0.8f);
    // Has to follow Plain, which sets the emission to black.
    if (on) material->SetColor("_EmissionColor", {9.0f, 0.72f, 0.27f, 9.0f});
    return material;
}

// Each kind is made once, by the first who shows it.
std::optional<Model>& Made(ItemId item) {
    static std::optional<Model> blastCharge, satchel;
    // Everything but the blast charge falls into the satchel's slot, so ask Has first: Get would
    // return a satchel for an unrelated item.
    return item == ItemId::BlastCharge ? blastCharge : satchel;
}

}  // namespace

bool Has(ItemId item) {
    return Explosives::Is(item);
}

const Model& Get(ItemId item, const MaterialPtr& lit) {
    std::optional<Model>& made = Made(item);
    // The material counts only in the call that makes the model; later calls get the same model
    // whatever they pass. The reference stays valid, as the slot is static and is not emptied.
    if (!made) made = item == ItemId::BlastCharge ? MakeBlastCharge(*lit) : ChargeModels::BuildSatchel(*lit);
    return *made;
}

MeshPtr BodyMesh(ItemId item) {
    // Only looks and never builds, so the result is null until Get or Spawn has been called for
    // this item.
    const std::optional<Model>& made = Made(item);
    return made ? made->Mesh : nullptr;
}

Spawned Spawn(ItemId item, Node* parent, const MaterialPtr& lit, bool shadows, bool centred) {
    const Model& model = Get(item, lit);
    // Moves the model down by half its height, so one 0.2 tall drops by 0.1. Body and light take
    // the same offset and stay together.
    const Vector3 offset = centred ? Vector3::Down * (model.Size.Y * 0.5f) : Vector3::Zero;
    Node* root = Node::Create(fmt::format("Charge {}", NameOf(item)), parent);

    Node::Create("Body", root, offset + model.ToModel.Position(), model.ToModel.Rotation(), model.ToModel.LossyScale())
        ->AddComponent<MeshRenderer>(model.Mesh, model.Mats)
        ->SetShadows(shadows, true);

    const float ledSize = item == ItemId::BlastCharge ? 0.009f : 0.011f;
    // Every light starts dark. The caller gets its renderer back and can switch it with the other
    // LedMaterial.
    Renderer* led = Node::Create("Led", root, offset + model.Led, {}, Vector3::Uniform(ledSize))
                        ->AddComponent<MeshRenderer>(LedMesh(), LedMaterial(false, lit));
    led->Shadows = ShadowMode::Off;
    return {root, led};
}

const MeshPtr& LedMesh() {
    // About one unit wide, so the scale given in Spawn is roughly the width of the light.
    static const MeshPtr mesh = BuildMesh("charge led", [](MeshBuilder& shape) {
        shape.Cylinder({}, 0.5f, 0.5f, 0.5f, 10, Color::White);
        shape.Box({0, 0.5f, 0}, {0.75f, 0.35f, 0.75f}, Color::White);
    });
    return mesh;
}

const MaterialPtr& LedMaterial(bool on, const MaterialPtr& lit) {
    // Both are made at the first call, whichever is asked for, from the material passed then.
    static const MaterialPtr dark = MakeLedMaterial(false, *lit);
    static const MaterialPtr bright = MakeLedMaterial(true, *lit);
    return on ? bright : dark;
}

void Plain(Material& material, Color color, float smoothness) {
    material.SetColor("_BaseColor", color);
    // A cloned material brings its maps along, and they would show through the plain colour.
    for (const char* map : {"_BaseMap", "_MaskMap", "_BumpMap"}) material.SetTexture(map, nullptr);
    for (const char* amount : {"_BumpScale", "_VertexColor", "_Metallic"}) material.SetFloat(amount, 0.0f);
    material.SetFloat("_Smoothness", smoothness);
    material.SetColor("_EmissionColor", Color::Black);
    WithoutLandscapeLooks(material);
}

}  // namespace OstrelKethra::Client::ChargeArt
