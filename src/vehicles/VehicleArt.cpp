/*
 * Fills the vehicle materials from an art library, with materials made in code for what the
 * library lacks. Make runs the Add steps over one set; many fields go through Or, which takes the
 * library's material, or a tinted copy of it, if there is one, and the fallback otherwise. The
 * noise maps come from one shared MadeAhead, which PaintAhead starts and Make takes from, so
 * PaintAhead helps only when it runs before the first Get.
 */
#include "vehicles/VehicleArt.h"

#include <optional>
#include <vector>

#include "base/MadeAhead.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/props/PropMaterials.h"
#include "platform/render/Material.h"
#include "shared/world/building/BuildGrade.h"
#include "vehicles/VehicleTextures.h"

namespace OstrelKethra::Client {
namespace {

constexpr int SkidQueue = 2990;  // Under other translucent things,
constexpr int BlurQueue = 3010;  // and over them.

using VehicleTextures::Maps;

// The noise that the code's own materials are painted with, which takes longer than all the rest of the set.
struct Paints {
    Maps Paint, Wood, Grime, Rubber;
};

Paints PaintAll() {
    return {VehicleTextures::PaintTexture(256, 23), VehicleTextures::NoiseTexture(128, 31, 0.6f, 1),
            VehicleTextures::NoiseTexture(128, 7, 0.7f, 1), VehicleTextures::RubberTexture(128, 5)};
}

// One static object serves both ends of the hand-over: PaintAhead calls Begin on it, and Make
// calls Take.
MadeAhead<Paints>& PaintsAhead() {
    static MadeAhead<Paints> paints(PaintAll);
    return paints;
}

// Raised by Get alone. A set built by calling Make directly leaves it false, so PaintAhead can
// still begin painting after that.
bool setMade = false;

// Tiling is how often the base map repeats over one unit of texture coordinates: 1.6 packs it
// tighter, and 0.5 spreads one copy over two units.
MaterialPtr Pbr(const Maps& maps, Color tint, float metallic, float smoothness, float tiling = 1) {
    MaterialPtr material = Material::Create("OstrelLit");
    material->SetTexture("_BaseMap", maps.Albedo);
    material->SetTextureScale("_BaseMap", {tiling, tiling});
    material->SetTexture("_MaskMap", maps.Mask);
    material->SetColor("_BaseColor", tint);
    material->SetFloat("_Metallic", metallic);
    material->SetFloat("_Smoothness", smoothness);
    material->SetFloat("_VertexColor", 0);
    return material;
}

// Null for null.
MaterialPtr Tinted(const MaterialPtr& source, Color tint, std::optional<float> smoothness = {}) {
    if (!source) return nullptr;
    MaterialPtr copy = source->Clone();
    // The tint multiplies the library's own colour, so a component above 1 brightens it, as the
    // rope's 1.5 does. It goes on a clone because the source is also used untinted: RustSheet can
    // be art.Iron itself.
    SetIfPresent(*copy, "_BaseColor", source->GetColor("_BaseColor") * tint);
    if (smoothness) SetIfPresent(*copy, "_Smoothness", *smoothness);
    return copy;
}

// A grade past the end of the list gives null, which Or then turns into the fallback.
MaterialPtr Pick(const std::vector<MaterialPtr>& byGrade, BuildGrade grade) {
    const auto index = static_cast<std::size_t>(grade);
    return index < byGrade.size() ? byGrade[index] : nullptr;
}

MaterialPtr Or(const MaterialPtr& wanted, const MaterialPtr& fallback) {
    return wanted ? wanted : fallback;
}

void AddBodywork(VehicleArt& set, const ArtLibrary& art, const Paints& paints) {
    const Maps& paint = paints.Paint;
    const MaterialPtr rustPaint = Pbr(paint, {0.5f, 0.3f, 0.2f}, 0.6f, 0.4f, 1.6f);
    const MaterialPtr wood = Pbr(paints.Wood, {0.45f, 0.36f, 0.26f}, 0, 0.2f, 1.5f);
    set.Pipe = Or(Tinted(art.Iron, {0.62f, 0.48f, 0.38f}, 0.3f), rustPaint);
    set.RustSheet = Or(Pick(art.GradeTrim, BuildGrade::Metal), Or(art.Iron, rustPaint));
    // Falls back on the field set just above, so RustSheet has to come first.
    set.Corrugated = Or(Pick(art.GradeMain, BuildGrade::Metal), set.RustSheet);
    set.Planks = Or(Pick(art.GradeMain, BuildGrade::Wood), Or(art.Planks, wood));
    set.RoughWood = Or(Pick(art.GradeTrim, BuildGrade::Wood), Or(art.Bark, wood));
    set.FadedPaint = Pbr(paint, {0.45f, 0.5f, 0.42f}, 0.6f, 0.35f, 1.3f);
}

void AddMachinery(VehicleArt& set, const ArtLibrary& art, const Paints& paints) {
    const Maps& grime = paints.Grime;
    const Maps& rubber = paints.Rubber;
    set.Engine = Or(Tinted(art.Iron, {0.42f, 0.4f, 0.38f}, 0.35f), Pbr(grime, {0.2f, 0.19f, 0.18f}, 0.7f, 0.35f, 0.6f));
    set.Steel = Or(Tinted(art.Steel, {0.8f, 0.78f, 0.74f}, 0.4f), Pbr(grime, {0.5f, 0.5f, 0.5f}, 0.9f, 0.4f, 0.6f));
    set.Rope = Or(Tinted(art.Canvas, {1.5f, 1.35f, 1.1f}), Pbr(grime, {0.55f, 0.47f, 0.33f}, 0, 0.15f, 2));
    set.Rubber = Pbr(rubber, Color::White, 0, 0.28f, 0.5f);
    // The same maps as Rubber, lightened by a tint above 1 and made less smooth.
    set.RubberOld = Pbr(rubber, {1.7f, 1.6f, 1.5f}, 0, 0.15f, 0.7f);
    set.Lamp = Pbr({}, {0.75f, 0.72f, 0.6f}, 0, 0.8f);
    set.Lamp->SetColor("_EmissionColor", {0.5f, 0.45f, 0.3f});
    set.BrakeLamp = Pbr({}, {0.45f, 0.06f, 0.04f}, 0, 0.7f);
}

void AddTranslucents(VehicleArt& set) {
    set.Blur = Material::Create("OstrelTransparent");
    set.Blur->SetQueue(BlurQueue);
    set.Blur->SetColor("_Color", Color::Shade(0.12f, 0.25f));
    set.Skid = Material::Create("OstrelTransparent");
    set.Skid->SetQueue(SkidQueue);
    set.Skid->SetColor("_Color", {0.035f, 0.03f, 0.025f, 0.55f});
    set.Skid->SetFloat("_Emissive", 1);
    set.Puff = Material::Create("OstrelTransparent");
    set.Puff->SetFloat("_Soft", 1);
}

}  // namespace

VehicleArt VehicleArt::Make(const ArtLibrary* art) {
    // Stands in for a null `art`, so that the helpers can take a reference. It has to live until
    // Make returns, since `library` may refer to it.
    const ArtLibrary empty;
    const ArtLibrary& library = art ? *art : empty;
    VehicleArt set;
    const Paints paints = PaintsAhead().Take();
    AddBodywork(set, library, paints);
    AddMachinery(set, library, paints);
    AddTranslucents(set);
    set.Cloth = Or(Tinted(library.Cloth, {0.42f, 0.4f, 0.32f}), Pbr({}, {0.4f, 0.33f, 0.26f}, 0, 0.2f));
    set.Skin = Or(library.Skin, Pbr({}, {0.8f, 0.64f, 0.5f}, 0, 0.3f));
    set.Jerrycan = library.Jerrycan;
    return set;
}

const VehicleArt& VehicleArt::Get(const ArtLibrary* art) {
    static const VehicleArt set = Make(art);
    setMade = true;
    return set;
}

void VehicleArt::PaintAhead() {
    if (!setMade) PaintsAhead().Begin();
}

}  // namespace OstrelKethra::Client
