// The first-person weapon: the general surface, with the view model's own field of view.

#pragma alias OstrelKethra/WeaponVM
#include "LitSurface.glsl"

#ifdef VERTEX
void main() {
    WriteVertex(ReadLitVertex());
    UseViewModelProjection();
}
#else
void main() { WritePixel(vec4(FinishColor(Shade(ReadLitSurface())), 1.0)); }
#endif
