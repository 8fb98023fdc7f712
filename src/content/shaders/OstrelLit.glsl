// The general opaque shader.

#pragma alias OstrelKethra/Lit
// Only wind and cut-outs, each behind its keyword, move or cut what casts.
#pragma plainshadow
#include "LitSurface.glsl"

#ifdef VERTEX
void main() { WriteVertex(ReadLitVertex()); }
#else
void main() { WritePixel(vec4(FinishColor(Shade(ReadLitSurface())), 1.0)); }
#endif
