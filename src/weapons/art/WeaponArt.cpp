/*
 * Builds the shared material table in three runs: looks described in code over painted textures,
 * part materials loaded from resources, and one material per imported model. A material's position
 * is its slot, so the rows, the name lists and the Slot enum must keep the same order. The
 * first-person table is cloned from the finished plain one, and the name lookups at the end turn a
 * part model's material name back into a position.
 */
#include "weapons/art/WeaponArt.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "meshes/props/PropMaterials.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "settings/MobileQuality.h"
#include "shared/combat/WeaponAnchors.h"
#include "weapons/art/WeaponTextures.h"

namespace OstrelKethra::Client::WeaponArt {
namespace {

// Entry 0 belongs to DiySteel, and the order follows the enum. Each name is both the file prefix
// that MakeDiy loads and the prefix that DiySlot matches. A missing entry would still compile and
// leave an empty name, which any material name starts with.
constexpr std::array<std::string_view, Count - DiySteel> DiyNames{"diy_steel", "diy_rust", "diy_paint", "diy_wood",
                                                                  "diy_rope",  "diy_tape", "diy_duct",  "diy_blade"};
constexpr Color SightDotGlow{0.5f, 1.2f, 0.3f};
// For a texture set without a mask.
constexpr float UnmaskedMetallic = 0.3f;
constexpr float UnmaskedSmoothness = 0.4f;

// One row of the table below. The textures are pointers to members of Textures, so a row can be a
// constant and name its picture before any is painted; Make looks it up in the finished set. Null
// means plain white, or no normal map.
struct Look {
    const char* Name;
    Color BaseColor;
    float Metallic;
    float Smoothness;
    TexturePtr Textures::*Albedo;
    TexturePtr Textures::*Normal;
    Vector2 Tiling;
    float Bump;
};

// In slot order. Raw wood's colour is above 1: it bleaches the brown grain.
// clang-format off
constexpr std::array<Look, DiySteel> Looks{{
    {"Gun parkerized",   {0.12f, 0.122f, 0.125f},  0.5f,  0.38f, &Textures::Noise, &Textures::NoiseNormal,   {7, 7},     0.12f},
    {"Gun blued",        {0.075f, 0.08f, 0.095f},  0.9f,  0.68f, &Textures::Wear,  &Textures::NoiseNormal,   {4, 4},     0.15f},
    {"Gun polymer",      {0.075f, 0.075f, 0.072f}, 0.0f,  0.36f, &Textures::Noise, &Textures::StippleNormal, {30, 30},   0.55f},
    {"Gun wood",         {1, 1, 1},                0.0f,  0.62f, &Textures::Grain, &Textures::GrainNormal,   {3, 14},    0.35f},
    {"Raw wood",         {1.85f, 2.8f, 3.9f},      0.0f,  0.22f, &Textures::Grain, &Textures::GrainNormal,   {2.5f, 11}, 0.7f},
    {"Gun bright steel", {0.62f, 0.63f, 0.65f},    1.0f,  0.78f, &Textures::Wear,  &Textures::NoiseNormal,   {5, 5},     0.08f},
    {"Gun rusty pipe",   {1, 1, 1},                0.45f, 0.3f,  &Textures::Rust,  &Textures::NoiseNormal,   {4, 4},     0.6f},
    {"Gun olive paint",  {0.34f, 0.36f, 0.22f},    0.05f, 0.4f,  &Textures::Wear,  &Textures::NoiseNormal,   {3, 3},     0.25f},
    {"Brass",            {0.78f, 0.58f, 0.3f},     1.0f,  0.72f, &Textures::Wear,  &Textures::NoiseNormal,   {6, 6},     0.05f},
    {"Grip wrap",        {0.06f, 0.065f, 0.08f},   0.0f,  0.18f, &Textures::Noise, &Textures::StippleNormal, {40, 40},   1.0f},
    {"Sight dot",        {0.85f, 0.95f, 0.6f},     0.0f,  0.6f,  nullptr,          nullptr,                  {1, 1},     0.0f},
    {"Bore",             {0.015f, 0.015f, 0.016f}, 0.6f,  0.25f, nullptr,          nullptr,                  {1, 1},     0.0f},
    {"Copper jacket",    {0.8f, 0.45f, 0.3f},      1.0f,  0.65f, &Textures::Wear,  nullptr,                  {6, 6},     0.0f},
    {"Ray skin",         {0.78f, 0.75f, 0.68f},    0.0f,  0.3f,  &Textures::Noise, &Textures::StippleNormal, {60, 60},   0.8f},
}};
// clang-format on

// A copy of the template without anything that belongs to the landscape.
MaterialPtr PlainCopy(const Material& lit, std::string name) {
    MaterialPtr material = lit.Clone(std::move(name));
    material->SetFloat("_VertexColor", 1);
    material->SetFloat("_OcclusionStrength", 1);
    // A glow has to be set after this copy is made, as MakeTable does for the sight dot.
    material->SetColor("_EmissionColor", Color::Black);
    WithoutLandscapeLooks(*material);
    return material;
}

MaterialPtr Make(const Material& lit, const Look& look, const Textures& textures) {
    // Null for two reasons: the look names no normal map, or the set was painted at low quality
    // and has none.
    const TexturePtr normal = look.Normal ? textures.*look.Normal : nullptr;
    MaterialPtr material = PlainCopy(lit, look.Name);
    material->SetColor("_BaseColor", look.BaseColor);
    material->SetFloat("_Metallic", look.Metallic);
    material->SetFloat("_Smoothness", look.Smoothness);
    material->SetTexture("_BaseMap", look.Albedo ? textures.*look.Albedo : Texture::White());
    material->SetTextureScale("_BaseMap", look.Tiling);
    material->SetTexture("_MaskMap", textures.Mask);
    if (normal) material->SetTexture("_BumpMap", normal);
    // Without a normal map the copy keeps whatever map the template had, so the scale of 0 is what
    // keeps the surface flat.
    material->SetFloat("_BumpScale", normal ? look.Bump : 0.0f);
    return material;
}

MaterialPtr MakeDiy(const Material& lit, std::string_view name, std::string_view folder) {
    const auto load = [&](std::string_view map) {
        return Resources::Load<Texture>(fmt::format("{}/Tex/{}_{}", folder, name, map));
    };
    const TexturePtr albedo = load("albedo"), mask = load("mask");
    // The lowest tier does not even load the normal map. This follows the device's tier, not the
    // `hq` flag of the table.
    const TexturePtr normal = MobileQuality::Current != MobileQuality::Tier::Low ? load("normal") : nullptr;
    MaterialPtr material = PlainCopy(lit, std::string(name));
    material->SetColor("_BaseColor", Color::White);
    // With a mask the factors are 1, so the mask's own values count in full. Without one the mask
    // is white and the constants take over.
    material->SetFloat("_Metallic", mask ? 1.0f : UnmaskedMetallic);
    material->SetFloat("_Smoothness", mask ? 1.0f : UnmaskedSmoothness);
    material->SetTexture("_BaseMap", albedo ? albedo : Texture::White());
    material->SetTextureScale("_BaseMap", {1, 1});
    material->SetTexture("_MaskMap", mask ? mask : Texture::White());
    material->SetTexture("_BumpMap", normal);
    material->SetFloat("_BumpScale", normal ? 1.0f : 0.0f);
    return material;
}

MaterialTable MakeTable(const Material& lit, bool hq) {
    const Textures textures = MakeTextures(hq);
    MaterialTable table;
    // The order of the three loops makes the slots: 0 to 13 from Looks, 14 to 21 from DiyNames,
    // and 22 onwards from RealNames.
    for (const Look& look : Looks) table.push_back(Make(lit, look, textures));
    table[Glow]->SetColor("_EmissionColor", SightDotGlow);
    for (const std::string_view name : DiyNames) table.push_back(MakeDiy(lit, name, WeaponAnchors::DiyFolder));
    for (const std::string& name : RealNames()) table.push_back(MakeDiy(lit, name, WeaponAnchors::RealFolder));
    return table;
}

MaterialTable ViewModelCopies(const MaterialTable& table) {
    const ShaderPtr shader = Shader::Find("OstrelWeaponVM");
    MaterialTable copies;
    for (const MaterialPtr& material : table) {
        // The suffix goes after the name, so DiySlot still recognises a copy: "diy_rope (view)"
        // begins with "diy_rope". If the shader is not found, the copies keep the ordinary one.
        copies.push_back(material->Clone(material->Name + " (view)"));
        if (shader) copies.back()->SetShader(shader);
    }
    return copies;
}

std::vector<std::string> CollectRealNames() {
    std::vector<std::string> names;
    for (std::size_t id = 1; id < ItemIdCount; ++id) {
        const auto item = static_cast<ItemId>(id);
        const WeaponAnchors::Set* set = WeaponAnchors::GetReal(item);
        // An item that is handed another item's set adds nothing, and a model shared by several
        // sets is listed once. The list follows the item ids, which fixes the slots of the
        // imported models.
        if (set && set->Item == item && std::ranges::find(names, set->Model) == names.end())
            names.push_back(set->Model);
    }
    return names;
}

// Tells PaintAhead that the static table in Materials exists, since a function's static cannot be
// asked about from outside. Pictures painted after that would go unused.
bool tableMade = false;

}  // namespace

const MaterialTable& Materials(const MaterialPtr& lit, bool hq) {
    // Without a template a fresh material stands in. It lives until the end of this statement,
    // which is long enough because MakeTable only clones it.
    static const MaterialTable table = MakeTable(lit ? *lit : *Material::Create("OstrelLit"), hq);
    tableMade = true;
    return table;
}

void PaintAhead(bool hq) {
    if (!tableMade) PaintTexturesAhead(hq);
}

const MaterialTable& ViewModelMaterials(const MaterialPtr& lit, bool hq) {
    // Makes the plain table too if nobody has yet, and so settles its template and quality as
    // well.
    static const MaterialTable table = ViewModelCopies(Materials(lit, hq));
    return table;
}

int SlotCount() {
    // Gives the length of the table without making it.
    return Count + static_cast<int>(RealNames().size());
}

const std::vector<std::string>& RealNames() {
    static const std::vector<std::string> names = CollectRealNames();
    return names;
}

std::string_view DiyName(int slot) {
    // Slot 14 reads entry 0. A slot below DiySteel turns into a huge index, so it throws just as
    // one past DiyBlade does.
    return DiyNames.at(slot - DiySteel);
}

int DiySlot(std::string_view materialName) {
    for (int slot = DiySteel; slot < Count; ++slot) {
        // A prefix is enough here, as none of these names begins another: "diy_steel.001" gives
        // 14.
        if (materialName.starts_with(DiyName(slot))) return slot;
    }
    // Copies and instances of a material carry a suffix.
    const std::string_view model = materialName.substr(0, materialName.find_first_of(" ."));
    const std::vector<std::string>& names = RealNames();
    // Imported names must match whole once the suffix is cut off. The third name in the list gives
    // 22 + 2 = 24.
    const auto match = std::ranges::find(names, model);
    return match == names.end() ? -1 : Count + static_cast<int>(match - names.begin());
}

MaterialPtr MaterialNamed(std::string_view materialName, const MaterialPtr& lit, bool hq) {
    const int slot = DiySlot(materialName);
    // An unknown name returns before the table is touched, so asking for it does not cause the
    // table to be made.
    return slot < 0 ? nullptr : Materials(lit, hq)[slot];
}

}  // namespace OstrelKethra::Client::WeaponArt
