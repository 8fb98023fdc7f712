// The body's skin points gathered into patches: the points carried by the same bones that lie in one 10 cm cell of
// the first bone's space. Each patch keeps a bounding sphere in each bone's space, so that the collision proxy can
// tell where a patch lies from the bones alone and place only the patches that a query comes near.
#pragma once

#include <span>
#include <vector>

#include "avatar/body/BodyFit.h"
#include "avatar/body/PointSphere.h"
#include "platform/math/Matrix4.h"

namespace OstrelKethra::Client {

class SkinPatches {
public:
    static constexpr float Cell = 0.1f;  // Metres, in the first bone's space.

    using Sphere = PointSphere;

    // `boneA` and `boneB` give each point's bones as indices into the proxy's bone list.
    void Build(std::span<const BodySkinPoint> points, std::span<const int> boneA, std::span<const int> boneB);

    std::size_t Count() const { return _patches.size(); }
    int PatchOf(std::size_t point) const { return _patchOf[point]; }
    std::span<const int> PointsOf(std::size_t patch) const;
    // Whether a bone of the patch is among those that moved.
    bool Moved(std::size_t patch, std::span<const char> movedBones) const;
    // A sphere that holds every point of the patch as the bones, with their stretches, place it.
    Sphere Bound(std::size_t patch, std::span<const Matrix4> bones, std::span<const float> stretches) const;

    // The most a bone's placement lengthens any vector: at least the longest of its axes, exactly that when the axes
    // stand square to each other.
    static float Stretch(const Matrix4& bone);

private:
    struct Patch {
        int BoneA = 0, BoneB = 0;
        bool Blended = false;  // Its points lie between where the two bones place them.
        Sphere InA, InB;
        int First = 0, Size = 0;  // Into _members.
    };

    std::vector<Patch> _patches;
    std::vector<int> _members;  // The points of each patch in turn.
    std::vector<int> _patchOf;
};

}  // namespace OstrelKethra::Client
