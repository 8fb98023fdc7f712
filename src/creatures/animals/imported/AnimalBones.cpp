/*
 * Walks a bone tree to pick out chains of bones, then turns those bones in the root's frame.
 * FindLegs goes down from named bones through MainChild, while FindNeck climbs from the head
 * through the parents. RootFrame reads places and bearings relative to the root and writes them
 * back as local rotations. It caches nothing, so a reading reflects the rotations set before it,
 * and Solve relies on that.
 */
#include "creatures/animals/imported/AnimalBones.h"

#include <algorithm>

#include "base/Utf8.h"
#include "platform/render/Renderer.h"

namespace OstrelKethra::Client::AnimalBones {
namespace {

constexpr std::size_t LongestNeck = 4;
constexpr std::size_t LongestUnnamedNeck = 3;
constexpr float ShortestBone = 0.0001f;
// Shares of a leg's length.
constexpr float NearestReach = 0.05f;
constexpr float FarthestReach = 0.998f;

// Depth first. `matches` gets the name in lower case.
Node* FindFirst(Node& from, const auto& matches) {
    if (matches(Utf8::ToLower(from.Name()))) return &from;
    for (Node* child : from.Children()) {
        if (Node* found = FindFirst(*child, matches)) return found;
    }
    return nullptr;
}

int Depth(const Node& bone) {
    int deepest = 0;
    for (const Node* child : bone.Children()) deepest = Max(deepest, Depth(*child));
    return deepest + 1;
}

}  // namespace

Node* FindDeep(Node& from, std::string_view name) {
    const std::string wanted = Utf8::ToLower(name);
    return FindFirst(from, [&](const std::string& each) { return each == wanted; });
}

Node* FindHead(Node& from) {
    return FindFirst(from,
                     [](const std::string& name) { return name.starts_with("righead") || name.ends_with("head"); });
}

Node* MainChild(const Node& bone) {
    Node* main = nullptr;
    for (Node* child : bone.Children()) {
        // Only a deeper child replaces the choice, so of equally deep ones the first stays.
        if (!child->GetComponent<Renderer>() && (!main || Depth(*child) > Depth(*main))) main = child;
    }
    return main;
}

std::vector<Leg> FindLegs(const Node& root, Node& instance, const RealAnimalModels::Model& model) {
    const RootFrame frame(root);
    std::vector<Leg> legs;
    float middleZ = 0.0f;
    for (const std::string_view name : model.LegRoots) {
        Leg leg{FindDeep(instance, name)};
        leg.Middle = leg.Upper ? MainChild(*leg.Upper) : nullptr;
        leg.Lower = leg.Middle ? MainChild(*leg.Middle) : nullptr;
        // One missing root, or a chain of fewer than three bones, discards the legs already found.
        if (!leg.Lower) return {};
        for (Node* bone = leg.Lower; bone; bone = MainChild(*bone)) leg.Tip = bone;
        middleZ += frame.PositionOf(leg.Upper).Z / static_cast<float>(model.LegRoots.size());
        legs.push_back(leg);
    }
    // Needs the finished mean: hips at Z 0.6, 0.6, -0.4 and -0.4 average 0.1, so the first two are
    // front legs.
    for (Leg& leg : legs) leg.Front = frame.PositionOf(leg.Upper).Z > middleZ;
    return legs;
}

std::vector<Node*> FindNeck(Node& instance, const RealAnimalModels::Model& model) {
    const Node* base = model.Neck.empty() ? nullptr : FindDeep(instance, model.Neck);
    const std::size_t longest = base ? LongestNeck : LongestUnnamedNeck;
    std::vector<Node*> neck;
    // Climbs until it has taken the base or reached the limit, and leaves out the instance itself.
    for (Node* bone = FindHead(instance); bone && bone != &instance && neck.size() < longest; bone = bone->Parent()) {
        neck.push_back(bone);
        if (bone == base) break;
    }
    std::ranges::reverse(neck);
    return neck;
}

Quaternion RootFrame::RotationOf(const Node* bone) const {
    Quaternion rotation;
    for (; bone && bone != &_root; bone = bone->Parent()) rotation = bone->LocalRotation() * rotation;
    return rotation;
}

void RootFrame::Rotate(Node* bone, Quaternion turn) const {
    const Quaternion parent = RotationOf(bone->Parent());
    // Gives the bone the root-frame rotation `turn * old`; the parent's rotation and its inverse
    // carry the turn into local space.
    bone->SetLocalRotation(parent.Inverse() * turn * parent * bone->LocalRotation());
}

void RootFrame::Solve(const Leg& leg, Vector3 target) const {
    const Quaternion footBearing = RotationOf(leg.Lower);
    const Vector3 hip = PositionOf(leg.Upper), knee = PositionOf(leg.Middle), ankle = PositionOf(leg.Lower);
    const float thigh = Vector3::Distance(hip, knee), shin = Vector3::Distance(knee, ankle);
    // Returns before any bone is turned, and keeps zero lengths out of the divisions below.
    if (thigh < ShortestBone || shin < ShortestBone) return;

    // A straight leg has no plane of its own: a front knee goes forward, a hind one back.
    const Vector3 plane = Vector3::Cross(ankle - hip, knee - hip);
    const Vector3 hinge = plane.LengthSq() >= 1e-8f ? plane.Normalized() : (leg.Front ? Vector3::Left : Vector3::Right);

    // A target out of range is approached but not met. The lower limit also keeps `reach` above
    // zero for the division.
    const float reach =
        Clamp(Vector3::Distance(hip, target), (thigh + shin) * NearestReach, (thigh + shin) * FarthestReach);
    // Law of cosines: with thigh, shin and reach all 0.5, both angles come out at 60 degrees.
    const float atHip = AcosDeg((Square(thigh) + Square(reach) - Square(shin)) / (2.0f * thigh * reach));
    const float atKnee = AcosDeg((Square(thigh) + Square(shin) - Square(reach)) / (2.0f * thigh * shin));
    Rotate(leg.Upper, Quaternion::AngleAxis(atHip - Vector3::Angle(ankle - hip, knee - hip), hinge));
    // The angle measured before the hip turned still holds, because that turn moved the whole
    // lower leg with the thigh.
    Rotate(leg.Middle, Quaternion::AngleAxis(atKnee - Vector3::Angle(hip - knee, ankle - knee), hinge));
    // The leg now has the right length, so one swing about the hip points it at the target. The
    // ankle is read afresh after both bends.
    Rotate(leg.Upper, Quaternion::FromTo(PositionOf(leg.Lower) - hip, target - hip));
    // Undoes what the three turns above did to the foot's bearing.
    leg.Lower->SetLocalRotation(RotationOf(leg.Lower->Parent()).Inverse() * footBearing);
}

}  // namespace OstrelKethra::Client::AnimalBones
