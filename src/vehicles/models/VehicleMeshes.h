// The meshes of the buggy and the minicopter, in vehicle space. Each set is built on first use and shared from then on.
#pragma once

#include <array>

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
struct VehicleDef;
}

namespace OstrelKethra::Client::VehicleModels {

// What carries the buggy and steers it. An arm and a shock run along +x from their pivot; the shock is 1 m long.
struct RunningGearMeshes {
    static constexpr float ArmLength = 0.5f;

    static const RunningGearMeshes& Get();

    MeshPtr Knuckle, Arm, Shock, SteeringWheel;
    std::array<MeshPtr, 4> Wheels, Fenders;  // About the hub; no two are alike.
    // The same from afar: wheels without their tread's blocks and nuts, mudguards of their slats alone.
    std::array<MeshPtr, 4> FarWheels, FarFenders;
};

struct BuggyMeshes {
    static const BuggyMeshes& Get();

    MeshPtr Body, BrakeLights;
    MeshPtr FarBody;  // The body as it is seen from afar, without its fittings.
};

struct CopterMeshes {
    static const CopterMeshes& Get();

    MeshPtr Body, MainRotor, TailRotor, Cyclic;
    MeshPtr RotorDisc;  // Of radius 1, seen from both sides.
};

// Fills the vehicle's storage box.
const MeshPtr& CrateMesh(const VehicleDef& def);

}  // namespace OstrelKethra::Client::VehicleModels
