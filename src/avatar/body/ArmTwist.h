// For models without twist bones of their own: six segment bones along each forearm, the meshes re-skinned onto them,
// and each frame segment k turned by k/6 of the hand's roll about the forearm, so the skin between elbow and wrist
// turns gradually instead of wringing at the wrist. Angles are in degrees. Main thread only.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/render/Fwd.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Animator;
class SkinnedMeshRenderer;
struct BoneWeight;
}  // namespace OstrelKethra::Platform

namespace OstrelKethra::Client {

class ArmTwist {
public:
    static constexpr int Segments = 6;
    // For every avatar; the scenario runner flips it.
    static inline bool Enabled = true;

    // A weight of one vertex on one bone, as the re-skinning gathers them.
    using Weights = std::vector<std::pair<int, float>>;

    // Stops short, inactive and with every mesh left as it was, when a hand is not a child of its forearm.
    ArmTwist(const Animator& skeleton, std::span<SkinnedMeshRenderer* const> renderers);

    bool Active() const { return _active; }
    // Turns the segments by the hands' rolls of this pose.
    void Apply();
    // As last applied; 0 for a missing side.
    float Roll(bool left) const;

    // The hand's roll about its forearm, away from `bindRel`, its rotation relative to the forearm at rest.
    static float RollOf(const Node& lower, const Node& hand, Quaternion bindRel);

    // Gives the renderer the segment bones and a copy of its mesh weighted onto them. A renderer whose mesh no forearm
    // moves, and whose weights are already the heaviest four summing to one, keeps its mesh and bones.
    void Rebind(SkinnedMeshRenderer& renderer) const;
    // The copy of `source` for the left and right forearms at these places of the bone list (-1: not in it), or none
    // when it would weigh every vertex as `source` does.
    MeshPtr Build(Mesh& source, int left, int right) const;
    static void Add(Weights& weights, int bone, float weight);

private:
    struct Side {
        Handle<Node> Lower;
        Handle<Node> Hand;
        std::array<Handle<Node>, Segments> Twist;  // From the elbow; the last one sits at the wrist.
        Vector3 AxisLocal;                         // From elbow to wrist, in the forearm's space.
        Quaternion BindRel;
        float Roll = 0.0f;
    };

    static std::optional<Side> MakeSide(const Animator& skeleton, bool left);
    std::vector<BoneWeight> SplitWeights(const MeshData& source, int left, int right) const;

    std::array<std::optional<Side>, 2> _sides;  // Left, then right.
    bool _active = false;

    // Re-skinned meshes by source mesh and forearm places, for the program's life. The source is kept with its copy,
    // which is null where the source serves as it is.
    using MeshKey = std::tuple<const Mesh*, int, int>;
    static inline std::map<MeshKey, std::pair<MeshPtr, MeshPtr>> _meshes;
};

}  // namespace OstrelKethra::Client
