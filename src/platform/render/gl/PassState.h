// Sets the driver up for drawing with a material.
#pragma once

#include <cstdint>

#include "platform/render/PropertyId.h"
#include "platform/render/pipeline/DrawList.h"

namespace OstrelKethra::Platform {

class ShaderProgram;

// The shader's variant that a draw with this state uses, compiled on first use. Null when it does not compile.
ShaderProgram* PassProgram(const DrawState& state, KeywordSet passKeywords);

// The shader's variant, its values and its render state. False when the variant does not compile.
bool ApplyPass(const DrawState& state, KeywordSet passKeywords);

// Names what the driver makes code for to draw with this state, the same from one launch to the next: the program, the
// render state that ApplyPass sets, and the kind of each texture that the program reads. Not the values nor the
// target, which its caller adds.
std::uint64_t PassKey(const DrawState& state, KeywordSet passKeywords);

// Blending, culling, the depth test and the depth offset off; depth writes on.
void ResetRenderState();

}  // namespace OstrelKethra::Platform
