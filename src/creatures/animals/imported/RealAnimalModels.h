// The rigged animal models that replace the code-built bodies where the assets have them: their table, the switch that
// turns them off, and their loading.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/combat/animals/AnimalKind.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client::RealAnimalModels {

// A stored 1 selects the code-built animals, as does the switch "-procedural-animals".
inline constexpr std::string_view ProceduralPref = "ostrel.animals.procedural";

struct Tex {
    std::string_view Albedo;
    std::string_view Normal{};
    bool NoHit = false;  // Its submesh has no hit shapes.
};

struct Clip {
    std::string_view Name;
    bool Loop = false;
    float Length = 0.0f;
    float Speed = 0.0f;  // The ground that it covers, m/s.
};

struct Model {
    std::string_view Id;
    AnimalKind Kind = AnimalKind::Boar;
    bool Male = true;
    float SourceScale = 1.0f;
    std::vector<Tex> Textures;  // By submesh.
    std::vector<Clip> Clips;
    std::array<int, 3> Tris;  // By level of detail.
    Color Tint = Color::White;
    float Smoothness = 0.06f;
    float GrazeTilt = 0.0f;  // Degrees, for a model without a clip of eating.
    std::string_view Neck;   // Names of bones.
    std::array<std::string_view, 4> LegRoots;
};

std::span<const Model> All();

// A change shows in bodies made afterwards. Both keep the hit model in step with what is drawn.
bool Enabled();
void SetEnabled(bool enabled);

// The kind's model of that sex, or else of the other. Null while they are switched off.
const Model* Get(AnimalKind kind, bool male);
// An inactive template; null when the assets lack it.
Node* LoadModel(const Model& model);
// One for each texture set, copied from `lit` on first use.
const std::vector<MaterialPtr>& Materials(const Model& model, const Material& lit);

}  // namespace OstrelKethra::Client::RealAnimalModels
