// One model's humanoid bones and their rest pose: turns a `HumanPose` into that model's own local transforms, whatever
// axes its bones have.
#pragma once

#include "platform/anim/HumanPose.h"
#include "platform/math/Pose.h"
#include "platform/scene/Handle.h"

namespace OstrelKethra::Platform {

class CloneMap;
class Node;

// Null where the rig lacks the bone.
using HumanBoneMap = PerHumanBone<Node*>;

// Recognises the bones below `root` by name: as in `HumanBone`, or in the usual motion-capture style ("LeftUpLeg",
// "LeftForeArm", "Spine1", "LeftHandIndex2"). A prefix that ends in ":" is ignored.
HumanBoneMap FindHumanBones(Node& root);

class HumanSkeleton {
public:
    HumanSkeleton() = default;
    // The pose that the bones are in now becomes the rest pose. The model must stand on `root`'s origin, facing +z.
    HumanSkeleton(const Node& root, const HumanBoneMap& bones);

    Node* Bone(HumanBone bone) const { return _joints[bone].Bone; }

    // Writes the position and rotation of every bone. `clipHipsHeight` is that of the figure the pose was made for.
    // A missing bone's rotation passes to its children.
    void Apply(const HumanPose& pose, float clipHipsHeight) const;
    void Remap(const CloneMap& map);

private:
    struct Joint {
        Handle<Node> Bone;
        Vector3 RestPosition;     // Local.
        Quaternion RestRotation;  // In the model's axes.
        Quaternion ModelToParent;
    };

    PerHumanBone<Joint> _joints{};
    float _hipsHeight = 0.0f;
    float _hipsParentScale = 1.0f;  // Units of the space that the hips move in, per unit of the model.
};

}  // namespace OstrelKethra::Platform
