#include "creatures/animals/models/AnimalMeshes.h"

#include <array>
#include <cstddef>
#include <optional>

#include "base/MadeAhead.h"
#include "platform/render/Mesh.h"

namespace OstrelKethra::Client::AnimalMeshes {
namespace {

constexpr float BendShare = 0.6f;  // Of the span between the hips, over which the back bends.

// Binds the torso to two bones at the model's middle: the haunch, then the chest.
void SkinTorso(const AnimalModel& model) {
    const Vector3 middle = model.Middle();
    const float halfBend = 0.5f * BendShare * model.HipSpan();
    MeshData& torso = model.Torso->Edit();
    for (const Vector3& vertex : torso.Positions) {
        const float chest = SmoothRamp(middle.Z - halfBend, middle.Z + halfBend, vertex.Z);
        torso.BoneWeights.push_back({{0, 1}, {1.0f - chest, chest}});
    }
    torso.BindPoses.assign(2, Matrix4::Translate(-middle));
}

AnimalModel Finished(AnimalModel model) {
    SkinTorso(model);
    return model;
}

// The code-built looks: only deer differ by sex, so every other kind has one.
enum class Look { Boar, Stag, Doe, Wolf, Bear, Count };

// A look's model, begun on the worker pool ahead of the first that asks for it, or made when asked.
struct LookModel {
    MadeAhead<AnimalModel> Ahead;
    std::optional<AnimalModel> Model;
};

using LookModels = std::array<LookModel, static_cast<std::size_t>(Look::Count)>;

// In the order of `Look`. Never destroyed, so that a model begun and never taken is not waited for at exit.
LookModels& Models() {
    static auto* models = new LookModels{LookModel{MadeAhead<AnimalModel>([] { return Finished(Boar()); })},
                                         LookModel{MadeAhead<AnimalModel>([] { return Finished(Deer(true)); })},
                                         LookModel{MadeAhead<AnimalModel>([] { return Finished(Deer(false)); })},
                                         LookModel{MadeAhead<AnimalModel>([] { return Finished(Wolf()); })},
                                         LookModel{MadeAhead<AnimalModel>([] { return Finished(Bear()); })}};
    return *models;
}

Look LookOf(AnimalKind kind, bool male) {
    switch (kind) {
        case AnimalKind::Deer: return male ? Look::Stag : Look::Doe;
        case AnimalKind::Wolf: return Look::Wolf;
        case AnimalKind::Bear: return Look::Bear;
        default: return Look::Boar;
    }
}

LookModel& ModelOf(AnimalKind kind, bool male) {
    return Models()[static_cast<std::size_t>(LookOf(kind, male))];
}

}  // namespace

void MakeAhead(AnimalKind kind, bool male) {
    LookModel& look = ModelOf(kind, male);
    if (!look.Model) look.Ahead.Begin();
}

const AnimalModel& Get(AnimalKind kind, bool male) {
    LookModel& look = ModelOf(kind, male);
    if (!look.Model) look.Model = look.Ahead.Take();
    return *look.Model;
}

}  // namespace OstrelKethra::Client::AnimalMeshes
