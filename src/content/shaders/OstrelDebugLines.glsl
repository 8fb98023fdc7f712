// Unlit lines in their vertex colours, seen through everything.
#pragma queue 4000
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma depthwrite Off
#pragma depthtest Always
#include "Common.glsl"

#ifdef VERTEX
void main() { WriteVertex(ReadVertex()); }
#else
void main() { WritePixel(vColor); }
#endif
