#include "creatures/animals/models/AnimalMeshes.h"

#include <map>
#include <utility>

#include "platform/render/Mesh.h"

namespace OstrelKethra::Client::AnimalMeshes {
namespace {

constexpr float BendShare = 0.6f;  // Of the span between the hips, over which the back bends.

AnimalModel Build(AnimalKind kind, bool male) {
    switch (kind) {
        case AnimalKind::Deer: return Deer(male);
        case AnimalKind::Wolf: return Wolf();
        case AnimalKind::Bear: return Bear();
        default: return Boar();
    }
}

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

}  // namespace

const AnimalModel& Get(AnimalKind kind, bool male) {
    static std::map<std::pair<AnimalKind, bool>, AnimalModel> cache;
    const auto [entry, isNew] = cache.try_emplace({kind, male});
    if (isNew) {
        entry->second = Build(kind, male);
        SkinTorso(entry->second);
    }
    return entry->second;
}

}  // namespace OstrelKethra::Client::AnimalMeshes
