#include "creatures/animals/built/BuiltRig.h"

#include <fmt/format.h>

#include "creatures/animals/AnimalLooks.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client {
namespace {

constexpr float BendMargin = 0.5f;  // Added to the size of the torso's bounds.

}  // namespace

BuiltRig::BuiltRig(Node* root, Node* pivot, const AnimalModel& model, AnimalKind kind, const AnimalLooks& looks)
    : Model(model),
      Root(root),
      Pivot(pivot),
      Chest(Node::Create("Chest", pivot, model.Middle())),
      Haunch(Node::Create("Haunch", pivot, model.Middle())) {
    const std::vector<MaterialPtr> materials{looks.FurOf(kind), looks.Plain};
    const auto part = [&](std::string name, const MeshPtr& mesh, Node* parent, Vector3 at) {
        Node* node = Node::Create(std::move(name), parent, at);
        node->AddComponent<MeshRenderer>(mesh, materials)->SetShadows(looks.Shadows, true);
        return node;
    };

    auto* torso =
        Node::Create("Torso", pivot)
            ->AddComponent<SkinnedMeshRenderer>(model.Torso, materials, std::vector<Handle<Node>>{Haunch, Chest});
    torso->RootBone = pivot;
    torso->LocalBounds = model.Torso->LocalBounds();
    torso->LocalBounds->Expand(BendMargin);
    torso->SetShadows(looks.Shadows, true);
    Torso = torso;

    const Vector3 middle = model.Middle();
    Neck = part("Neck", model.Neck, Chest, model.NeckPivot - middle);
    Head = part("Head", model.Head, Neck, model.HeadPivot);
    Tail = part("Tail", model.Tail, Haunch, model.TailPivot - middle);

    for (int i = 0; i < AnimalLegCount; ++i) {
        Leg& leg = Legs[i];
        leg.Front = i < 2;
        leg.Side = i % 2 == 0 ? -1.0f : 1.0f;
        const LegModel& parts = *(leg.Model = leg.Front ? &model.Front : &model.Hind);
        leg.Hip = part(fmt::format("Leg{}", i), parts.Upper.Mesh, leg.Front ? Chest : Haunch,
                       parts.Hip.WithX(parts.Hip.X * leg.Side) - middle);
        leg.Knee = part(fmt::format("Cannon{}", i), parts.Mid.Mesh, leg.Hip, Vector3::Down * parts.Upper.Length);
        leg.Ankle = part(fmt::format("Foot{}", i), parts.Lower.Mesh, leg.Knee, Vector3::Down * parts.Mid.Length);
    }
}

}  // namespace OstrelKethra::Client
