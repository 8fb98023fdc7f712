/*
 * Finds the material for each surface, taking imported art first and a tinted clone of the
 * fallback where there is none. Clones that are to be changed are made apart from the shared
 * materials. Windows go through three steps: Prepare may make their copy early, LightWindows puts
 * it to use, and SetWindowGlow then changes its emission.
 */
#include "worldview/monuments/MonumentMaterials.h"

#include <algorithm>
#include <string>
#include <utility>

#include "meshes/props/PropMaterials.h"
#include "platform/render/Material.h"

namespace OstrelKethra::Client {
namespace {

const PropertyId EmissionColorId = "_EmissionColor";

}  // namespace

MonumentMaterials::MonumentMaterials(MaterialPtr fallback)
    : _art(MonumentArt::Instance()), _fallback(std::move(fallback)) {}

// Window glass is not asked for, since without it Art falls back on the Glass surface, which is
// checked here.
bool MonumentMaterials::AllFromArt() const {
    if (!_art || !_art->LampGlow) return false;
    return std::ranges::all_of(EnumValues<MonMat>(), [this](MonMat surface) {
        return _art->Surface(static_cast<std::uint8_t>(surface)) != nullptr;
    });
}

void MonumentMaterials::Prepare() {
    Galvanised();
    if (!_windowLit && !_windowsReady) _windowsReady = WindowCopy();
}

Color MonumentMaterials::FallbackColor(MonMat surface) {
    switch (surface) {
        case MonMat::Concrete:
        case MonMat::Floor:
        case MonMat::Plaster:
        case MonMat::Barrier: return {0.55f, 0.55f, 0.53f};
        case MonMat::Asphalt: return {0.2f, 0.2f, 0.21f};
        case MonMat::Cladding: return {0.5f, 0.55f, 0.58f};
        case MonMat::Rail: return {0.78f, 0.6f, 0.1f};
        case MonMat::ContainerRed: return {0.5f, 0.14f, 0.1f};
        case MonMat::ContainerBlue: return {0.12f, 0.25f, 0.42f};
        case MonMat::ContainerGreen: return {0.2f, 0.33f, 0.2f};
        case MonMat::Wood: return {0.45f, 0.35f, 0.24f};
        case MonMat::Rubber: return {0.05f, 0.05f, 0.05f};
        default: return {0.35f, 0.36f, 0.37f};
    }
}

// The fallback must not be null once this is reached.
MaterialPtr MonumentMaterials::Plain(std::string name, Color color) const {
    MaterialPtr material = _fallback->Clone(std::move(name));
    material->SetFloat("_VertexColor", 0);
    material->SetColor("_BaseColor", color);
    return material;
}

// A plain material is made once per surface and then shared. MonumentGeometry groups pieces by the
// material's address, so a new one for each call would split them into separate meshes.
MaterialPtr MonumentMaterials::Mat(MonMat surface) {
    if (MaterialPtr imported = _art ? _art->Surface(static_cast<std::uint8_t>(surface)) : nullptr) return imported;
    MaterialPtr& plain = _plain[surface];
    if (!plain) plain = Plain("Mon " + std::string(NameOf(surface)), FallbackColor(surface));
    return plain;
}

MaterialPtr MonumentMaterials::Art(ArtSlot slot, MonMat fallback) {
    const MaterialPtr imported = FromArt(slot);
    return imported ? imported : Mat(fallback);
}

MaterialPtr MonumentMaterials::Galvanised() {
    if (_galv) return _galv;
    // A clone, so that the new colour does not spread to everything made of steel.
    _galv = Mat(MonMat::Steel)->Clone("Mon galvanised");
    SetIfPresent(*_galv, "_BaseColor", Color{0.56f, 0.58f, 0.6f});
    SetIfPresent(*_galv, "_Metallic", 0.55f);
    SetIfPresent(*_galv, "_Smoothness", 0.4f);
    return _galv;
}

MaterialPtr MonumentMaterials::LampGlow() const {
    if (MaterialPtr imported = FromArt(&MonumentArt::LampGlow)) return imported;
    MaterialPtr glow = Plain("Mon glow", {1, 0.9f, 0.7f});
    glow->SetColor(EmissionColorId, {8, 6, 3});
    return glow;
}

// Cloned because SetWindowGlow changes its emission, which would otherwise light up all that
// shares the glass.
MaterialPtr MonumentMaterials::WindowCopy() {
    return Art(&MonumentArt::WindowGlass, MonMat::Glass)->Clone("Mon windows");
}

// Comes before the windows are shaped: until then WindowGlass returns the shared glass, which
// SetWindowGlow never touches. Further calls change nothing.
void MonumentMaterials::LightWindows() {
    if (!_windowLit) _windowLit = _windowsReady ? std::exchange(_windowsReady, nullptr) : WindowCopy();
}

MaterialPtr MonumentMaterials::WindowGlass() {
    return _windowLit ? _windowLit : Mat(MonMat::Glass);
}

void MonumentMaterials::SetWindowGlow(Color emission) {
    if (_windowLit) _windowLit->SetColor(EmissionColorId, emission);
}

}  // namespace OstrelKethra::Client
