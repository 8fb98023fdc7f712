#include "creatures/animals/models/AnimalMeshes.h"

#include <array>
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

AnimalModel MakeBoar() {
    return Finished(Boar());
}
AnimalModel MakeStag() {
    return Finished(Deer(true));
}
AnimalModel MakeDoe() {
    return Finished(Deer(false));
}
AnimalModel MakeWolf() {
    return Finished(Wolf());
}
AnimalModel MakeBear() {
    return Finished(Bear());
}

// One model of each look, begun on the worker pool ahead of the first that asks for it, or made when asked.
struct Look {
    MadeAhead<AnimalModel> Ahead;
    std::optional<AnimalModel> Model;
};

// Never destroyed, so that a model begun and never taken is not waited for at exit.
std::array<Look, 5>& Looks() {
    static auto* looks =
        new std::array<Look, 5>{Look{MadeAhead<AnimalModel>(MakeBoar)}, Look{MadeAhead<AnimalModel>(MakeStag)},
                                Look{MadeAhead<AnimalModel>(MakeDoe)}, Look{MadeAhead<AnimalModel>(MakeWolf)},
                                Look{MadeAhead<AnimalModel>(MakeBear)}};
    return *looks;
}

Look& LookOf(AnimalKind kind, bool male) {
    switch (kind) {
        case AnimalKind::Deer: return Looks()[male ? 1 : 2];
        case AnimalKind::Wolf: return Looks()[3];
        case AnimalKind::Bear: return Looks()[4];
        default: return Looks()[0];
    }
}

}  // namespace

void MakeAhead(AnimalKind kind, bool male) {
    Look& look = LookOf(kind, male);
    if (!look.Model) look.Ahead.Begin();
}

const AnimalModel& Get(AnimalKind kind, bool male) {
    Look& look = LookOf(kind, male);
    if (!look.Model) look.Model = look.Ahead.Take();
    return *look.Model;
}

}  // namespace OstrelKethra::Client::AnimalMeshes
