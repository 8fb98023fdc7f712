// The geometry of the code-built car wreck. The body stands on the origin with its front towards +z; each part has
// its origin at its hinge.
#pragma once

#include "meshes/builders/MeshBuilder.h"

namespace OstrelKethra::Client::WreckModels {

inline constexpr Color32 Paint{200, 200, 200};
inline constexpr Color32 Rust{150, 90, 50};
inline constexpr Color32 Dark{30, 28, 26};
inline constexpr Color32 Bare{160, 160, 165};

// Variant 1 lacks the right rear tyre and variant 2 the right seat's back.
void Body(MeshBuilder& builder, int variant);
// Side -1 is the left door and +1 the right one.
void Door(MeshBuilder& builder, float side);
void Hood(MeshBuilder& builder);
void Trunk(MeshBuilder& builder);

}  // namespace OstrelKethra::Client::WreckModels
