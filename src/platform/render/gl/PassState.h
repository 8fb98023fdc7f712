// Sets the driver up for drawing with a material.
#pragma once

#include "platform/render/PropertyId.h"
#include "platform/render/pipeline/DrawList.h"

namespace OstrelKethra::Platform {

// The shader's variant, its values and its render state. False when the variant does not compile.
bool ApplyPass(const DrawState& state, KeywordSet passKeywords);

// Blending, culling, the depth test and the depth offset off; depth writes on.
void ResetRenderState();

}  // namespace OstrelKethra::Platform
