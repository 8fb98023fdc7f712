// The first-person weapon: the general surface, with the view model's own field of view.

#pragma alias OstrelKethra/WeaponVM
#include "LitSurface.glsl"

#ifdef VERTEX
void main() {
    WriteVertex(ReadLitVertex());
    UseViewModelProjection();
}
#else
void main() {
    Surface surface = ReadLitSurface();
    // One material glows for sight dots and lenses alike; a lens's dark tint keeps it from glaring at the eye.
    surface.emission *= vColor.rgb;
    WritePixel(vec4(FinishColor(Shade(surface)), 1.0));
}
#endif
