// The general opaque shader.

#pragma alias OstrelKethra/Lit
#include "LitSurface.glsl"

#ifdef VERTEX
void main() { WriteVertex(ReadLitVertex()); }
#else
void main() { WritePixel(vec4(FinishColor(Shade(ReadLitSurface())), 1.0)); }
#endif
