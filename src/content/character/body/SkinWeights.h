// How much of a vertex each bone carries, in a form that can be blended freely.
#pragma once

#include "platform/anim/HumanBone.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshData.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::CharacterArt {

class SkinWeights {
public:
    SkinWeights() = default;
    explicit SkinWeights(HumanBone bone) { _shares[bone] = 1.0f; }
    // For a point of the trunk, the head, or a limb as far as the wrist or the toes.
    static SkinWeights At(Vector3 point);

    void Add(const SkinWeights& other, float factor);
    // Takes `share` of every bone's weight and gives it to this one.
    SkinWeights& HandOver(HumanBone bone, float share);
    SkinWeights Mirrored() const;
    // The four heaviest, heaviest first. Bones are numbered as in `HumanBone`.
    BoneWeight Packed() const;

private:
    PerHumanBone<float> _shares{};
};

}  // namespace OstrelKethra::Client::CharacterArt
