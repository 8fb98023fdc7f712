/*
 * Turns the device's tier into a ViewQuality, then makes from it and the art library what the
 * parts of the world view share: materials, camera and weapon effects. Wherever the art is absent,
 * a plain material or a bare camera node takes its place, so the rest works without art. The
 * ViewContext constructor runs these makers in the order of its members, each using the results
 * before it. Its methods then create renderers under the root and scale camera shakes by distance.
 */
#include "worldview/ViewContext.h"

#include "effects/WeaponFx.h"
#include "meshes/art/ArtLibrary.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "settings/CullLayers.h"
#include "settings/MobileQuality.h"
#include "settings/Settings.h"
#include "worldview/camera/WorldCamera.h"

namespace OstrelKethra::Client {
namespace {

constexpr ViewQuality HighQuality{.High = true, .NodeDrawDistance = 320.0f, .FogDistance = 650.0f};
constexpr float WeakDeviceNodeDistance = 110.0f;
constexpr float NearPlane = 0.1f;
constexpr float HighFarPlane = 700.0f;
constexpr float LowFarPlane = 320.0f;
constexpr Color PlainSeaColor{0.16f, 0.38f, 0.5f, 0.82f};
constexpr Color SulfurColor{0.8f, 0.68f, 0.18f};

// A clone, so that what this world sets on it leaves the art library's material as it was.
MaterialPtr CopyOrTransparent(const MaterialPtr& source) {
    return source ? source->Clone() : Material::Create("OstrelTransparent");
}

Camera* CreateCamera(Node* root, const ArtLibrary* art, const ViewQuality& quality) {
    const bool highQuality = quality.High;
    Node* node = art && art->CameraRig ? art->CameraRig->Clone(root) : Node::Create("Camera", root);
    node->SetName("Camera");
    Camera* camera = node->GetOrAddComponent<Camera>();
    camera->FieldOfView = WorldCamera::FieldOfView;
    camera->NearPlane = NearPlane;
    camera->FarPlane = highQuality ? HighFarPlane : LowFarPlane;
    camera->AllowHdr = highQuality;
    CullLayers::Apply(*camera, Settings::IsMobile());
    // The other tiers set no distance here for small details; the low tier cuts them where its
    // nodes end, at 110.
    if (quality.LowTier) camera->LayerCullDistances[CullLayers::NearDetail] = quality.NodeDrawDistance;
    MobileQuality::SetupCamera(*camera);
    node->GetOrAddComponent<AudioListener>();
    return camera;
}

}  // namespace

// Only a weak phone or a software rasteriser gets the low tier by itself; asked for on a desktop, it shows that
// phone's view, not the high one.
bool ViewQuality::HighAt(MobileQuality::Tier tier) {
    return !Settings::IsMobile() && QualitySettings::Level() > 0 && tier != MobileQuality::Tier::Low;
}

// HighAt refuses the low tier, so the two never meet: a low-tier view starts from the struct's
// defaults and has just its node distance cut, from 170 to 110, while its fog stays at 300.
ViewQuality ViewQuality::Choose() {
    const MobileQuality::Tier tier = MobileQuality::Apply();
    const bool lowTier = tier == MobileQuality::Tier::Low;
    const bool high = HighAt(tier);
    ViewQuality quality = high ? HighQuality : ViewQuality{};
    ShaderGlobals::SetKeyword("OSTREL_HQ", quality.High);
    if (lowTier) quality.NodeDrawDistance = WeakDeviceNodeDistance;
    quality.LowTier = lowTier;
    return quality;
}

// Lit may be the art's own material, shared and not cloned, so change its properties here just
// where there is no art.
WorldMaterials WorldMaterials::Create(const ArtLibrary* art) {
    WorldMaterials materials;
    materials.Lit = art && art->VertexLit ? art->VertexLit : Material::Create("OstrelLit");
    materials.Sea = CopyOrTransparent(art ? art->Water : nullptr);
    materials.Ghost = CopyOrTransparent(art ? art->Ghost : nullptr);
    // Wood chips are drawn in their own plank colour: at their size the planks' texture shows a seam and nails
    // across every face, which makes each chip a little crate.
    materials.ChipWood = materials.Lit;
    if (art) {
        materials.ChipStone = art->Stone;
        materials.ChipMetal = art->Iron;
        materials.ChipLeaf = art->Leaf;
    } else {
        materials.Lit->SetFloat("_VertexColor", 1.0f);
        materials.Lit->SetFloat("_Smoothness", 0.2f);
        materials.Sea->SetColor("_Color", PlainSeaColor);
        materials.ChipStone = materials.ChipMetal = materials.ChipLeaf = materials.Lit;
    }
    // Cloned after Lit has its settings, so that the copy takes them over, and cloned at all
    // because the sulfur colour would otherwise tint everything drawn with Lit.
    materials.ChipSulfur = materials.Lit->Clone();
    materials.ChipSulfur->SetColor("_BaseColor", SulfurColor);
    materials.ChipSulfur->SetFloat("_VertexColor", 0.0f);
    return materials;
}

// Members are initialised in the order of their declaration in the struct, not of this list: Art
// and Quality must stay declared before Materials and Cam, and those before Fx.
ViewContext::ViewContext(GameClient& client, Node* root)
    : Game(client),
      Root(root),
      Art(ArtLibrary::Instance()),
      Quality(ViewQuality::Choose()),
      Materials(WorldMaterials::Create(Art)),
      Cam(CreateCamera(root, Art, Quality)),
      Fx(std::make_unique<WeaponFx>(root, Cam, client, Materials.Lit, Quality.High)) {}

// Defined here because the header only declares WeaponFx, and the unique pointer needs the whole
// type to delete it.
ViewContext::~ViewContext() = default;

MeshRenderer* ViewContext::NewRenderer(std::string name, MeshPtr mesh, std::vector<MaterialPtr> materials,
                                       bool shadows) const {
    MeshRenderer* renderer = MeshRenderer::Create(std::move(name), Root, std::move(mesh), std::move(materials));
    renderer->SetShadows(shadows, shadows);
    return renderer;
}

MeshRenderer* ViewContext::NewRenderer(std::string name, MeshPtr mesh, const MaterialPtr& material) const {
    // Filled in a statement of its own, since the mesh is moved away in the next one. Without a
    // mesh, the list holds the one material.
    std::vector<MaterialPtr> materials = mesh ? Fill(*mesh, {material}) : std::vector{material};
    return NewRenderer(std::move(name), std::move(mesh), std::move(materials), false);
}

Vector3 ViewContext::CameraPosition() const {
    return Cam->GetNode()->Position();
}

void ViewContext::ShakeCamera(Vector3 from, float strength, float radius) {
    const float distance = Vector3::Distance(CameraPosition(), from);
    // The strength falls off linearly: at 5 from a source with radius 20, three quarters of it are
    // left. The strict comparison also keeps a radius of zero from reaching the division.
    if (distance < radius) Jolts.Shake((1.0f - distance / radius) * strength);
}

// Two materials A and B on three submeshes become A, B, B; materials beyond the submesh count are
// dropped. An empty list yields null entries.
std::vector<MaterialPtr> Fill(const Mesh& mesh, std::vector<MaterialPtr> materials) {
    const MaterialPtr last = materials.empty() ? nullptr : materials.back();
    materials.resize(Max(mesh.SubMeshCount(), 1), last);
    return materials;
}

}  // namespace OstrelKethra::Client
