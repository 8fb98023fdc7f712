#include "vehicles/VehicleModels.h"

#include <fmt/format.h>

#include <utility>

#include "meshes/Models.h"
#include "meshes/art/ModelSpawn.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "settings/Convert.h"
#include "shared/vehicles/VehicleDef.h"
#include "shared/vehicles/VehicleDefs.h"
#include "vehicles/models/ScrapMesh.h"
#include "vehicles/models/VehicleMeshes.h"

namespace OstrelKethra::Client::VehicleModels {

const SeatFit* FitOf(const Node* seat) {
    return seat ? seat->GetComponent<SeatFit>() : nullptr;
}

void Fit(Node* seat, const SeatPosture& posture, Node* leftHand, Node* rightHand) {
    SeatFit& fit = *seat->GetOrAddComponent<SeatFit>();
    // The feet hang from the seat's parent, so the posture gives them in that frame and not in the
    // seat's. The seat must have its parent by now.
    fit.FootL = Node::Create("FootL", seat->Parent(), posture.LeftFoot);
    fit.FootR = Node::Create("FootR", seat->Parent(), posture.RightFoot);
    fit.HandL = leftHand;
    fit.HandR = rightHand;
    fit.Surface = posture.Surface;
    fit.ToeUp = posture.ToeUp;
    fit.Recline = posture.Recline;
}

std::vector<Handle<Node>> SeatAnchors(Node* root, const VehicleDef& def, std::string_view prefix) {
    std::vector<Handle<Node>> seats;
    // Keeps the order of def.Seats and numbers the names from 0, so an anchor's index is also its
    // place in the definition.
    for (const Vec3& point : def.Seats)
        seats.push_back(Node::Create(fmt::format("{}{}", prefix, seats.size()), root, ToVector3(point)));
    return seats;
}

Node* Sitter(Node* seat, const VehicleArt& art, bool driver) {
    using enum Models::BodyPart;
    const auto add = [&](std::string name, Models::BodyPart part, Node* parent, Vector3 at, Vector3 rotation,
                         Vector3 scale = Vector3::One) {
        Node* node = Spawn(std::move(name), parent, Models::PlayerPart(part), {art.Cloth, art.Skin})->GetNode();
        node->SetLocalPose(at, Quaternion::Euler(rotation));
        node->SetLocalScale(scale);
        return node;
    };
    Node* sitter = Node::Create("Sitter", seat);
    // One leg mesh serves twice, squashed to about half its length: first laid nearly flat as the
    // thigh, then hung from the knee as the shin. The sign of x also turns the two thighs 2.4
    // degrees to opposite sides.
    for (const float x : {-0.12f, 0.12f}) {
        add("Leg", Leg, sitter, {x, 0.02f, 0}, {-88, 20 * x, 0}, {1, 0.52f, 1});
        add("Leg", Leg, Node::Create("Knee", sitter, {1.1f * x, 0, 0.43f}), {}, {-62, 0, 0}, {0.95f, 0.55f, 0.95f});
    }
    // The head and arms are children of the torso, so they tilt with it.
    Node* torso = add("Torso", Torso, sitter, {}, {-8, 0, 0});
    add("Head", Head, torso, {0, 0.6f, 0}, {6, 0, 0});
    for (const float side : BothSides) {
        add("Arm", Arm, torso, {0.31f * side, 0.54f, 0},
            driver ? Vector3{-60, 0, 12 * side} : Vector3{-25, 0, 8 * side});
    }
    return sitter;
}

void MakeSharedMeshes() {
    BuggyMeshes::Get();
    RunningGearMeshes::Get();
    CopterMeshes::Get();
    for (const VehicleKind kind : {VehicleKind::Buggy, VehicleKind::Minicopter}) CrateMesh(VehicleDefs::Get(kind));
}

// The order matters: a sub-mesh is drawn with the material at its own index, so moving an entry
// changes the look of the meshes spawned with this list.
std::vector<MaterialPtr> Mats(const VehicleArt& art) {
    return {art.Pipe,   art.RustSheet, art.Corrugated, art.Planks,     art.RoughWood, art.Rubber,
            art.Engine, art.Rope,      art.Steel,      art.FadedPaint, art.Lamp,      art.RubberOld};
}

Renderer* Spawn(std::string name, Node* parent, const MeshPtr& mesh, std::vector<MaterialPtr> materials, bool shadows) {
    // The list must not be empty. A longer one is cut, and a shorter one is filled up with its
    // last entry: {Cloth, Skin} on three sub-meshes becomes Cloth, Skin, Skin.
    const MaterialPtr last = materials.back();
    materials.resize(mesh->SubMeshCount(), last);
    Renderer* renderer = MeshRenderer::Create(std::move(name), parent, mesh, std::move(materials));
    renderer->SetShadows(shadows, shadows);
    return renderer;
}

bool Prop(const ModelEntry& model, Node* parent, Vector3 foot, Quaternion rotation, float height) {
    if (!model.Valid()) return false;
    const float scale = ModelSpawn::ToHeight(model, height);
    Node* copy = model.Template->Clone(parent);
    copy->SetLocalScale(scale);
    // Taking off the turned and scaled centre makes the result independent of where the model's
    // origin lies; half the height then sets its base on `foot`. That holds for turns about the up
    // axis, such as the one SpawnHull passes.
    copy->SetLocalPose(foot - rotation * (model.Bounds.Center * scale) + Vector3::Up * (height / 2), rotation);
    return true;
}

Renderer* SpawnHull(Node* root, const VehicleArt& art, const MeshPtr& body, const VehicleDef& def,
                    const CanPlace& can) {
    Renderer* hull = Spawn("Body", root, body, Mats(art));
    Spawn("StorageCrate", root, CrateMesh(def), Mats(art));
    // The model is brought to the height of the box that replaces it when the library has no
    // jerrycan.
    if (Prop(art.Jerrycan, root, can.Foot, Quaternion::FromYaw(can.Yaw), can.BoxSize.Y)) return hull;
    ScrapMesh box;
    box.In(Paint).Slab(can.BoxCentre, can.BoxSize);
    Spawn("Can", root, box.ToMesh(std::string(can.BoxName)), Mats(art));
    return hull;
}

}  // namespace OstrelKethra::Client::VehicleModels
