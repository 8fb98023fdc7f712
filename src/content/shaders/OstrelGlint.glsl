// The star over a weak spot. Its picture is premultiplied: the rays add light, and the halo darkens what is behind
// them, so that they show on white bark too. An alpha above 1 in _BaseColor makes it flash.

#pragma color _BaseColor 1 1 1 1
#pragma texture _BaseMap white
#pragma float _Bias 2.2
#pragma float _BiasShare 0.8
#pragma queue 3020
#pragma blend One OneMinusSrcAlpha
#pragma cull Off
#pragma depthwrite Off

#include "Common.glsl"

#ifdef VERTEX
void main() {
    WriteVertex(ReadVertex());
    // Far enough to clear the node that it sits on, but never past the eye.
    PullTowardsCamera(min(_Bias, _BiasShare * distance(vPosition, CameraPosition)));
}
#else
const vec3 Glare = vec3(2.6, 2.2, 1.3);  // Clips to white in the core and leaves the rays golden.
const float HaloDepth = 1.8;

void main() {
    vec4 star = texture(_BaseMap, vUv) * _BaseColor.a * FogVisibility(vPosition);
    WritePixel(vec4(Saturate(star.rgb * _BaseColor.rgb * Glare), Saturate(star.a * HaloDepth)));
}
#endif
