// Finds the leg and neck chains of an imported animal, by name and by the shape of its bone tree, and works on bones in
// the frame of the body's root, where its place, size and mirroring do not matter.
#pragma once

#include <string_view>
#include <vector>

#include "creatures/animals/imported/RealAnimalModels.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client::AnimalBones {

struct Leg {
    Node* Upper = nullptr;
    Node* Middle = nullptr;
    Node* Lower = nullptr;
    Node* Tip = nullptr;
    bool Front = false;
};

// Names are compared without case. Null when there is no such bone.
Node* FindDeep(Node& from, std::string_view name);
// Exporters call it "Head", "RigHead_020" or "Wolf_Head".
Node* FindHead(Node& from);
// The child with the longest chain below it, leaving out meshes. Null for a leaf.
Node* MainChild(const Node& bone);

// All four, or none.
std::vector<Leg> FindLegs(const Node& root, Node& instance, const RealAnimalModels::Model& model);
// From the body to the head; empty without a head.
std::vector<Node*> FindNeck(Node& instance, const RealAnimalModels::Model& model);

class RootFrame {
public:
    explicit RootFrame(const Node& root) : _root(root) {}

    Vector3 PositionOf(const Node* bone) const { return _root.InverseTransformPoint(bone->Position()); }
    Quaternion RotationOf(const Node* bone) const;
    void Rotate(Node* bone, Quaternion turn) const;
    // Bends the leg in its own plane until its lower joint is at `target`. The foot keeps its bearing.
    void Solve(const Leg& leg, Vector3 target) const;

private:
    const Node& _root;
};

}  // namespace OstrelKethra::Client::AnimalBones
