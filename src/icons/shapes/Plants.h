// Icon shapes: what is gathered from trees, bushes and the ground.
#pragma once

#include "icons/models/IconMesh.h"

namespace OstrelKethra::Client::IconModels {

void Logs(IconMesh& mesh);
void Resin(IconMesh& mesh);
void Fibre(IconMesh& mesh);
void Berries(IconMesh& mesh);
void Tubers(IconMesh& mesh, bool baked);
void Mushroom(IconMesh& mesh);
void Seeds(IconMesh& mesh);

}  // namespace OstrelKethra::Client::IconModels
