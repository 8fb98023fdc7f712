// The measured shape of one character model's collision proxy: bone-carried capsules sized from the vertices round
// each bone, and skin points sampled from its skinned meshes every 1.5 cm. Measured once per model from the pose it
// has at its first avatar's set-up.
#pragma once

#include <set>
#include <tuple>
#include <vector>

#include "platform/anim/HumanBone.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Animator;
}

namespace OstrelKethra::Client {

// Part 0 is the body, 1 the left upper arm, 2 the right.
struct BodySkinPoint {
    HumanBone A = HumanBone::Hips;
    HumanBone B = HumanBone::Hips;
    float WA = 1.0f;  // Bone B takes the rest.
    Vector3 PA, NA;   // In bone A's space; the normal may be zero.
    Vector3 PB, NB;   // In bone B's.
    int Part = 0;
};

struct BodyFit {
    struct CapsuleEntry {
        HumanBone BoneA;
        Vector3 EndA;  // In bone A's space.
        HumanBone BoneB;
        Vector3 EndB;
        float Radius;
        int Part;
    };

    std::vector<CapsuleEntry> Caps;
    std::vector<BodySkinPoint> Skin;

    // `headRadius` is the entry's, scaled by the body's height.
    static BodyFit Measure(const Platform::Animator& anim, float headRadius);

    void AddSkin(HumanBone a, const Node& ta, HumanBone b, const Node& tb, float wa, Vector3 world, Vector3 normal);
    static bool SkinBone(HumanBone bone);

private:
    std::set<std::tuple<int, int, int>> _taken;  // 1.5 cm cells that hold a skin point.
};

}  // namespace OstrelKethra::Client
