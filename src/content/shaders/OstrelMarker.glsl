// A scar or a crack on a resource node: a lit, blended picture that is drawn _Bias metres nearer than it is.

#pragma color _BaseColor 1 1 1 1
#pragma texture _BaseMap white
#pragma float _Bias 0.035
#pragma float _Emissive 0
#pragma queue 3010
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma depthwrite Off

#include "Lighting.glsl"

#ifdef VERTEX
void main() {
    WriteVertex(ReadVertex());
    PullTowardsCamera(_Bias);
}
#else
// Marks receive no shadows, so they are toned down to sit on shaded bark as well as on sunlit stone.
const float AverageShade = 0.6;

void main() {
    vec4 mark = _BaseColor * texture(_BaseMap, vUv);
    Surface surface = PlainSurface(mark.rgb * AverageShade, FacingNormal());
    surface.smoothness = 0.0;
    WritePixel(vec4(FinishColor(mix(Shade(surface), mark.rgb, Saturate(_Emissive))), Saturate(mark.a)));
}
#endif
