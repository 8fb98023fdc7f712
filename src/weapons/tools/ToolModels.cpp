/*
 * Hands out one mesh and one material list per tool item, building each on first request and
 * keeping it in a cache. A request is first resolved to the item whose model is really drawn, so
 * items that resolve alike share one entry. The shape comes from a combined part model where there
 * is one, and otherwise from the code builders, whose meshes have no slots and take the four
 * shared materials.
 */
#include "weapons/tools/ToolModels.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/format.h>

#include "meshes/art/ArtLibrary.h"
#include "platform/render/Material.h"
#include "settings/Settings.h"
#include "weapons/ModelAlias.h"
#include "weapons/art/WeaponArt.h"
#include "weapons/parts/DiyWeapons.h"
#include "weapons/tools/ToolBuilder.h"

namespace OstrelKethra::Client::ToolModels {
namespace {

constexpr std::array Tools{ItemId::Hatchet, ItemId::Pickaxe,  ItemId::MetalHatchet, ItemId::MetalPickaxe,
                           ItemId::Hammer,  ItemId::HeavyAxe, ItemId::StoneCrusher, ItemId::Chainsaw};

struct Tool {
    SlottedMesh Shape;                   // Without slots when it is code-built.
    std::vector<MaterialPtr> Materials;  // Those of the slots, once asked for.
};

bool HasBuilder(ItemId item) {
    return item == ItemId::Hatchet || item == ItemId::Pickaxe || item == ItemId::Hammer;
}

// The hammer skips the part model even if it has one. For other items, a combine that yields
// nothing falls through to the builders, where whatever is neither pickaxe nor hatchet gets the
// hammer's shape.
SlottedMesh MakeShape(ItemId item) {
    const std::string name = fmt::format("tool {}", NameOf(item));
    if (const DiyWeapons::Model* diy = item == ItemId::Hammer ? nullptr : DiyWeapons::Get(item)) {
        if (SlottedMesh combined = DiyWeapons::Combine(*diy, {}, {}, name)) return combined;
    }
    Builder builder;
    (item == ItemId::Pickaxe ? Pickaxe : item == ItemId::Hatchet ? Hatchet : Hammer)(builder);
    return {builder.ToMesh(name)};
}

Tool& ToolFor(ItemId item) {
    static std::map<ItemId, Tool> cache;
    const ItemId key = Resolve(item);
    // A std::map never moves its entries, so the references that Get and MaterialsFor return stay
    // valid while other tools are added.
    Tool& tool = cache[key];
    if (!tool.Shape) tool.Shape = MakeShape(key);
    return tool;
}

MaterialPtr PlainMaterial(const char* name, float metallic, float smoothness) {
    MaterialPtr material = Material::Create("OstrelLit");
    material->Name = name;
    material->SetColor("_BaseColor", Color::White);
    material->SetFloat("_VertexColor", 1);
    material->SetFloat("_Metallic", metallic);
    material->SetFloat("_Smoothness", smoothness);
    return material;
}

const MaterialTable& WeaponTable() {
    const ArtLibrary* art = ArtLibrary::Instance();
    return WeaponArt::Materials(art && art->VertexLit ? art->VertexLit : Material::Create("OstrelLit"),
                                !Settings::IsMobile());
}

}  // namespace

bool Has(ItemId item) {
    return std::ranges::find(Tools, item) != Tools.end();
}

// The two metal tools take their alias at once, before any look for a part model of their own. The
// rest walk the alias chain until an item can be built or is its own fallback, which ends the
// loop.
ItemId Resolve(ItemId item) {
    if (item == ItemId::MetalHatchet || item == ItemId::MetalPickaxe) return ModelAlias::Fallback(item);
    while (!HasBuilder(item) && !DiyWeapons::Get(item) && ModelAlias::Fallback(item) != item)
        item = ModelAlias::Fallback(item);
    return item;
}

const MeshPtr& Get(ItemId item) {
    return ToolFor(item).Shape.Mesh;
}

const std::vector<MaterialPtr>& MaterialsFor(ItemId item) {
    Tool& tool = ToolFor(item);
    if (tool.Shape.Slots.empty()) return Materials();
    // Filled apart from the shape, so that asking only for the mesh does not touch the material
    // table.
    if (tool.Materials.empty()) tool.Materials = tool.Shape.Materials(WeaponTable());
    return tool.Materials;
}

const std::vector<MaterialPtr>& Materials() {
    // The order must stay that of Slot: steel, paint, handle, rubber.
    static const std::vector<MaterialPtr> materials{
        PlainMaterial("Tool steel", 1, 0.78f), PlainMaterial("Tool paint", 0.25f, 0.5f),
        PlainMaterial("Tool handle", 0, 0.55f), PlainMaterial("Tool rubber", 0, 0.18f)};
    return materials;
}

}  // namespace OstrelKethra::Client::ToolModels
