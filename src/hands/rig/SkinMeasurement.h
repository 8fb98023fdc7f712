// What a character's mesh says about one of its hands: how thick each finger segment is, the skin of each segment as it
// is drawn, and a few points that stand for the palm in contact tests. Main thread only.
#pragma once

#include <vector>

#include "hands/rig/HandRig.h"
#include "platform/render/MeshData.h"

namespace OstrelKethra::Platform {
class SkinnedMeshRenderer;
}

namespace OstrelKethra::Client {

struct SkinMeasurement {
    static constexpr std::size_t FewestPalmPoints = 6;

    // Radii in the world; 0 where there was nothing to measure.
    PerJoint<float> Pad{};
    PerJoint<float> Girth{};
    PerJoint<PatchedSkin> Skin;  // Every vertex that each segment's bone moves most.
    PatchedSkin ThumbBall;       // Every vertex that the hand moves most and the thumb moves too.
    std::vector<Vector3> Palm;   // In the hand's space; empty when there are too few.
    // The palm side's skin below the knuckles that the hand moves most and a finger nearly as much, in the hand's
    // space with the fingers straight.
    std::vector<Vector3> RootPads;

    // Measured once for each mesh and side, and kept as long as a hand holds it. Empty for a character without a skin.
    static std::shared_ptr<const SkinMeasurement> Of(const HandRig& rig, const Node& character);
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
// The id of the part that a vertex belongs to, of its segment or of the hand, or -1: that of the heavier of its first
// two bones.
int OwnerOf(const BoneWeight& vertex, const std::vector<int>& boneIds);

}  // namespace BodySkin
}  // namespace OstrelKethra::Client
