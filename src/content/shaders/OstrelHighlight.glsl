// The outline of what the player can use: light added where the surface turns away from the eye, so that the edges
// of the aimed thing glow. _Strength fades and pulses it.

#pragma color _Color 1 0.82 0.45 1
#pragma float _Strength 1
#pragma queue 3050
#pragma blend One One
#pragma depthwrite Off
#pragma depthtest LessEqual

#include "Common.glsl"

#ifdef VERTEX
void main() {
    WriteVertex(ReadVertex());
    PullTowardsCamera(0.01);
}
#else
const float RimPower = 2.5;
const float FaceGlow = 0.06;  // A faint wash over the faces that look at the eye.

void main() {
    vec3 toEye = normalize(CameraPosition - vPosition);
    float facing = Saturate(abs(dot(normalize(vNormal), toEye)));
    float rim = pow(1.0 - facing, RimPower) + FaceGlow;
    WritePixel(vec4(_Color.rgb * rim * _Strength, 0.0));
}
#endif
