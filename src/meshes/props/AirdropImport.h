// Turns the imported airdrop templates into models: one level of detail, our own materials, and a fixed size.
#pragma once

#include "meshes/props/AirdropModels.h"

namespace OstrelKethra::Client::AirdropModels {

// Null when the kind has no imported model.
Node* LoadTemplate(Kind kind);

// Null, with nothing left behind, when there is no template or it cannot be fitted.
Node* SpawnReal(Kind kind, Node* parent, const MaterialPtr& lit, bool shadows);

}  // namespace OstrelKethra::Client::AirdropModels
