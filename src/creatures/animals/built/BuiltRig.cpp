/*
 * Builds the nodes of a code-built body and the one skinned mesh that draws it. Neck, head and
 * front legs hang from the chest, tail and hind legs from the haunch, so bending the trunk carries
 * them along. Each part is entered as a bone and as a rigid part with that bone's index; the parts
 * are then joined and shown by one renderer.
 */
#include "creatures/animals/built/BuiltRig.h"

#include <fmt/format.h>

#include <map>

#include "creatures/animals/AnimalLooks.h"
#include "meshes/rigid/RigidSkin.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client {
namespace {

constexpr float BendMargin = 0.5f;  // Added to the size of the body's bounds at rest.

// Every body of one model stands alike at rest, so the first one built joins the parts for all of them.
const MeshPtr& JoinedBody(const AnimalModel& model, std::span<const RigidPart> parts, int bones) {
    // Keyed by the model's address and kept until the program ends, so a model must stay where it
    // is.
    static std::map<const AnimalModel*, MeshPtr> joined;
    MeshPtr& body = joined[&model];
    if (!body) body = RigidSkin::Join("Animal body", parts, bones);
    return body;
}

}  // namespace

BuiltRig::BuiltRig(Node* root, Node* pivot, const AnimalModel& model, AnimalKind kind, const AnimalLooks& looks)
    : Model(model),
      Root(root),
      Pivot(pivot),
      Chest(Node::Create("Chest", pivot, model.Middle())),
      Haunch(Node::Create("Haunch", pivot, model.Middle())) {
    // The torso bends between its two bones; the other parts are carried whole by bones of their own.
    std::vector<Handle<Node>> bones{Haunch, Chest};
    // The haunch is bone 0 and the chest bone 1, so the neck becomes 2, the head 3 and the tail 4.
    std::vector<RigidPart> parts{{.Mesh = model.Torso, .Bone = 0}};
    // Rest poses are taken relative to the pivot, so the shared mesh does not depend on where the
    // first body stood.
    const Matrix4 fromPivot = pivot->WorldToLocal();
    const auto part = [&](std::string name, const MeshPtr& mesh, Node* parent, Vector3 at) {
        Node* node = Node::Create(std::move(name), parent, at);
        // The index is read before the node is added, so it is the place that the node is about to
        // take.
        parts.push_back(
            {.Mesh = mesh, .Rest = fromPivot * node->LocalToWorld(), .Bone = static_cast<int>(bones.size())});
        bones.emplace_back(node);
        return node;
    };

    const Vector3 middle = model.Middle();
    // Chest and haunch sit at the model's middle, so pivots under them are shifted by it. The
    // head's pivot is passed on as it is, relative to the neck.
    Neck = part("Neck", model.Neck, Chest, model.NeckPivot - middle);
    Head = part("Head", model.Head, Neck, model.HeadPivot);
    Tail = part("Tail", model.Tail, Haunch, model.TailPivot - middle);

    for (int i = 0; i < AnimalLegCount; ++i) {
        Leg& leg = Legs[i];
        leg.Front = i < 2;
        // Even legs are on the left, odd ones on the right. Bearing::LameLeg counts on this order:
        // 2 is the left hind leg and 3 the right.
        leg.Side = i % 2 == 0 ? -1.0f : 1.0f;
        const LegModel& legParts = *(leg.Model = leg.Front ? &model.Front : &model.Hind);
        leg.Hip = part(fmt::format("Leg{}", i), legParts.Upper.Mesh, leg.Front ? Chest : Haunch,
                       legParts.Hip.WithX(legParts.Hip.X * leg.Side) - middle);
        leg.Knee = part(fmt::format("Cannon{}", i), legParts.Mid.Mesh, leg.Hip, Vector3::Down * legParts.Upper.Length);
        leg.Ankle = part(fmt::format("Foot{}", i), legParts.Lower.Mesh, leg.Knee, Vector3::Down * legParts.Mid.Length);
    }

    const MeshPtr& body = JoinedBody(model, parts, static_cast<int>(bones.size()));
    auto* torso = Node::Create("Torso", pivot)
                      ->AddComponent<SkinnedMeshRenderer>(
                          body, std::vector<MaterialPtr>{looks.FurOf(kind), looks.Plain}, std::move(bones));
    torso->RootBone = pivot;
    torso->LocalBounds = body->LocalBounds();
    // Posed limbs can reach beyond the bounds at rest, and PoseInterval slows a distant body whose
    // torso counts as unseen.
    torso->LocalBounds->Expand(BendMargin);
    torso->SetShadows(looks.Shadows, true);
    Torso = torso;
}

}  // namespace OstrelKethra::Client
