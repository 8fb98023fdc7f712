// Particles: textured, vertex-coloured quads that either add their light or cover what is behind them.
#pragma texture _MainTex white
#pragma float _Lit 0
#pragma float _SrcBlend 5
#pragma float _DstBlend 10
#pragma queue 3100
#pragma blend _SrcBlend _DstBlend
#pragma cull Off
#pragma depthwrite Off
#include "Lighting.glsl"

#ifdef VERTEX
// Keeps scorches and ripples clear of the surface that they lie on.
const float DepthBias = 0.03;

void main() {
    WriteVertex(ReadVertex());
    PullTowardsCamera(DepthBias);
}
#else
const float BlendOne = 1.0;
const float GlowStrength = 1.5;

void main() {
    vec4 texel = texture(_MainTex, vUv);
    vec4 color = vColor * texel;
    // Light adds up linearly, where a halo needs a steeper falloff not to look like a disc. Fog only dims it: mixing
    // the fog's colour in would show the whole quad.
    vec3 added = color.rgb * (color.a * texel.a * GlowStrength * FogVisibility(vPosition));
    vec3 covering = FinishColor(color.rgb * mix(vec3(1.0), LightFromAllSides(), _Lit));
    WritePixel(_DstBlend == BlendOne ? vec4(added, 0.0) : vec4(covering, color.a));
}
#endif
