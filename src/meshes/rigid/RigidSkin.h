// Parts that only ever move whole, each carried by a node of its own, joined into one skinned mesh whose bones are
// those nodes: the body then costs one draw a material instead of one a part, and still moves part by part.
#pragma once

#include <span>
#include <string>

#include "platform/math/Matrix4.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct RigidPart {
    MeshPtr Mesh;
    // From the part's own space to the joined mesh's, with every node at rest. A skinned part lies in the joined
    // mesh's space already and keeps its own weights and bind poses.
    Matrix4 Rest = Matrix4::Identity;
    int Bone = 0;  // The first of its bones among the joined mesh's.
};

namespace RigidSkin {

// Submesh i of every part goes into submesh i of the joined mesh. Streams that only some parts have get their usual
// values on the others.
MeshPtr Join(std::string name, std::span<const RigidPart> parts, int boneCount);

}  // namespace RigidSkin
}  // namespace OstrelKethra::Client
