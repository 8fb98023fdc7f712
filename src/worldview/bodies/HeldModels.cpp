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

Node* MakeWeaponHeld(const ViewContext& context, ItemId item, Node* parent, bool firstPerson) {
    Node* holder = Node::Create({}, parent);
    if (firstPerson && Weapons::IsFirearm(item)) return holder;
    WeaponModels::Spawn(item, holder, context.Materials.Lit, context.Quality.High, !firstPerson, firstPerson)
        ->SetLocalPosition(-WeaponModels::Get(item).Rig.Grip);
    return holder;
}

MeshRenderer* MakePlainHeld(const ViewContext& context, ItemId item, Node* parent) {
    if (ToolModels::Has(item))
        return MeshRenderer::Create({}, parent, ToolModels::Get(item), ToolModels::MaterialsFor(item));
    const MeshPtr mesh = Models::Held(item);
    const MaterialPtr& lit = context.Materials.Lit;
    const ArtLibrary* art = context.Art;
    return MeshRenderer::Create(
        {}, parent, mesh, Fill(*mesh, art ? std::vector{art->Bark, art->Steel, lit, art->Stone} : std::vector{lit}));
}

Node* MakeModel(const ViewContext& context, ItemId item, Node* parent, bool firstPerson) {
    if (WeaponModels::Has(item)) return MakeWeaponHeld(context, item, parent, firstPerson);
    if (ChargeArt::Has(item)) return ChargeArt::Spawn(item, parent, context.Materials.Lit, !firstPerson, true).Root;
    MeshRenderer* plain = MakePlainHeld(context, item, parent);
    plain->SetShadows(!firstPerson, !firstPerson);
    return plain->GetNode();
}

}  // namespace

Node* MakeHeld(const ViewContext& context, ItemId item, Node* parent, bool firstPerson) {
    Node* held = MakeModel(context, item, parent, firstPerson);
    held->SetName("Held " + std::string(NameOf(item)));
    if (ViewModel* viewModel = ViewModel::Main(); firstPerson && viewModel) viewModel->Adopt(*held);
    return held;
}

}  // namespace OstrelKethra::Client
