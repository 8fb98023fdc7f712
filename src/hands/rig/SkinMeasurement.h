// What a character's mesh says about one of its hands: how thick each finger segment is, and a few points of skin that
// stand for each segment and for the palm in contact tests. Main thread only.
#pragma once

#include <vector>

#include "hands/rig/HandRig.h"

namespace OstrelKethra::Platform {
class SkinnedMeshRenderer;
}

namespace OstrelKethra::Client {

struct SkinMeasurement {
    static constexpr std::size_t FewestPalmPoints = 6;

    // Radii in the world; 0 where there was nothing to measure.
    PerJoint<float> Pad{};
    PerJoint<float> Girth{};
    PerJoint<std::vector<SkinPoint>> Skin;
    std::vector<Vector3> Palm;  // In the hand's space; empty when there are too few.

    // Measured once for each mesh and side. Empty for a character without a skin.
    static const SkinMeasurement& Of(const HandRig& rig, const Node& character);
    // In the pose that the skin has now.
    static SkinMeasurement MeasureSkin(const HandRig& rig, const SkinnedMeshRenderer& skin);
};

// Which of a character's skins is its body.
namespace BodySkin {

// Skinned to this hand, and not a piece of worn gear.
bool Covers(const SkinnedMeshRenderer& skin, const HandRig& rig);
bool IsFullDetail(const SkinnedMeshRenderer& skin);
// For each bone of the skin, HandRig::IdOf.
std::vector<int> BoneIds(const SkinnedMeshRenderer& skin, const HandRig& rig);

}  // namespace BodySkin
}  // namespace OstrelKethra::Client
