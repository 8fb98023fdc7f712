// Puts built meshes and the art library's models into an icon model.
#pragma once

#include <string>

#include "icons/models/IconMesh.h"
#include "meshes/art/ModelEntry.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client::IconModels {

Node* FromBuilder(Node* parent, const IconMesh& builder, const std::string& name);
// The same for a builder's mesh made before.
Node* FromBuilt(Node* parent, const IconMesh::Built& built, const std::string& name);

// Leaves only the most detailed level of everything below `model`, however far the camera is.
void StripToLod0(Node* model);

// The entry must be valid.
Node* PlaceModel(const ModelEntry& entry, Node* parent, Vector3 position, Quaternion rotation, Vector3 scale);

// At the origin, scaled until its longest side is `size`. False when there is no such model.
bool FitArt(Node* parent, const ModelEntry& entry, float size);

// Scaled to the height `length`, with its middle at `center`. Nothing happens when there is no such model.
void Hang(const ModelEntry& entry, Node* parent, Vector3 center, float length, Quaternion rotation);

enum class RockKind { Plain, Metal, Sulfur };

// Heaps up to four of the art library's rocks. False when it has none.
bool RockPile(Node* parent, RockKind kind, int count);

}  // namespace OstrelKethra::Client::IconModels
