/*
 * Builds a turret as a Rig: a clone of the imported model if it loads and has both joints,
 * otherwise a placeholder made from the TurretShapes meshes. Both paths fill in the joints, the
 * muzzle and the lamp, so Rig::Apply and Rig::SetLamp need not know which one was taken. Lamp
 * materials and the imported turret's own material are cached here and shared between turrets, so
 * a change to one shows on the others too.
 */
#include "meshes/props/TurretModel.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>

#include "base/Log.h"
#include "meshes/props/PropMaterials.h"
#include "meshes/props/TurretShapes.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client::TurretModel {
namespace {

constexpr std::string_view Resource = "RealWeapons/real_Turret";
constexpr TextureSetLook ImportedLook{.VertexColor = 1, .Metallic = 0.3f, .Smoothness = 0.4f};
constexpr Color LampColors[LampColorCount] = {
    {0.08f, 0.08f, 0.08f}, {0.25f, 1, 0.35f}, {1, 0.15f, 0.1f}, {1, 0.65f, 0.1f}};
constexpr float LampGlow = 2.5f;
constexpr float MinPartScale = 0.0001f;

std::array<MaterialPtr, LampColorCount> LampMats;
MaterialPtr RealMat;
WeaponMaterialLookup FindWeaponMaterial = nullptr;

MaterialPtr MakeLampMaterial(const Material& lit, int state) {
    MaterialPtr material = lit.Clone(fmt::format("Turret lamp {}", state));
    SetIfPresent(*material, "_VertexColor", 0.0f);
    SetIfPresent(*material, "_BaseColor", LampColors[state]);
    // The off state gets no emission. LampTarget, for example, emits {1, 0.15, 0.1} * 2.5 = {2.5,
    // 0.375, 0.25}.
    if (state != LampOff && material->HasProperty("_EmissionColor")) {
        material->EnableKeyword("_EMISSION");
        material->SetColor("_EmissionColor", LampColors[state] * LampGlow);
    }
    return material;
}

// Goes by the imported name: the turret's own texture set, or else the weapon lookup. When the
// chosen source gives nothing the imported material stays, and an empty slot gets `lit`.
MaterialPtr MaterialFor(const MaterialPtr& imported, const MaterialPtr& lit, bool highQuality) {
    if (!imported) return lit;
    MaterialPtr own;
    if (imported->Name.starts_with("real_Turret")) {
        // If the texture set did not load, RealMat stays null and the next matching slot tries
        // again.
        if (!RealMat)
            RealMat = MaterialFromTextureSet(*lit, "real_Turret", "RealWeapons/Tex/real_Turret", ImportedLook);
        own = RealMat;
    } else if (FindWeaponMaterial) {
        own = FindWeaponMaterial(imported->Name, lit, highQuality);
    }
    return own ? own : imported;
}

MeshRenderer* Part(Node* parent, std::string name, MeshPtr mesh, const MaterialPtr& material, bool shadows,
                   Vector3 position = {}) {
    MeshRenderer* renderer = MeshRenderer::Create(std::move(name), parent, std::move(mesh), material);
    renderer->SetShadows(shadows, shadows);
    renderer->GetNode()->SetLocalPosition(position);
    return renderer;
}

Node* AddLamp(Rig& rig, const MaterialPtr& lit) {
    for (int state = 0; state < LampColorCount; ++state)
        if (!LampMats[state] && lit) LampMats[state] = MakeLampMaterial(*lit, state);
    rig.LampMats = LampMats;
    rig.Lamp = Part(rig.Pitch, "Lamp", LampMesh(), LampMats[LampOff], false);
    return rig.Lamp->GetNode();
}

// The lamp keeps its place and size however the template's parts are turned and scaled.
void AddLampToImported(Rig& rig, const MaterialPtr& lit) {
    Node* lamp = AddLamp(rig, lit);
    // Placed in world space along the root's axes, because the pitch part may have a rotation of
    // its own.
    lamp->SetPose(rig.Pitch->Position() + rig.Root->Up() * 0.11f - rig.Root->Forward() * 0.12f, rig.Root->Rotation());
    // Cancels the scale inherited from the pitch part: at a scale of 2 the lamp gets 0.5. A
    // component of 0 is raised to 0.0001 to avoid dividing by zero.
    const Vector3 scale = Vector3::Max(rig.Pitch->LossyScale().Abs(), Vector3::Uniform(MinPartScale));
    lamp->SetLocalScale({1 / scale.X, 1 / scale.Y, 1 / scale.Z});
}

// Must run before the rig is first aimed, as Apply turns the parts from these poses. The axes are
// stored in the frame of each part's parent because that is where local rotations act.
void RememberRestPose(Rig& rig) {
    rig.YawRest = rig.Yaw->LocalRotation();
    rig.PitchRest = rig.Pitch->LocalRotation();
    rig.PitchRestPos = rig.Pitch->LocalPosition();
    rig.YawAxis = rig.Yaw->Parent()->InverseTransformDirection(rig.Root->Up()).Normalized();
    rig.PitchAxis = rig.Pitch->Parent()->InverseTransformDirection(rig.Root->Right()).Normalized();
}

std::optional<Rig> BuildReal(const Node& model, Node* parent, const MaterialPtr& lit, bool highQuality, bool shadows) {
    Rig rig;
    rig.Real = true;
    rig.Root = model.Clone(parent);
    rig.Root->SetName("Turret model");
    rig.Root->SetLocalPose({}, Quaternion::Identity);
    rig.Yaw = rig.Root->FindDeep("Part_Yaw");
    rig.Pitch = rig.Root->FindDeep("Part_Pitch");
    rig.Muzzle = rig.Root->FindDeep("Part_Muzzle");
    if (!rig.Yaw || !rig.Pitch) {
        Log::Warning("TurretModel: {} has no Part_Yaw / Part_Pitch (the placeholder is used)", Resource);
        // Removes the clone before the placeholder is built, so the parent does not end up with
        // two turrets.
        rig.Root->DestroyNow();
        return std::nullopt;
    }

    // Runs before the lamp is added, so the lamp keeps its own material and its shadows stay off.
    rig.Root->ForEachComponent<Renderer>([&](Renderer& renderer) {
        ReplaceMaterials(renderer,
                         [&](const MaterialPtr& imported) { return MaterialFor(imported, lit, highQuality); });
        renderer.SetShadows(shadows, shadows);
    });
    RememberRestPose(rig);
    if (!rig.Muzzle) {
        rig.Muzzle = Node::Create("Part_Muzzle", rig.Pitch);
        rig.Muzzle->SetPosition(rig.Pitch->Position() + rig.Root->Forward() * MuzzleReach);
    }
    AddLampToImported(rig, lit);
    return rig;
}

Rig BuildPlaceholder(Node* parent, const MaterialPtr& lit, bool shadows) {
    Rig rig;
    // The pitch joint hangs below the yaw joint: 0.578 - 0.84 = -0.262.
    rig.PitchRestPos = {0, PitchY - YawY, 0};
    rig.Root = Node::Create("Turret model", parent);
    Part(rig.Root, "Part_Base", BaseMesh(), lit, shadows);
    rig.Yaw = Part(rig.Root, "Part_Yaw", HeadMesh(), lit, shadows, {0, YawY, 0})->GetNode();
    rig.Pitch = Part(rig.Yaw, "Part_Pitch", GunPartMesh(), lit, shadows, rig.PitchRestPos)->GetNode();
    rig.Muzzle = Node::Create("Part_Muzzle", rig.Pitch, {0, 0.01f, MuzzleReach});
    AddLamp(rig, lit)->SetLocalPosition({0, 0.1f, -0.12f});
    return rig;
}

}  // namespace

Rig Build(Node* parent, const MaterialPtr& lit, bool highQuality, bool shadows) {
    const Node* model = Resources::LoadModel(Resource);
    const std::optional<Rig> imported = model ? BuildReal(*model, parent, lit, highQuality, shadows) : std::nullopt;
    return imported ? *imported : BuildPlaceholder(parent, lit, shadows);
}

// Affects turrets built afterwards; those already standing keep their materials. Null turns the
// lookup off.
void SetWeaponMaterialLookup(WeaponMaterialLookup lookup) {
    FindWeaponMaterial = lookup;
}

}  // namespace OstrelKethra::Client::TurretModel
