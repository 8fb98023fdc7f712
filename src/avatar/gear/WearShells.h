// Gloves, boots and wraps grown out of a character's own body mesh: the hand or foot region of both sides and a cuff
// of forearm or shin are copied, pushed out along their normals by a thickness that changes over the tips, the cuff
// and the sole, wrapped in texture coordinates around the limb, and skinned to the body's skeleton, so that the shell
// follows every pose. Shell meshes and materials are built once for the whole program. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "avatar/gear/WearShell.h"
#include "platform/anim/HumanBone.h"
#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Animator;
class SkinnedMeshRenderer;
struct BoneWeight;
}  // namespace OstrelKethra::Platform

namespace OstrelKethra::Client::WearShells {

inline constexpr int RShell = 15;  // The body region number of every shell vertex.

// One hand or foot of the body mesh, in its bind space.
struct Side {
    std::vector<bool> Limb;  // Per body bone: the forearm or shin, or under it.
    std::vector<bool> Tip;   // Fingers or toes.
    std::vector<bool> Open;  // Outer finger segments left bare.
    Vector3 Joint;           // Wrist or ankle.
    Vector3 Axis;            // Unit, from elbow to wrist or knee to ankle.
    Vector3 B1, B2;          // Across the axis.
    float Unit = 1.0f;       // Metres per bind-space unit along the limb.
    float Lowest = -MaxFloat;
};

// A switched-off shell renderer named `name` beside the body renderer; null when none can be made.
Platform::SkinnedMeshRenderer* Attach(Node* root, Platform::Animator* animator, const std::string& name,
                                      const std::optional<WearShell>& spec);
// The shell's material from a gear surface material.
MaterialPtr CharacterMaterial(const MaterialPtr& surface, bool viewModel);

Platform::SkinnedMeshRenderer* BodyRenderer(Node& root, const Platform::Animator& animator, bool hands);
// Null when the body mesh has no such region, or lacks a normal or a bone weight on any vertex.
MeshPtr Build(const Platform::SkinnedMeshRenderer& body, const Platform::Animator& animator, const WearShell& spec,
              const std::string& name);
std::optional<Side> MakeSide(const Platform::SkinnedMeshRenderer& body, const Platform::Animator& animator,
                             const WearShell& spec, bool left);
float Weight(const Platform::BoneWeight& weights, const std::vector<bool>& set);

}  // namespace OstrelKethra::Client::WearShells
