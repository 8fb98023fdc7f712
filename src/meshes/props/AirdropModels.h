// The supply crate, its parachute and the plane that drops it: an imported model fitted to size where there is one,
// else a placeholder built in code.
#pragma once

#include "base/EnumNames.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client::AirdropModels {

// The lid exists only as a placeholder, for the placeholder crate.
OSTREL_ENUM(Kind, int, Crate, Chute, Plane, CrateLid);

inline constexpr float CrateHeight = 1.66f;  // Of the placeholder's body: where its lid sits.
inline constexpr float ChuteSpan = 8.0f;
inline constexpr float ChuteLift = 8.5f;  // From the riser point up to the canopy's rim.
inline constexpr float PlaneSpan = 38.0f;

bool HasReal(Kind kind);

// A new child of `parent`. Its materials are copies of `lit`. An imported crate has a child named "Straps".
Node* Spawn(Kind kind, Node* parent, const MaterialPtr& lit, bool shadows);

MeshPtr Placeholder(Kind kind);
MaterialPtr PlaceholderMat(const MaterialPtr& lit, int slot);

}  // namespace OstrelKethra::Client::AirdropModels
