// The face mask that player characters wear unless a worn item covers the face, and the visor that the same model
// gives the metal helmet. Both come from the imported model "FaceMask/face_mask", laid out in head radii.
#include "avatar/driver/CharacterLibrary.h"
#include "avatar/gear/AvatarEquipment.h"
#include "base/Log.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/props/PropMaterials.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "settings/MobileQuality.h"
#include "shared/combat/FaceLayer.h"

namespace OstrelKethra::Client {
namespace {

// Both matrices place a mesh relative to the model's root, in head radii. Either mesh may be null,
// so users test the one they need before they read its matrix.
struct MaskModel {
    MeshPtr Mask;
    MeshPtr Visor;
    Matrix4 MaskMatrix = Matrix4::Identity;
    Matrix4 VisorMatrix = Matrix4::Identity;
};

// The model is searched once and the result is kept, even when it is empty. A failed load
// therefore warns a single time and is not tried again.
const MaskModel& LoadMaskModel() {
    static const MaskModel model = [] {
        MaskModel found;
        Node* root = Resources::LoadModel("FaceMask/face_mask");
        if (!root) {
            Log::Warning("FaceMask: no model in Resources/FaceMask");
            return found;
        }
        // Multiplying by the root's inverse takes the root's own position, turn and scale out, so
        // only the placement inside the model is left.
        const Matrix4 toRoot = root->WorldToLocal();
        // Nodes are matched by exact name, switched-off ones included. If two share a name, the
        // later one wins.
        for (MeshRenderer* renderer : root->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
            const Node& node = *renderer->GetNode();
            const Matrix4 matrix = toRoot * node.LocalToWorld();
            if (node.Name() == "FaceMask") {
                found.Mask = renderer->GetMesh();
                found.MaskMatrix = matrix;
            } else if (node.Name() == "Visor") {
                found.Visor = renderer->GetMesh();
                found.VisorMatrix = matrix;
            }
        }
        return found;
    }();
    return model;
}

// The model is laid out in head radii and a Head anchor measures in head radii, so the matrix goes
// into the part without conversion.
std::optional<GearPart> VisorPart() {
    const MaskModel& model = LoadMaskModel();
    if (!model.Visor) return std::nullopt;
    GearPart visor;
    visor.Anchor = GearAnchor::Head;
    visor.Mesh = model.Visor;
    visor.Surface = GearSurface::Steel;
    visor.Offset = model.VisorMatrix.Position();
    visor.Euler = model.VisorMatrix.Rotation().EulerAngles();
    visor.Size = model.VisorMatrix.LossyScale();
    return visor;
}

// The planks material is cloned because the settings below would otherwise change every wooden
// surface that uses it. The rest of the method replaces what the clone brought along.
MaterialPtr MakeMaskMaterial() {
    const ArtLibrary* art = ArtLibrary::Instance();
    MaterialPtr material = art && art->Planks ? art->Planks->Clone() : Material::Create("OstrelKethra/Lit");
    material->Name = "FaceMask";
    const TexturePtr albedo = Resources::Load<Texture>("FaceMask/Tex/mask_albedo");
    const TexturePtr normal = Resources::Load<Texture>("FaceMask/Tex/mask_normal");
    const TexturePtr maskMap = Resources::Load<Texture>("FaceMask/Tex/mask_mask");
    if (material->HasProperty("_BaseColor")) material->SetColor("_BaseColor", {1, 1, 1, 1});
    SetIfPresent(*material, "_VertexColor", 0.0f);
    if (material->HasProperty("_BaseMap")) {
        material->SetTexture("_BaseMap", albedo ? albedo : Texture::White());
        material->SetTextureScale("_BaseMap", {1, 1});
        material->SetTextureOffset("_BaseMap", {0, 0});
    }
    // With a mask map both factors are 1. Without one the white texture goes in and the factors
    // drop to 0 and 0.2, which gives a dull, non-metallic mask.
    SetIfPresent(*material, "_Metallic", maskMap ? 1.0f : 0.0f);
    SetIfPresent(*material, "_Smoothness", maskMap ? 1.0f : 0.2f);
    SetIfPresent(*material, "_OcclusionStrength", 1.0f);
    if (material->HasProperty("_MaskMap")) material->SetTexture("_MaskMap", maskMap ? maskMap : Texture::White());
    if (material->HasProperty("_EmissionColor")) material->SetColor("_EmissionColor", {0, 0, 0, 1});
    // The quality tier is read only here, and MaskMaterial keeps the result, so a later change of
    // tier does not reach the mask. The other branch clears the normal map that a clone may have
    // carried over from the planks.
    if (normal && MobileQuality::Current > MobileQuality::Tier::Low) {
        material->SetTexture("_BumpMap", normal);
        material->SetFloat("_BumpScale", 1.0f);
    } else if (material->HasProperty("_BumpMap")) {
        material->SetTexture("_BumpMap", nullptr);
        material->SetFloat("_BumpScale", 0.0f);
    }
    WithoutLandscapeLooks(*material);
    return material;
}

const MaterialPtr& MaskMaterial() {
    static const MaterialPtr material = MakeMaskMaterial();
    return material;
}

// Picks out the metal helmet's plate, a box at Z 1.2, while its dome and bands sit at -0.05. The
// mesh test matters because a visor part keeps the default Box shape.
bool IsFacePlate(const GearPart& part) {
    return part.Shape == GearShape::Box && !part.Mesh && part.Offset.Z > 1.0f;
}

}  // namespace

// The visor takes the place of the metal helmet's plain face plate, once for the whole program.
void AvatarEquipment::AddVisors() {
    static bool added = false;
    if (added) return;
    // Set before the lookups, so an attempt that finds no helmet or no visor is not repeated.
    added = true;
    std::map<ItemId, GearDef>& defs = GearTable::Defs();
    const auto helmet = defs.find(ItemId::MetalHelmet);
    if (helmet == defs.end()) return;
    const std::optional<GearPart> visor = VisorPart();
    if (!visor) return;
    // The plate goes only once a visor is in hand; without one the helmet keeps its plate.
    std::erase_if(helmet->second.Parts, IsFacePlate);
    helmet->second.Parts.push_back(*visor);
}

bool AvatarEquipment::FaceMaskShown() const {
    const Node* mask = _faceMask.Get();
    return mask && mask->ActiveSelf();
}

void AvatarEquipment::UpdateFaceMask() {
    // The mask is built the first time all three conditions hold. After that it is only switched
    // on and off.
    const bool show = _faceMaskWanted && FaceMaskAllowed && FaceLayer::MaskShown(_wearing);
    if (show && !_faceMask.Get()) BuildFaceMask();
    // Fetched again because BuildFaceMask may have just made the node, or may have made nothing.
    Node* mask = _faceMask.Get();
    if (mask && mask->ActiveSelf() != show) mask->SetActive(show);
}

// The outer node scales by the head radius and the inner one holds the model's placement. With a
// head radius of 0.1, a mesh offset of 1.2 ends up 0.12 from the head anchor.
void AvatarEquipment::BuildFaceMask() {
    const MaskModel& model = LoadMaskModel();
    Node* head = _anchors[GearAnchor::Head].Get();
    // Leaves the handle empty, so the next UpdateFaceMask that wants the mask tries again.
    if (!model.Mask || !head) return;
    Node* mask = Node::Create("FaceMask", head, {}, Quaternion::Identity, Vector3::Uniform(_entry.HeadRadius));
    Node* shape = Node::Create("FaceMaskMesh", mask, model.MaskMatrix.Position(), model.MaskMatrix.Rotation(),
                               model.MaskMatrix.LossyScale());
    shape->AddComponent<MeshRenderer>(model.Mask, MaskMaterial());
    _faceMask = Handle<Node>(mask);
    ApplyShadows(*mask);
}

}  // namespace OstrelKethra::Client
