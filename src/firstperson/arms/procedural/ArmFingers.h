// The fingers and thumb of a procedural right hand, in the hand space of ArmBuilder.
#pragma once

#include "firstperson/arms/procedural/ArmBuilder.h"

namespace OstrelKethra::Client::ArmBuilder {

// Wrapped round a handle of that radius, or closed into a fist.
void AddFingers(MeshData& mesh, float gripRadius, const ArmSpec& spec);

}  // namespace OstrelKethra::Client::ArmBuilder
