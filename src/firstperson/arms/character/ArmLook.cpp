/*
 * Turns a whole character model into a pair of first-person arms. Construction stops its animator
 * and level-of-detail switching, keeps the LOD0 renderers and hides all skin but the arms, by
 * cutting triangles out of the mesh and by a region mask for the shader. Changing gloves switches
 * between shells that are made once and kept, then sets the mask again, since a glove may cover
 * the hand's skin. The materials are swapped for view copies in a separate step.
 */
#include "firstperson/arms/character/ArmLook.h"

#include "avatar/gear/AvatarEquipment.h"
#include "avatar/gear/BodyRegion.h"
#include "avatar/gear/GearDef.h"
#include "avatar/gear/WearShells.h"
#include "platform/anim/Animator.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client {
namespace {

// Sets the bits from 0 up to Hair's: were Hair bit 3, this would be 8 * 2 - 1 = 15. It covers the
// whole body only while Hair is the highest body region.
constexpr int WholeBody = RegionMask(BodyRegion::Hair) * 2 - 1;
constexpr int AllButArms = WholeBody & ~RegionMask(BodyRegion::UpperArm, BodyRegion::ForeArm, BodyRegion::Hand);
constexpr int ShellRegion = static_cast<int>(BodyRegion::Shell);

// This close to the eye, skin with its usual gloss looks wet.
constexpr float SmoothnessShare = 0.25f;
// A gloss of 0.5 becomes 0.125; from 0.72 upwards the cap holds it at 0.18.
constexpr float MostSmoothness = 0.18f;

// Works on a clone, so that whatever else draws with the source material keeps its look.
MaterialPtr ViewCopyOf(const Material& source) {
    MaterialPtr copy = source.Clone(source.Name + " (view)");
    copy->SetFloat("_ViewModel", 1.0f);
    if (source.HasProperty("_Smoothness"))
        copy->SetFloat("_Smoothness", Min(source.GetFloat("_Smoothness") * SmoothnessShare, MostSmoothness));
    for (const char* pass : {"DepthOnly", "DepthNormals", "ShadowCaster"}) copy->SetPassEnabled(pass, false);
    return copy;
}

// The region number is stored as a float in the vertex's Uv3, hence the rounding. Shell vertices
// count as shown whatever the mask says.
bool HiddenFor(const MeshData& data, int vertex, int regionMask) {
    const int region = RoundToInt(data.Uv3[static_cast<std::size_t>(vertex)].X);
    return region != ShellRegion && ((regionMask >> region) & 1) != 0;
}

// All but the arms stays hidden whatever the arms wear, so the view's copy of the mesh leaves those triangles out
// instead of having each of their corners shaded and thrown off the screen every frame.
void DropHiddenTriangles(SkinnedMeshRenderer& skin) {
    Mesh* mesh = skin.GetMesh().get();
    // HiddenFor reads Uv3 by vertex number, so a mesh without one entry for each position is left
    // whole, and only the mask hides its skin.
    if (!mesh || !mesh->IsReadable() || mesh->Data().Uv3.size() != mesh->Data().Positions.size()) return;
    MeshPtr copy = mesh->ShareStreams();
    MeshData& data = copy->Edit();
    for (SubMesh& part : data.SubMeshes) {
        if (part.Topology != MeshTopology::Triangles) continue;
        const std::vector<int>& indices = part.Indices;
        std::vector<int> shown;
        // Adding to `corner` rather than subtracting from the unsigned size keeps an empty list
        // from wrapping round.
        for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
            const int a = indices[corner], b = indices[corner + 1], c = indices[corner + 2];
            // A triangle goes only if all three corners are hidden. One with two corners on the
            // trunk and one on the upper arm stays, or the arm's edge would be ragged.
            if (HiddenFor(data, a, AllButArms) && HiddenFor(data, b, AllButArms) && HiddenFor(data, c, AllButArms))
                continue;
            shown.insert(shown.end(), {a, b, c});
        }
        // `indices` refers to this same list, so it may be replaced only after the loop. Vertices
        // keep their numbers, and Uv3 still matches.
        part.Indices = std::move(shown);
    }
    skin.SetMesh(std::move(copy));
}

}  // namespace

ArmLook::ArmLook(Animator& character, int layer) : _character(character) {
    Node& model = *character.GetNode();
    character.SetEnabled(false);
    if (auto* levels = model.GetComponent<LodGroup>()) levels->SetEnabled(false);
    model.SetLayerRecursively(layer);
    model.ForEachComponent<Renderer>([](Renderer& renderer) {
        // Has to come before the triangles are dropped, which is done for enabled renderers only.
        renderer.SetEnabled(renderer.GetNode()->Name().ends_with("LOD0"));
        renderer.SetShadows(false, false);
    });
    model.ForEachComponent<SkinnedMeshRenderer>([](SkinnedMeshRenderer& skin) {
        skin.UpdateWhenOffscreen = true;
        if (skin.Enabled()) DropHiddenTriangles(skin);
    });
    // Still needed after the cut, for the triangles on the border and for meshes that were left
    // whole.
    HideSkin(AllButArms);
}

// A material used by several renderers gets one shared copy. The map lasts for one call only: a
// second call would copy the copies and cut their gloss to a quarter again.
void ArmLook::UseViewModelProjection() {
    std::map<MaterialPtr, MaterialPtr> copies;
    _character.GetNode()->ForEachComponent<Renderer>([&](Renderer& renderer) {
        std::vector<MaterialPtr> materials = renderer.Materials();
        for (MaterialPtr& material : materials) {
            if (!material) continue;
            MaterialPtr& copy = copies[material];
            if (!copy) copy = ViewCopyOf(*material);
            material = copy;
        }
        renderer.SetMaterials(std::move(materials));
        renderer.Properties.SetFloat("_ViewModel", 1.0f);
    });
}

void ArmLook::SetGloves(ItemId item) {
    if (item == _gloves) return;
    _gloves = item;
    for (const auto& [worn, shell] : _gloveShells)
        if (SkinnedMeshRenderer* renderer = shell.Get()) renderer->SetEnabled(false);

    // Without a shell that covers the hands, or if it could not be made, this mask stands and the
    // bare hands are drawn.
    int hidden = AllButArms;
    const auto def = GearTable::Defs().find(item);
    if (def != GearTable::Defs().end() && def->second.Wrap && def->second.Wrap->Hands) {
        if (SkinnedMeshRenderer* shell = GloveShell(item, def->second)) {
            shell->SetEnabled(true);
            // A glove that covers the hand hides the skin under it; a fingerless one leaves it drawn.
            if (def->second.Hide & RegionMask(BodyRegion::Hand)) hidden |= RegionMask(BodyRegion::Hand);
        }
    }
    HideSkin(hidden);
}

// Made on first need and kept, also when it could not be made, so that it is not tried again.
SkinnedMeshRenderer* ArmLook::GloveShell(ItemId item, const GearDef& def) {
    const auto [found, added] = _gloveShells.try_emplace(item);
    if (!added) return found->second.Get();
    Node* model = _character.GetNode();
    SkinnedMeshRenderer* shell = WearShells::Attach(model, &_character, AvatarEquipment::WrapName(item), def.Wrap);
    found->second = Handle<SkinnedMeshRenderer>(shell);
    if (!shell) return nullptr;
    // The constructor set up only the renderers that were there then, so a shell attached later
    // needs the same settings here.
    shell->GetNode()->SetLayerRecursively(model->Layer());
    shell->UpdateWhenOffscreen = true;
    shell->SetShadows(false, false);
    shell->Properties.SetFloat("_ViewModel", 1.0f);
    shell->FillMaterials(
        WearShells::CharacterMaterial(AvatarEquipment::GearMaterial(def.ShellSurface, def.ShellTint), true));
    return shell;
}

void ArmLook::HideSkin(int regionMask) {
    _character.GetNode()->ForEachComponent<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& skin) {
        // The mask goes into a float, which holds whole numbers exactly up to 24 bits, so region
        // bits must stay below that.
        if (!skin.GetNode()->Name().starts_with("Shell"))
            skin.Properties.SetFloat("_HideMask", static_cast<float>(regionMask));
    });
}

}  // namespace OstrelKethra::Client
