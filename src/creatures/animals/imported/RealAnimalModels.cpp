/*
 * Picks the model for an animal, loads it and makes its materials, and keeps the shared hit shapes
 * matched to what can be drawn. The first call to Enabled reads the command line and the stored
 * preference and goes through Switch, as SetEnabled does, so the hit shapes change along with the
 * cached flag. Get depends on that flag, while LoadModel and Materials work without it.
 */
#include "creatures/animals/imported/RealAnimalModels.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

#include "meshes/props/PropMaterials.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Preferences.h"
#include "settings/MobileQuality.h"
#include "shared/combat/hits/AnimalHits.h"
#include "shared/combat/hits/RealBody.h"

namespace OstrelKethra::Client::RealAnimalModels {
namespace {

// Empty until the first question or change, so the preferences are not read at start-up.
std::optional<bool> cachedEnabled;

const Model* Match(AnimalKind kind, bool male) {
    const Model* otherSex = nullptr;
    for (const Model& model : All()) {
        if (model.Kind != kind) continue;
        if (model.Male == male) return &model;
        // Remembers the first model of the other sex, but the search goes on for an exact match.
        if (!otherSex) otherSex = &model;
    }
    return otherSex;
}

bool IsInstalled(const Model& model) {
    return LoadModel(model) != nullptr;
}

// An animal whose model is missing is drawn code-built, so it must be hit as such too.
void DropHitBodiesWithoutModel() {
    std::vector bodies(AnimalHits::RealBodies().begin(), AnimalHits::RealBodies().end());
    const auto unseen = [](const AnimalHits::RealBody& body) {
        const Model* model = Match(body.Kind, body.Male);
        return !model || !IsInstalled(*model);
    };
    // The list is handed back only if something was removed.
    if (std::erase_if(bodies, unseen) > 0) AnimalHits::SetRealBodies(std::move(bodies));
}

void Switch(bool enabled) {
    cachedEnabled = enabled;
    // With no model installed, hits use the code-built shapes even though the switch is on.
    const bool anyDrawn = enabled && std::ranges::any_of(All(), IsInstalled);
    if (anyDrawn) DropHitBodiesWithoutModel();
    AnimalHits::SetUseRealBodies(anyDrawn);
}

TexturePtr LoadTexture(std::string_view name) {
    return name.empty() ? nullptr : Resources::Load<Texture>(fmt::format("RealAnimals/Tex/{}", name));
}

MaterialPtr MaterialOf(const Model& model, std::size_t set, const Material& lit) {
    const Tex& textures = model.Textures[set];
    // The lowest quality tier loads no normal map, and the bump scale below drops to 0 with it.
    const TexturePtr normal =
        MobileQuality::Current != MobileQuality::Tier::Low ? LoadTexture(textures.Normal) : nullptr;
    // Works on a copy, so the shared `lit` material keeps its own textures and values.
    MaterialPtr material = lit.Clone(fmt::format("{} {}", model.Id, set));
    material->SetTexture("_BaseMap", LoadTexture(textures.Albedo));
    material->SetTextureScale("_BaseMap", Vector2::One);
    material->SetTexture("_BumpMap", normal);
    SetIfPresent(*material, "_BumpScale", normal ? 1.0f : 0.0f);
    SetIfPresent(*material, "_MaskMap", TexturePtr());
    SetIfPresent(*material, "_VertexColor", 0.0f);
    material->SetColor("_BaseColor", model.Tint);
    material->SetFloat("_Smoothness", model.Smoothness);
    material->SetFloat("_Metallic", 0.0f);
    return material;
}

}  // namespace

bool Enabled() {
    // Either the command-line switch or a stored 1 is enough to turn the models off.
    if (!cachedEnabled) Switch(!CommandLine::Has("-procedural-animals") && Preferences::GetInt(ProceduralPref) != 1);
    return *cachedEnabled;
}

void SetEnabled(bool enabled) {
    // Applies at once, even against the command line, but at the next start the command line wins
    // again.
    Switch(enabled);
    Preferences::SetInt(ProceduralPref, enabled ? 0 : 1);
}

const Model* Get(AnimalKind kind, bool male) {
    return Enabled() ? Match(kind, male) : nullptr;
}

Node* LoadModel(const Model& model) {
    return Resources::LoadModel(fmt::format("RealAnimals/{}", model.Id));
}

const std::vector<MaterialPtr>& Materials(const Model& model, const Material& lit) {
    // Keyed by a view of the model's Id, so that text must outlive the cache. Once a set is
    // filled, a different `lit` has no effect on it.
    static std::map<std::string_view, std::vector<MaterialPtr>> cache;
    std::vector<MaterialPtr>& materials = cache[model.Id];
    while (materials.size() < model.Textures.size()) materials.push_back(MaterialOf(model, materials.size(), lit));
    // The reference stays valid as other models are added, since a map does not move its entries.
    return materials;
}

}  // namespace OstrelKethra::Client::RealAnimalModels
