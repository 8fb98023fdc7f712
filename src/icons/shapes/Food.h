// Icon shapes: meat, and the rest of what hunting yields.
#pragma once

#include "icons/models/IconMesh.h"

namespace OstrelKethra::Client::IconModels {

void Steak(IconMesh& mesh, bool cooked);
void Fat(IconMesh& mesh);
void Bones(IconMesh& mesh);
void HideRoll(IconMesh& mesh);
void Fish(IconMesh& mesh);

}  // namespace OstrelKethra::Client::IconModels
