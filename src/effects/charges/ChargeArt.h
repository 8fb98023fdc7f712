// The models of the two explosive charges, in the world, in the hand and in icons. Each is made on first use and kept.
//
// In model space a charge lies flat on y = 0 round the origin, its light upwards and its long side along z.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Platform {
class Node;
class Renderer;
}  // namespace OstrelKethra::Platform

namespace OstrelKethra::Client::ChargeArt {

struct Model {
    MeshPtr Mesh;
    std::vector<MaterialPtr> Mats;
    Matrix4 ToModel;  // From the mesh's own coordinates.
    Vector3 Size;
    Vector3 Led;
    Vector3 FuseTip;
};

struct Spawned {
    Node* Root = nullptr;
    Renderer* Led = nullptr;  // Unlit at first; see LedMaterial.
};

bool Has(ItemId item);
// Every material is a copy of `lit`.
const Model& Get(ItemId item, const MaterialPtr& lit);
// The mesh of a charge's body once one of its kind has been made, else null; main thread only.
MeshPtr BodyMesh(ItemId item);
// A centred charge has its middle at the root, any other its base.
Spawned Spawn(ItemId item, Node* parent, const MaterialPtr& lit, bool shadows, bool centred);

const MeshPtr& LedMesh();
const MaterialPtr& LedMaterial(bool on, const MaterialPtr& lit);
// Strips a lit material down to one untextured colour.
void Plain(Material& material, Color color, float smoothness);

}  // namespace OstrelKethra::Client::ChargeArt
