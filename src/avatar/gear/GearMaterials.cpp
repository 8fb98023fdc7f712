/*
 * Turns a surface and a tint into a material. SurfaceMaterial looks the pair up in its cache and
 * calls Make on a miss. Make clones a guard or world material, or creates a plain lit one when
 * there is no source, then multiplies the tint into the base colour and turns off wind, vertex
 * colour and veins. Pieces with an equal surface and tint share one material, so changing a
 * returned material changes all of them.
 */
#include "avatar/gear/GearMaterials.h"

#include <array>
#include <map>
#include <tuple>

#include "meshes/art/ArtLibrary.h"
#include "meshes/art/MonumentArt.h"
#include "platform/render/Material.h"

namespace OstrelKethra::Client::GearMaterials {
namespace {

constexpr Color PlainColour{0.45f, 0.35f, 0.25f, 1};
constexpr Color PlainSteel{0.55f, 0.56f, 0.6f, 1};
// Leather shares its source with Hide, and Bone shares its source with Cloth. These two factors
// replace the source's base colour and so tell them apart.
constexpr Color LeatherFactor{0.32f, 0.21f, 0.13f, 1};
constexpr Color BoneFactor{0.62f, 0.57f, 0.47f, 1};
constexpr Color DarkGuardFactor{0.05f, 0.06f, 0.06f, 1};  // Rubber and visor glass without their own material.
constexpr Color GuardFactor{0.27f, 0.31f, 0.24f, 1};
constexpr float BurlapTiling = 5.0f;

// Indexed by the value of GearSurface, so the order must match the enum, and a new surface needs
// its name at the same position.
constexpr std::array<const char*, 15> SurfaceNames{"Planks",  "Bark",        "Rust",       "Steel", "Leather",
                                                   "Burlap",  "Bone",        "Hide",       "Cloth", "Suit",
                                                   "Carrier", "HelmetShell", "MaskRubber", "Visor", "Filter"};

// Relies on Suit and everything after it in the enum being guard surfaces. A world surface
// appended at the end would be looked up in the wrong library.
bool ForGuards(GearSurface surface) {
    return surface >= GearSurface::Suit;
}

MaterialPtr WorldSource(GearSurface surface) {
    const ArtLibrary* art = ArtLibrary::Instance();
    if (!art) return nullptr;
    switch (surface) {
        case GearSurface::Planks: return art->Planks;
        case GearSurface::Bark: return art->Bark;
        case GearSurface::Rust: return art->Iron;
        case GearSurface::Steel: return art->Steel;
        case GearSurface::Burlap: return art->Wicker ? art->Wicker : art->Canvas;
        case GearSurface::Bone:
        case GearSurface::Cloth: return art->Cloth;
        case GearSurface::Leather:
        case GearSurface::Hide: return art->Canvas;
        default: return nullptr;
    }
}

MaterialPtr GuardSource(GearSurface surface) {
    const MonumentArt* art = MonumentArt::Instance();
    if (!art) return nullptr;
    switch (surface) {
        case GearSurface::Suit: return art->Suit;
        case GearSurface::Carrier: return art->Carrier;
        case GearSurface::HelmetShell: return art->Helmet;
        case GearSurface::MaskRubber: return art->MaskRubber;
        case GearSurface::Visor: return art->Visor;
        case GearSurface::Filter: return art->Filter;
        default: return nullptr;
    }
}

// For surfaces without a fixed factor the colour is read back from the material, so Make must set
// the plain colour first. That is how unsourced steel keeps PlainSteel.
Color BaseFactor(GearSurface surface, const Material& material, bool sourced) {
    if (surface == GearSurface::Leather) return LeatherFactor;
    if (surface == GearSurface::Bone) return BoneFactor;
    if (ForGuards(surface) && !sourced) {
        return surface == GearSurface::MaskRubber || surface == GearSurface::Visor ? DarkGuardFactor : GuardFactor;
    }
    return material.HasProperty("_BaseColor") ? material.GetColor("_BaseColor") : Color{1, 1, 1, 1};
}

MaterialPtr Make(GearSurface surface, Color tint) {
    const MaterialPtr source = ForGuards(surface) ? GuardSource(surface) : WorldSource(surface);
    const std::string name = std::string("Gear ") + SurfaceNames[static_cast<std::size_t>(surface)];
    MaterialPtr material;
    if (source) {
        material = source->Clone(name);
    } else {
        material = Material::Create("OstrelKethra/Lit");
        material->Name = name;
        material->SetColor("_BaseColor", surface == GearSurface::Steel ? PlainSteel : PlainColour);
    }
    const Color factor = BaseFactor(surface, *material, source != nullptr);
    if (material->HasProperty("_BaseColor")) {
        // Leather boots have a tint of 1.25, 1.1, 1.0; times LeatherFactor this gives 0.4, 0.231,
        // 0.13.
        material->SetColor("_BaseColor", {tint.R * factor.R, tint.G * factor.G, tint.B * factor.B, tint.A * factor.A});
    }
    if (material->HasProperty("_WindStrength")) material->SetFloat("_WindStrength", 0.0f);
    if (material->HasProperty("_VertexColor")) material->SetFloat("_VertexColor", 0.0f);
    if (surface == GearSurface::Burlap) {
        // Multiplies the source's own tiling instead of replacing it: a scale of 2 becomes 10.
        material->SetTextureScale("_BaseMap", material->GetTextureScale("_BaseMap") * BurlapTiling);
    }
    if (material->HasProperty("_Veins")) {
        material->SetFloat("_Veins", 0.0f);
        material->DisableKeyword("_VEINS");
    }
    material->DisableKeyword("_WIND");
    return material;
}

}  // namespace

MaterialPtr SurfaceMaterial(GearSurface surface, Color tint) {
    using Key = std::tuple<int, float, float, float, float>;
    static std::map<Key, MaterialPtr> cache;
    const Key key{static_cast<int>(surface), tint.R, tint.G, tint.B, tint.A};
    // A new key inserts a null entry, which the next line fills through the reference. Tints are
    // compared exactly, so the slightest difference makes another material.
    MaterialPtr& cached = cache[key];
    if (!cached) cached = Make(surface, tint);
    return cached;
}

}  // namespace OstrelKethra::Client::GearMaterials
