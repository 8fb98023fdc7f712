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
// A particle fades out as it nears the surface behind it, over a depth that grows with its distance from the eye: a
// glow meets a wall without a hard edge, and a flash at the muzzle of the own gun stays whole.
const float SoftDepthPerMetre = 0.12;
const float SoftestDepth = 0.6, HardestDepth = 0.02;

uniform sampler2D _SceneDepth;

float LinearDepth(float stored) {
    float clip = 2.0 * stored - 1.0;
    return 2.0 * NearPlane * FarPlane / (FarPlane + NearPlane - clip * (FarPlane - NearPlane));
}

float Softness() {
    if (Orthographic > 0.5) return 1.0;
    float own = dot(vPosition - CameraPosition, CameraForward);
    float behind = LinearDepth(texture(_SceneDepth, gl_FragCoord.xy / TargetSize).r) - own;
    return Saturate(behind / clamp(own * SoftDepthPerMetre, HardestDepth, SoftestDepth));
}

void main() {
    vec4 texel = texture(_MainTex, vUv);
    vec4 color = vColor * texel;
    color.a *= Softness();
    // Light adds up linearly, where a halo needs a steeper falloff not to look like a disc. Fog only dims it: mixing
    // the fog's colour in would show the whole quad.
    vec3 added = color.rgb * (color.a * texel.a * GlowStrength * FogVisibility(vPosition));
    vec3 covering = FinishColor(color.rgb * mix(vec3(1.0), LightFromAllSides(), _Lit));
    WritePixel(_DstBlend == BlendOne ? vec4(added, 0.0) : vec4(covering, color.a));
}
#endif
