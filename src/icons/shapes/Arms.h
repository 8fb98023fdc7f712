// Icon shapes: simple weapons, ammunition and explosives.
#pragma once

#include "icons/models/IconMesh.h"

namespace OstrelKethra::Client::IconModels {

// Each function sets its own material and transform before its first part, and leaves its last
// ones set on the mesh when it returns.
void CrossbowIcon(IconMesh& mesh);
void Bow(IconMesh& mesh);
void Club(IconMesh& mesh);
void Arrows(IconMesh& mesh);
void PistolRounds(IconMesh& mesh);
void RifleRounds(IconMesh& mesh);
void HeavyRounds(IconMesh& mesh);
void Shells(IconMesh& mesh);
void Rocket(IconMesh& mesh);
void FlareShells(IconMesh& mesh);
void Satchel(IconMesh& mesh);

}  // namespace OstrelKethra::Client::IconModels
