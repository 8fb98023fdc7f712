// Draws the structures of a car wreck from the art library's vehicle models. A model's doors, bonnet and boot lid are
// nodes with their pivot at the hinge, named as in PartNames. `art` may be null throughout.
#pragma once

#include <array>
#include <string_view>

#include "meshes/art/ModelEntry.h"
#include "platform/render/Fwd.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {
struct Structure;
}

namespace OstrelKethra::Client {

class ArtLibrary;

namespace WreckArt {

inline constexpr std::array<std::string_view, 10> PartNames{"DOOR_FL", "DOOR_FR",  "DOOR_RL",  "DOOR_RR",  "HOOD",
                                                            "TRUNK",   "WHEEL_FL", "WHEEL_FR", "WHEEL_RL", "WHEEL_RR"};

// Empty for a kind that is no hinged part.
std::string_view ChildName(StructureKind kind);
// Names are compared without case, here and in Find.
bool IsPartChild(std::string_view name);
Node* Find(Node* root, std::string_view name);

// The vehicle whose template has exactly this name, or null.
const ModelEntry* Model(const ArtLibrary* art, std::string_view asset);

bool Has(const Structure& structure, const ArtLibrary* art);
// False when the structure has to be drawn by WreckModels instead.
bool Build(Node* parent, const Structure& structure, const ArtLibrary* art, const MaterialPtr& lit);

// A new node that draws what `child` draws, its far level included, with its rotation and scale; null when it
// draws nothing itself.
Node* Copy(const Node* child, Node* parent, Vector3 localPosition);

}  // namespace WreckArt
}  // namespace OstrelKethra::Client
