/*
 * Gives the structures of a wrecked car their looks: the body, the hinged parts and the blue
 * boxes. Build picks the path by kind: a stash places nothing and still succeeds, a box is built
 * in code without the library, and the rest need the vehicle that the structure's variant names.
 * Hinged parts are copied out of that vehicle's template by node name, while the car itself is
 * placed with its part nodes switched off, so a door is not drawn twice.
 */
#include "meshes/props/WreckArt.h"

#include <algorithm>

#include "base/Utf8.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/art/ModelSpawn.h"
#include "meshes/builders/MeshBuilder.h"
#include "meshes/props/PropMaterials.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "shared/world/building/Structure.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Client::WreckArt {
namespace {

constexpr Color32 BoxBlue{40, 92, 168};
constexpr Color32 LidBlue{26, 60, 110};
constexpr Color32 LatchGrey{200, 200, 200};
constexpr float CabinBoxInset = 0.55f;  // From the door towards the middle of the car.

void AddToolbox(MeshBuilder& builder) {
    // Boxes are given by their centre, so the toolbox stands on y = 0. Its body ends at 0.26,
    // where the lid begins, and the ribs rise to 0.301, just above the lid's top at 0.29.
    builder.Box({0, 0.13f, 0}, {0.56f, 0.26f, 0.38f}, BoxBlue);
    builder.Box({0, 0.275f, 0}, {0.6f, 0.03f, 0.42f}, LidBlue);
    builder.Box({0, 0.27f, 0.21f}, {0.1f, 0.06f, 0.02f}, LatchGrey);
    builder.BoxPair({0.2f, 0.295f, 0}, {0.04f, 0.012f, 0.36f}, LidBlue);  // Ribs.
}

MaterialPtr BluePaint(const MaterialPtr& lit) {
    // Made from the first non-null `lit` and shared by later boxes, whatever they pass. A null one
    // is not remembered, so a later call can still make the paint.
    static MaterialPtr paint;
    if (paint || !lit) return paint;
    paint = lit->Clone("Wreck blue box");
    // Nearly the same blue as BoxBlue: 40 / 255 is about 0.16, 92 / 255 about 0.36 and 168 / 255
    // about 0.66.
    SetIfPresent(*paint, "_BaseColor", Color{0.16f, 0.36f, 0.66f});
    SetIfPresent(*paint, "_BaseMap", TexturePtr{});
    SetIfPresent(*paint, "_Smoothness", 0.35f);
    return paint;
}

Vector3 CabinBoxPosition(std::uint8_t variant) {
    const WreckPartShape* found = Wrecks::TryPart(Wrecks::Shape(variant), Wrecks::CabinDoor(variant));
    const WreckPartShape door = found ? *found : WreckPartShape{};
    // Positive x leads inwards from a left door, negative x from a right one. The box is lifted by
    // 18% of the door's height, so a door 1.0 high gives 0.18.
    return {door.OnLeft() ? CabinBoxInset : -CabinBoxInset, (door.Box.Y1 - door.Box.Y0) * 0.18f, 0};
}

void BlueBox(Node* parent, const Structure& structure, const MaterialPtr& lit) {
    static const MeshPtr mesh = BuildMesh("wreck blue box", AddToolbox);
    Node* box = MeshRenderer::Create("Blue box", parent, mesh, BluePaint(lit))->GetNode();
    const bool inTrunk = structure.Kind == StructureKind::WreckTrunkBox;
    box->SetLocalPosition(inTrunk ? Vector3{0, -0.42f, 0} : CabinBoxPosition(structure.Variant));
    box->SetLocalScale(inTrunk ? 0.9f : 0.6f);
}

// The hinged parts are structures of their own, and a wreck has lost its wheels.
void PlaceBareBody(const ModelEntry& model, Node* parent) {
    Node* body = ModelSpawn::Place(model, parent, {}, Quaternion::Identity, Vector3::One, ModelSpawn::PropLods, true);
    body->ForEachNode([&](Node& node) {
        // The body node stays on even if its own name is a part's, as switching it off would hide
        // the whole car.
        if (&node != body && IsPartChild(node.Name())) node.SetActive(false);
    });
}

const ModelEntry* ModelOf(const Structure& structure, const ArtLibrary* art) {
    return Model(art, Wrecks::Shape(structure.Variant).Asset);
}

}  // namespace

std::string_view ChildName(StructureKind kind) {
    switch (kind) {
        case StructureKind::WreckDoorL: return "DOOR_FL";
        case StructureKind::WreckDoorR: return "DOOR_FR";
        case StructureKind::WreckDoorRL: return "DOOR_RL";
        case StructureKind::WreckDoorRR: return "DOOR_RR";
        case StructureKind::WreckHood: return "HOOD";
        case StructureKind::WreckTrunk: return "TRUNK";
        default: return {};
    }
}

bool IsPartChild(std::string_view name) {
    return std::ranges::any_of(PartNames, [&](std::string_view part) { return Utf8::EqualsIgnoreCase(name, part); });
}

// Searches depth first from `root` itself, so the first match in child order wins. An empty name
// finds nothing, which makes Build answer false for kinds that ChildName does not list.
Node* Find(Node* root, std::string_view name) {
    if (!root || name.empty()) return nullptr;
    if (Utf8::EqualsIgnoreCase(root->Name(), name)) return root;
    for (Node* child : root->Children())
        if (Node* found = Find(child, name)) return found;
    return nullptr;
}

const ModelEntry* Model(const ArtLibrary* art, std::string_view asset) {
    if (!art || asset.empty()) return nullptr;
    // The name must match exactly here, unlike the part names, where case is ignored.
    for (const ModelEntry& vehicle : art->Vehicles)
        if (vehicle.Valid() && vehicle.Template->Name() == asset) return &vehicle;
    return nullptr;
}

bool Has(const Structure& structure, const ArtLibrary* art) {
    return structure.Kind == StructureKind::WreckStash || Wrecks::IsBox(structure.Kind) || ModelOf(structure, art);
}

bool Build(Node* parent, const Structure& structure, const ArtLibrary* art, const MaterialPtr& lit) {
    if (structure.Kind == StructureKind::WreckStash) return true;
    if (Wrecks::IsBox(structure.Kind)) {
        BlueBox(parent, structure, lit);
        return true;
    }
    const ModelEntry* model = ModelOf(structure, art);
    if (!model) return false;
    if (structure.Kind == StructureKind::WreckCar) {
        PlaceBareBody(*model, parent);
        return true;
    }
    const Node* part = Find(model->Template, ChildName(structure.Kind));
    Copy(part, parent, {});
    return part != nullptr;
}

// Rotation and scale come from the original, while its position gives way to `localPosition`. A
// node without a mesh of its own gives null, even if its children have one.
Node* Copy(const Node* child, Node* parent, Vector3 localPosition) {
    const MeshRenderer* source = child ? child->GetComponent<MeshRenderer>() : nullptr;
    if (!source || !source->GetMesh()) return nullptr;
    Node* copy = child->Clone(parent);
    copy->SetActive(true);  // The original may have been put out of sight on the model it was taken from.
    copy->SetLocalPose(localPosition, child->LocalRotation());
    copy->SetLocalScale(child->LocalScale());
    return copy;
}

}  // namespace OstrelKethra::Client::WreckArt
