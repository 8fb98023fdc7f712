// The geometry of everything that closes an opening. None of it depends on the grade.
#pragma once

#include "meshes/builders/MeshBuilder.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Client::Models {

// A single door, hinged on the -x side. Any kind but MetalDoor and ArmoredDoor is the wooden one.
void DoorModel(MeshBuilder& builder, StructureKind kind);

// One leaf of a pair (side -1 left, +1 right): shut in its opening when `closed`, else with its hinge at the origin.
void DoubleLeaf(MeshBuilder& builder, StructureKind kind, float side, bool closed);
void ShutterLeaf(MeshBuilder& builder, float side, bool closed);

inline constexpr int ClosedGarageSlats = 25;
void GarageFixed(MeshBuilder& builder);
void GarageCurtain(MeshBuilder& builder, int slats);

void WindowBars(MeshBuilder& builder);
void EmbrasurePlate(MeshBuilder& builder);

}  // namespace OstrelKethra::Client::Models
