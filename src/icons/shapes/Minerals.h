// Icon shapes: stones, ores, and what is refined from them.
#pragma once

#include "icons/models/IconMesh.h"

namespace OstrelKethra::Client::IconModels {

void HandRock(IconMesh& mesh);
void StonePile(IconMesh& mesh);
void OrePile(IconMesh& mesh, bool sulfur);
// Small pieces to lay before the art library's ore rocks.
void Nuggets(IconMesh& mesh, bool sulfur);
void SulfurCrystals(IconMesh& mesh);
void Charcoal(IconMesh& mesh);
void Powder(IconMesh& mesh);

}  // namespace OstrelKethra::Client::IconModels
