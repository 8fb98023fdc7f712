/*
 * Builds an item's model under a given parent, taking the first source that fits: weapon models,
 * then charge art, then a tool's own mesh or a plain held mesh. MakeHeld wraps that choice, names
 * the result and, in first person, hands it to the view model if there is one. Whatever the
 * source, the caller gets one node to pose, name or destroy.
 */
#include "worldview/bodies/HeldModels.h"

#include "firstperson/ViewModel.h"

#include "effects/charges/ChargeArt.h"
#include "meshes/Models.h"
#include "meshes/art/ArtLibrary.h"
#include "platform/render/Renderer.h"
#include "shared/combat/Weapons.h"
#include "weapons/WeaponModels.h"
#include "weapons/tools/ToolModels.h"
#include "worldview/ViewContext.h"

namespace OstrelKethra::Client {
namespace {

Node* MakeWeaponHeld(const HeldLooks& looks, ItemId item, Node* parent, bool firstPerson) {
    Node* holder = Node::Create({}, parent);
    if (firstPerson && Weapons::IsFirearm(item)) return holder;
    // The model is moved by minus its grip, so the grip lies at the holder's origin and a caller
    // can pose the holder without knowing the weapon. PlayerBodies::MuzzleOf relies on the same
    // shift.
    WeaponModels::Spawn(item, holder, looks.Lit, looks.High, !firstPerson, firstPerson)
        ->SetLocalPosition(-WeaponModels::Get(item).Rig.Grip);
    return holder;
}

MeshRenderer* MakePlainHeld(const HeldLooks& looks, ItemId item, Node* parent) {
    if (ToolModels::Has(item))
        return MeshRenderer::Create({}, parent, ToolModels::Get(item), ToolModels::MaterialsFor(item));
    const MeshPtr mesh = Models::Held(item);
    const MaterialPtr& lit = looks.Lit;
    const ArtLibrary* art = looks.Art;
    return MeshRenderer::Create(
        {}, parent, mesh, Fill(*mesh, art ? std::vector{art->Bark, art->Steel, lit, art->Stone} : std::vector{lit}));
}

Node* MakeModel(const HeldLooks& looks, ItemId item, Node* parent, bool firstPerson) {
    // The order decides: an item with a weapon model never reaches the charge or plain branch.
    if (WeaponModels::Has(item)) return MakeWeaponHeld(looks, item, parent, firstPerson);
    if (ChargeArt::Has(item)) return ChargeArt::Spawn(item, parent, looks.Lit, !firstPerson, true).Root;
    MeshRenderer* plain = MakePlainHeld(looks, item, parent);
    // Both shadow flags are off in first person and on for a body that others see.
    plain->SetShadows(!firstPerson, !firstPerson);
    return plain->GetNode();
}

}  // namespace

HeldLooks HeldLooks::Of(const ViewContext& context) {
    return {context.Materials.Lit, context.Quality.High, context.Art};
}

Node* MakeHeld(const HeldLooks& looks, ItemId item, Node* parent, bool firstPerson) {
    Node* held = MakeModel(looks, item, parent, firstPerson);
    held->SetName("Held " + std::string(NameOf(item)));
    if (ViewModel* viewModel = ViewModel::Main(); firstPerson && viewModel) viewModel->Adopt(*held);
    return held;
}

Node* MakeHeld(const ViewContext& context, ItemId item, Node* parent, bool firstPerson) {
    return MakeHeld(HeldLooks::Of(context), item, parent, firstPerson);
}

}  // namespace OstrelKethra::Client
