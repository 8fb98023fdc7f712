// Icon shapes: crafting components and vehicle parts.
#pragma once

#include "icons/models/IconMesh.h"

namespace OstrelKethra::Client::IconModels {

void RopeCoil(IconMesh& mesh);
void Tarp(IconMesh& mesh);
void FoldedCloth(IconMesh& mesh);
void SewingKit(IconMesh& mesh);
void Circuit(IconMesh& mesh);
void WheelPair(IconMesh& mesh);
void EngineBits(IconMesh& mesh);
void Battery(IconMesh& mesh);

}  // namespace OstrelKethra::Client::IconModels
