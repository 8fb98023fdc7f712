// The library's wrecks and its truck.
#include <fmt/format.h>

#include "content/world/ArtSections.h"
#include "content/world/ModelKit.h"
#include "content/world/props/StuffMaterials.h"
#include "content/world/wrecks/Coachwork.h"
#include "meshes/art/ModelSpawn.h"
#include "meshes/props/WreckArt.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

// In the order of WreckShapes::TruckWheels, since AddTruckWheels pairs the two by index.
constexpr std::string_view WheelNames[] = {"WHEEL_FL", "WHEEL_FR", "WHEEL_RL", "WHEEL_RR"};
constexpr float TruckTyreWidth = 0.3f;

// A child whose origin is the point that it turns about. `mesh` is in the vehicle's frame.
void AddPivoted(Node* vehicle, std::string_view name, MeshData mesh, Vector3 pivot,
                const std::vector<MaterialPtr>& materials) {
    // The mesh moves back by the pivot and the node forward by it, so nothing shifts: a point at
    // 0.9 with its pivot at 0.8 becomes 0.1 and is drawn at 0.9 again.
    for (Vector3& position : mesh.Positions) position -= pivot;
    AddPiece(vehicle, std::string(name), std::move(mesh), materials)->GetNode()->SetLocalPosition(pivot);
}

// A door, bonnet or boot lid turns to flat colours and goes out of sight where the body does: its levels are chosen by
// the body's size, not by its own.
void AddHingedPart(Node* vehicle, std::string_view name, MeshData mesh, Vector3 pivot, const StuffMaterials& stuffs,
                   const std::vector<MaterialPtr>& materials, float bodySize) {
    for (Vector3& position : mesh.Positions) position -= pivot;
    // Made after the shift, so that both levels turn about the same point, and before the mesh is
    // moved away below.
    MeshData flat = stuffs.FarLevel(mesh, materials);
    Renderer* near = AddPiece(vehicle, std::string(name), std::move(mesh), materials);
    Node* part = near->GetNode();
    part->SetLocalPosition(pivot);
    // A child of the near part, with no offset of its own, so it turns with the hinge.
    Renderer* far = AddPiece(part, fmt::format("{} far", name), std::move(flat), materials);
    constexpr ModelSpawn::Lods Heights = ModelSpawn::PropLods;
    // The near mesh shows down to the height L2, then the flat one down to Cull.
    part->AddComponent<LodGroup>(std::vector<LodLevel>{{Heights.L2, {near}}, {Heights.Cull, {far}}})->Size = bodySize;
}

void AddTruckWheels(Node* truck, const std::vector<MaterialPtr>& materials) {
    for (size_t wheel = 0; wheel < std::size(WheelNames); ++wheel) {
        const Vector3 hub = ToVector3(WreckShapes::TruckWheels[wheel]);
        // The wheel is built at its hub in the vehicle's frame, as AddPivoted expects, which then
        // brings it back to the origin.
        AddPivoted(truck, WheelNames[wheel],
                   Workshop().Wheel(hub, WreckShapes::TruckWheelRadius, TruckTyreWidth).Data(), hub, materials);
    }
}

// The shell comes first, as it fills the workshops of the hinged parts. The body must be dressed
// before those parts are added: they hang from its template and take their size from its LodGroup.
ModelEntry MakeVehicle(const BodyStyle& style, const StuffMaterials& stuffs) {
    const std::string name(style.Shape.Asset);
    const std::vector<MaterialPtr> materials = stuffs.Painted(name, style.Paint);
    Coachwork coachwork;
    AddShell(coachwork, style);
    AddFittings(coachwork.Body, style);

    ModelEntry vehicle = stuffs.Dress(name, coachwork.Body, materials);
    const float bodySize = vehicle.Template->GetComponent<LodGroup>()->Size;
    for (const WreckPartShape& part : style.Shape.Parts)
        AddHingedPart(vehicle.Template, WreckArt::ChildName(part.Kind), coachwork.Parts[part.Kind].Data(),
                      {part.Px, part.Py, part.Pz}, stuffs, materials, bodySize);
    // Other vehicles have their wheels in the body's mesh, from AddDeadWheels.
    if (style.Running == Wheels::Turning) AddTruckWheels(vehicle.Template, materials);
    return vehicle;
}

}  // namespace

void AddVehicles(ArtLibrary& art, const Surfaces& surfaces) {
    const StuffMaterials stuffs(art, surfaces);
    for (const BodyStyle& style : BodyStyles()) {
        art.Vehicles.push_back(MakeVehicle(style, stuffs));
        // Comes last, when the vehicle has all its children.
        KeepOnlyOnGpu(art.Vehicles.back());
    }
}

}  // namespace OstrelKethra::Client::WorldArt
