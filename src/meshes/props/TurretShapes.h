// The meshes of the code-built turret, each made once. The barrel points along +z.
#pragma once

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::TurretModel {

const MeshPtr& BaseMesh();     // The origin is on the ground.
const MeshPtr& HeadMesh();     // The origin is the yaw joint.
const MeshPtr& GunPartMesh();  // The origin is the pitch joint.
const MeshPtr& LampMesh();

}  // namespace OstrelKethra::Client::TurretModel
