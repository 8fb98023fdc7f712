// Icon shapes: the bare frames that guns are built on, lying along z.
#pragma once

#include "icons/models/IconMesh.h"

namespace OstrelKethra::Client::IconModels {

void PistolFrame(IconMesh& mesh);
void SmgFrame(IconMesh& mesh);
void RifleFrame(IconMesh& mesh);

}  // namespace OstrelKethra::Client::IconModels
