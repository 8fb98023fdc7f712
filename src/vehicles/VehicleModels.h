// Puts the parts of vehicles into the scene, and says how a body sits in their seats.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"
#include "vehicles/VehicleArt.h"

namespace OstrelKethra::Shared {
struct VehicleDef;
}

namespace OstrelKethra::Client {

// How a body sits in a seat. It is a component of the seat's anchor, and so goes with it.
struct SeatFit final : Component {
    Handle<Node> Seat = GetNode();
    Handle<Node> FootL, FootR;
    Handle<Node> HandL, HandR;  // None for a passenger.
    float Surface = 0;          // Metres by which the body is lowered towards the anchor.
    float ToeUp = 0;            // Degrees about the seat's right axis, as is the next.
    float Recline = 0;
};

namespace VehicleModels {

// Null for a seat without one, as the truck's are.
const SeatFit* FitOf(const Node* seat);

struct SeatPosture {
    float Surface;
    Vector3 LeftFoot;  // In vehicle space.
    Vector3 RightFoot;
    float ToeUp;
    float Recline;
};

// Marks the feet beside the seat's anchor, and replaces any earlier fit.
void Fit(Node* seat, const SeatPosture& posture, Node* leftHand = nullptr, Node* rightHand = nullptr);
// One node for each seat, named by the prefix and its index.
std::vector<Handle<Node>> SeatAnchors(Node* root, const VehicleDef& def, std::string_view prefix = "Seat");
// A seated stand-in figure; a driver reaches for the controls.
Node* Sitter(Node* seat, const VehicleArt& art, bool driver);

// Makes the meshes that every buggy and minicopter share, unless they are made already. Each takes a few milliseconds,
// too long for the message that brings the first vehicle of its kind.
void MakeSharedMeshes();

// The material of each slot of a code-built vehicle mesh.
std::vector<MaterialPtr> Mats(const VehicleArt& art);
// Submeshes beyond the materials get the last one.
Renderer* Spawn(std::string name, Node* parent, const MeshPtr& mesh, std::vector<MaterialPtr> materials,
                bool shadows = true);
// A copy of the model, `height` tall, standing on `foot`. False when there is no model.
bool Prop(const ModelEntry& model, Node* parent, Vector3 foot, Quaternion rotation, float height);

// Where the jerrycan rides, and the box that stands in for it.
struct CanPlace {
    Vector3 Foot;
    float Yaw;
    std::string_view BoxName;
    Vector3 BoxCentre;
    Vector3 BoxSize;
};

// The body with what both home-made vehicles carry: the storage crate and a jerrycan. Returns the body's renderer.
Renderer* SpawnHull(Node* root, const VehicleArt& art, const MeshPtr& body, const VehicleDef& def, const CanPlace& can);

}  // namespace VehicleModels
}  // namespace OstrelKethra::Client
